#include "app/ReferenceWindow.h"

#include "app/PrintedPages.h"
#include "app/files/PictureFormats.h"
#include "platform/QtConversions.h"
#include "platform/ScaledPicture.h"
#include "view/ProgramFont.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <optional>

namespace ptable {

namespace {

// A button with its shortcut, which works anywhere in the window.
QPushButton* CommandButton(QWidget* window, QLayout* row, const QString& caption, QKeySequence shortcut) {
    auto* button = new QPushButton(caption, window);
    auto* action = new QAction(caption, window);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
    button->setToolTip(QStringLiteral("%1 (%2)").arg(caption, shortcut.toString(QKeySequence::NativeText)));
    row->addWidget(button);
    return button;
}

} // namespace

ReferenceWindow::ReferenceWindow(QWidget* parent, const QString& title, const QString& fileName)
    : QWidget(parent, Qt::Window)
    , fileName_(fileName) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    body_ = new QVBoxLayout;
    layout->addLayout(body_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    printButton_ =
        CommandButton(this, buttons, QStringLiteral("Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P));
    saveButton_ =
        CommandButton(this, buttons, QStringLiteral("Сохранить…"), QKeySequence(Qt::CTRL | Qt::Key_S));
    copyButton_ =
        CommandButton(this, buttons, QStringLiteral("Копировать"), QKeySequence(Qt::CTRL | Qt::Key_C));
    layout->addLayout(buttons);
    connect(printButton_, &QPushButton::clicked, this, &ReferenceWindow::PrintWithDialog);
    connect(saveButton_, &QPushButton::clicked, this, &ReferenceWindow::SaveWithDialog);
    connect(copyButton_, &QPushButton::clicked, this, &ReferenceWindow::Copy);
}

void ReferenceWindow::SetPalette(ColourPalette palette) {
    palette_ = palette;
    PaletteChanged();
}

bool ReferenceWindow::Print(QPrinter& printer) {
    if (!PrintPicture(printer, PictureWidth(), PictureHeight(),
                      [this](Canvas& canvas) { PaintPicture(canvas); })) {
        ReportFailure(QStringLiteral("Не удалось напечатать: %1.").arg(windowTitle()));
        return false;
    }
    return true;
}

bool ReferenceWindow::Save(const QString& path) {
    const std::optional<PictureFormat> format = FormatOfPath(path);
    PictureOptions options;
    if (format)
        options.format = *format;
    if (!format || !WritePicture(path, options, PictureWidth(), PictureHeight(),
                                 [this](Canvas& canvas) { PaintPicture(canvas); })) {
        ReportFailure(
            QStringLiteral("Не удалось сохранить в файл «%1».").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

void ReferenceWindow::Copy() {
    auto* data = new QMimeData; // the clipboard takes it over
    data->setImageData(PaintScaledPicture(PictureWidth(), PictureHeight(), devicePixelRatioF(),
                                          [this](Canvas& canvas) { PaintPicture(canvas); }));
    data->setText(Text());
    QGuiApplication::clipboard()->setMimeData(data);
}

void ReferenceWindow::TakeCopyKey(QWidget* view) {
    copyKeyView_ = view;
    view->installEventFilter(this);
}

bool ReferenceWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched == copyKeyView_ && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            Copy();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString ReferenceWindow::LinesText(const std::vector<std::u16string>& lines) {
    QString text;
    for (const std::u16string& line : lines)
        text += ToQString(line) + QLatin1Char('\n');
    return text;
}

void ReferenceWindow::PrintWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

void ReferenceWindow::SaveWithDialog() {
    QStringList filters;
    for (const PictureFormatName& name : PictureFormatNames)
        filters.append(QStringLiteral("*.%1").arg(QLatin1String(name.extension)));
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists())
        documents = QDir::homePath();
    QString chosen = filters.front();
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить"),
                                                QDir(documents).filePath(fileName_ + QStringLiteral(".png")),
                                                filters.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty())
        return;
    // A name without one of the formats' extensions takes the chosen filter's.
    if (!FormatOfPath(path))
        path += chosen.mid(1);
    Save(path);
}

// Told in a message box that does not hold up the caller.
void ReferenceWindow::ReportFailure(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ptable
