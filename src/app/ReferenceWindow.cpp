#include "app/ReferenceWindow.h"

#include "app/PrintedPages.h"
#include "app/SaveFailureText.h"
#include "app/WindowSave.h"
#include "app/files/PictureFormats.h"
#include "platform/QtConversions.h"
#include "platform/ScaledPicture.h"
#include "text/Catalogue.h"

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
    printButton_ = CommandButton(this, buttons, ToQString(Template(Message::ReferencePrintButton)),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
    saveButton_ = CommandButton(this, buttons, ToQString(Template(Message::ReferenceSaveButton)),
                                QKeySequence(Qt::CTRL | Qt::Key_S));
    copyButton_ = CommandButton(this, buttons, ToQString(Template(Message::CopyResultCaption)),
                                QKeySequence(Qt::CTRL | Qt::Key_C));
    layout->addLayout(buttons);
    connect(printButton_, &QPushButton::clicked, this, &ReferenceWindow::PrintWithDialog);
    connect(saveButton_, &QPushButton::clicked, this, &ReferenceWindow::SaveWithDialog);
    saving_ = new WindowSave(this, [this](bool enabled) { saveButton_->setEnabled(enabled); });
    connect(copyButton_, &QPushButton::clicked, this, &ReferenceWindow::Copy);
}

void ReferenceWindow::SetPalette(ColourPalette palette) {
    palette_ = palette;
    PaletteChanged();
}

bool ReferenceWindow::Print(QPrinter& printer) {
    if (!saving_->Print(printer,
                        [&] { return PrintPicture(printer, PictureWidth(), PictureHeight(), Picture()); })) {
        ReportFailure(
            ToQString(ptable::Text(Message::ReferencePrintFailed, {windowTitle().toStdU16String()})));
        return false;
    }
    return true;
}

void ReferenceWindow::Save(const QString& path) {
    const QString failed = ToQString(
        ptable::Text(Message::ReferenceSaveFailed, {QDir::toNativeSeparators(path).toStdU16String()}));
    const std::optional<PictureFormat> format = FormatOfPath(path);
    if (!format) {
        saving_->Refuse(failed, NoPictureExtensionReason());
        return;
    }
    PictureOptions options;
    options.format = *format;
    saving_->Start(path, failed,
                   [path, options, width = PictureWidth(), height = PictureHeight(), picture = Picture()] {
                       return WritePicture(path, options, width, height, picture);
                   });
}

void ReferenceWindow::Copy() {
    auto* data = new QMimeData; // the clipboard takes it over
    data->setImageData(PaintScaledPicture(PictureWidth(), PictureHeight(), devicePixelRatioF(), Picture()));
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
    dialog.setWindowTitle(ToQString(Template(Message::PrintDialogTitle)));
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
    QString path = QFileDialog::getSaveFileName(this, ToQString(Template(Message::SaveDialogTitle)),
                                                QDir(documents).filePath(fileName_ + QStringLiteral(".png")),
                                                filters.join(QStringLiteral(";;")), &chosen,
                                                QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // A name without one of the formats' extensions takes the chosen filter's.
    if (!FormatOfPath(path))
        path += chosen.mid(1);
    if (saving_->MayReplace(path))
        Save(path);
}

// Told in a message box that does not hold up the caller.
void ReferenceWindow::ReportFailure(const QString& message) {
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ptable
