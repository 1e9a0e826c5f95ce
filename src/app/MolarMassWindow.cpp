#include "app/MolarMassWindow.h"

#include "app/SaveFailureText.h"
#include "app/WindowSave.h"
#include "app/files/PageLayout.h"
#include "app/files/PictureFormats.h"
#include "data/ElementTable.h"
#include "formula/MassReport.h"
#include "formula/MassTablePainter.h"
#include "platform/QtConversions.h"
#include "platform/accessibility/Announcer.h"
#include "text/Catalogue.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace ptable {

namespace {

// How long the typing pauses before the result or the message is said.
constexpr std::chrono::milliseconds SayPause{700};

// A caption with its access key on the first letter.
QString WithAccessKey(std::u16string_view caption) {
    return QLatin1Char('&') + ToQString(caption);
}

// The message, then the formula with the characters at fault underlined, as rich text.
QString MarkedError(const QString& formula, const FormulaError& error) {
    const QList<uint> characters = formula.toUcs4(); // positions count characters, not UTF-16 units
    const auto part = [&characters](qsizetype from, qsizetype count) {
        const QList<uint> slice = characters.mid(from, count);
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(slice.data()), slice.size())
            .toHtmlEscaped();
    };
    const qsizetype at = error.position - 1;
    const qsizetype length = std::max(error.length, 1);
    const QString atFault = part(at, length);
    return ToQString(error.message).toHtmlEscaped() + QStringLiteral(": ") + part(0, at) +
           QStringLiteral("<u><b>") + (atFault.isEmpty() ? QStringLiteral("&nbsp;") : atFault) +
           QStringLiteral("</b></u>") + part(at + length, -1);
}

} // namespace

MolarMassWindow::MolarMassWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , formulaEdit_(new QLineEdit(this))
    , roundingGroup_(new QButtonGroup(this))
    , resultLine_(new QLabel(this))
    , resultTable_(new QTableWidget(0, static_cast<int>(MassColumnCaptions.size()), this))
    , notes_(new QLabel(this))
    , copyButton_(new QPushButton(WithAccessKey(CopyResultCaption()), this))
    , printButton_(new QPushButton(ToQString(Template(Message::PrintButton)), this))
    , saveButton_(new QPushButton(ToQString(Template(Message::SaveButton)), this))
    , announcer_(new Announcer(this)) {
    setWindowTitle(ToQString(MolarMassTitle()));
    setFont(owner->font());

    auto* formulaLabel = new QLabel(WithAccessKey(FormulaLabel()) + QLatin1Char(':'), this);
    formulaLabel->setBuddy(formulaEdit_);
    formulaEdit_->setAccessibleName(ToQString(FormulaLabel()));
    formulaEdit_->setPlaceholderText(ToQString(FormulaExample()));
    formulaEdit_->setMaxLength(MaxFormulaLength);

    auto* roundingBox = new QGroupBox(ToQString(RoundingTitle()), this);
    auto* roundingLayout = new QHBoxLayout(roundingBox);
    for (const RoundingName& rounding : RoundingNames) {
        auto* button = new QRadioButton(ToQString(rounding.caption), roundingBox);
        roundingGroup_->addButton(button, static_cast<int>(rounding.rounding));
        roundingLayout->addWidget(button);
    }
    roundingGroup_->button(static_cast<int>(Rounding::Exact))->setChecked(true);

    resultLine_->setAccessibleName(ToQString(MolarMassTitle()));
    resultLine_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    resultLine_->setFocusPolicy(Qt::StrongFocus);
    QStringList captions;
    for (const Message caption : MassColumnCaptions)
        captions.append(ToQString(caption));
    resultTable_->setHorizontalHeaderLabels(captions);
    resultTable_->setAccessibleName(ToQString(CompositionName()));
    resultTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    resultTable_->setTabKeyNavigation(false);
    resultTable_->verticalHeader()->hide();
    resultTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    resultTable_->horizontalHeader()->setStretchLastSection(true);
    notes_->setWordWrap(true);
    notes_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    notes_->setAccessibleName(ToQString(Template(Message::NotesName)));

    auto* closeButton = new QPushButton(ToQString(Template(Message::CloseButton)), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {copyButton_, printButton_, saveButton_, closeButton})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    auto* formulaRow = new QHBoxLayout;
    formulaRow->addWidget(formulaLabel);
    formulaRow->addWidget(formulaEdit_, 1);
    layout->addLayout(formulaRow);
    layout->addWidget(roundingBox);
    layout->addWidget(resultLine_);
    layout->addWidget(resultTable_, 1);
    layout->addWidget(notes_);
    layout->addLayout(buttons);
    resize(560, 420);
    // Tab goes down the window as it reads: the formula, the rounding, the result, the buttons.
    QWidget* previous = formulaEdit_;
    for (QWidget* next :
         std::initializer_list<QWidget*>{roundingGroup_->checkedButton(), resultLine_, resultTable_,
                                         copyButton_, printButton_, saveButton_, closeButton}) {
        setTabOrder(previous, next);
        previous = next;
    }

    // Ctrl+C copies the result wherever the focus is but in the formula, which copies its own text.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    resultTable_->addAction(copy);
    auto* print = new QAction(this);
    print->setShortcut(QKeySequence::Print);
    addAction(print);

    connect(formulaEdit_, &QLineEdit::textChanged, this, &MolarMassWindow::Recalculate);
    connect(roundingGroup_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Recalculate();
    });
    connect(copy, &QAction::triggered, this, &MolarMassWindow::CopyResult);
    connect(copyButton_, &QPushButton::clicked, this, &MolarMassWindow::CopyResult);
    connect(print, &QAction::triggered, this, &MolarMassWindow::PrintWithDialog);
    connect(printButton_, &QPushButton::clicked, this, &MolarMassWindow::PrintWithDialog);
    connect(saveButton_, &QPushButton::clicked, this, &MolarMassWindow::SaveWithDialog);
    saving_ = new WindowSave(
        this, [this](bool enabled) { saveButton_->setEnabled(enabled && result_.has_value()); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    sayTimer_.setSingleShot(true);
    sayTimer_.setInterval(SayPause);
    connect(&sayTimer_, &QTimer::timeout, this, &MolarMassWindow::SayOutcome);
    Recalculate();
}

void MolarMassWindow::SetRounding(Rounding rounding) {
    roundingGroup_->button(static_cast<int>(rounding))->setChecked(true);
}

void MolarMassWindow::AppendSymbol(int element) {
    if (element < 1 || element > ElementCount)
        return;
    formulaEdit_->end(false);
    formulaEdit_->insert(ToQString(Elements[static_cast<std::size_t>(element - 1)].symbol));
}

void MolarMassWindow::Recalculate() {
    const auto rounding = static_cast<Rounding>(roundingGroup_->checkedId());
    const auto calculated = CalculateMolarMass(formulaEdit_->text().toStdU16String(), rounding);
    if (const auto* result = std::get_if<MolarMass>(&calculated))
        ShowResult(*result);
    else
        ShowError(std::get<FormulaError>(calculated));
    copyButton_->setEnabled(result_.has_value());
    printButton_->setEnabled(result_.has_value());
    saveButton_->setEnabled(result_.has_value() && !saving_->Running());
    sayTimer_.start();
}

void MolarMassWindow::ShowResult(const MolarMass& result) {
    result_ = result;
    outcome_ = ToQString(MolarMassLine(result));
    resultLine_->setTextFormat(Qt::PlainText);
    resultLine_->setText(outcome_);
    resultLine_->setStyleSheet({});
    resultTable_->setRowCount(static_cast<int>(result.elements.size()));
    for (std::size_t row = 0; row < result.elements.size(); ++row) {
        const MassRowCells cells = MassCells(result.elements[row]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(ToQString(cells[column]));
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            resultTable_->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    // The keys walk the table from its first cell, which a screen reader reads as the focus enters.
    if (!result.elements.empty())
        resultTable_->setCurrentCell(0, 0);
    QStringList notes;
    if (result.charge != 0)
        notes.append(ToQString(ChargeLine(result)));
    if (HasMassNumber(result))
        notes.append(ToQString(MassNumberNote()));
    notes_->setText(notes.join(QLatin1Char('\n')));
}

void MolarMassWindow::ShowError(const FormulaError& error) {
    result_.reset();
    // An empty field is no mistake: it shows how a formula is written.
    const bool empty = formulaEdit_->text().trimmed().isEmpty();
    outcome_ = empty ? QString() : ToQString(error.message);
    resultLine_->setTextFormat(empty ? Qt::PlainText : Qt::RichText);
    resultLine_->setText(empty ? ToQString(FormulaExample()) : MarkedError(formulaEdit_->text(), error));
    resultLine_->setStyleSheet(empty ? QString() : QStringLiteral("color: #b00000"));
    resultTable_->setRowCount(0);
    notes_->clear();
}

void MolarMassWindow::SayOutcome() {
    if (!outcome_.isEmpty() && isVisible())
        announcer_->Say(outcome_);
}

QString MolarMassWindow::ResultText() const {
    if (!result_)
        return {};
    QStringList lines;
    for (const std::u16string& line : MassCopyLines(*result_))
        lines.append(ToQString(line));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void MolarMassWindow::CopyResult() {
    if (result_)
        QGuiApplication::clipboard()->setText(ResultText());
}

bool MolarMassWindow::Print(QPrinter& printer) const {
    if (!result_)
        return false;
    printer.setFullPage(true); // laid out from the paper's corner, margins included
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double pointsToDevice = printer.resolution() / 72.0;
    painter.scale(pointsToDevice, pointsToDevice);
    const QSizeF page = printer.pageLayout().fullRectPoints().size();
    const QRectF inside = AreaInsideMargins(page);
    // At its own size in points at most: a short result stays at the top of the page.
    const MassPictureSize size = MassPictureSizeOf(*result_);
    const QRectF area(inside.topLeft(), QSizeF(std::min<double>(inside.width(), size.width),
                                               std::min<double>(inside.height(), size.height)));
    const MolarMass& result = *result_;
    PaintOnPage(painter, page, area, size.width, size.height,
                [&result](Canvas& canvas) { PaintMassTable(result, canvas); });
    return painter.end();
}

void MolarMassWindow::PrintWithDialog() {
    if (!result_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQString(MolarMassLine(*result_)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(ToQString(Template(Message::PrintDialogTitle)));
    if (dialog.exec() == QDialog::Accepted && !saving_->Print(printer, [&] { return Print(printer); }))
        QMessageBox::warning(this, windowTitle(), ToQString(Template(Message::ResultPrintFailed)));
}

void MolarMassWindow::Save(const QString& path) {
    const QString failed =
        ToQString(Text(Message::ResultSaveFailed, {QDir::toNativeSeparators(path).toStdU16String()}));
    const std::optional<PictureFormat> format = FormatOfPath(path);
    // Without a result there is nothing to say but the failure: the dialog is not offered then.
    if (!result_ || !format) {
        saving_->Refuse(failed, result_ ? NoPictureExtensionReason() : QString());
        return;
    }
    PictureOptions options;
    options.format = *format;
    saving_->Start(path, failed, [path, options, result = *result_] {
        const MassPictureSize size = MassPictureSizeOf(result);
        return WritePicture(path, options, size.width, size.height,
                            [&result](Canvas& canvas) { PaintMassTable(result, canvas); });
    });
}

void MolarMassWindow::SaveWithDialog() {
    if (!result_)
        return;
    QString path = QFileDialog::getSaveFileName(this, ToQString(Template(Message::SaveResultTitle)),
                                                QDir::home().filePath(ToQString(MolarMassTitle()) + ".png"),
                                                QStringLiteral("PNG, SVG, PDF (*.png *.svg *.pdf)"), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // A name without one of the formats' extensions is a PNG.
    if (!FormatOfPath(path))
        path += QStringLiteral(".png");
    if (saving_->MayReplace(path))
        Save(path);
}

} // namespace ptable
