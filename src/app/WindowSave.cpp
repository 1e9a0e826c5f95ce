#include "app/WindowSave.h"

#include "app/SaveFailureText.h"
#include "platform/QtConversions.h"
#include "text/Catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <utility>

namespace ptable {

WindowSave::WindowSave(QWidget* window, std::function<void(bool enabled)> enableSaving)
    : QObject(window)
    , window_(window)
    , enableSaving_(std::move(enableSaving)) {}

bool WindowSave::MayReplace(const QString& path) {
    if (!QFileInfo::exists(path))
        return true;
    return QMessageBox::question(window_, window_->windowTitle(),
                                 ToQString(Text(Message::ReplaceFileQuestion, {ShownPath(path)})),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void WindowSave::Start(const QString& path, const QString& failed, std::function<bool()> write) {
    // The controls are disabled meanwhile, but a caller may still ask.
    if (saving_.Running()) {
        Refuse(failed, ToQString(Text(Message::SaveStillRunning, {ShownPath(saving_.Path())})));
        return;
    }
    enableSaving_(false);
    saving_.Start(path, std::move(write), [this, failed](const BackgroundSave::Outcome& outcome) {
        enableSaving_(true);
        if (!outcome.saved)
            Report(failed, outcome.failure ? SaveFailureReason(*outcome.failure) : QString());
        emit Finished(outcome.saved);
    });
}

void WindowSave::Refuse(const QString& failed, const QString& reason) {
    Report(failed, reason);
    emit Finished(false);
}

bool WindowSave::Print(QPrinter& printer, const std::function<bool()>& print) {
    const QString target = printer.outputFileName();
    const QFileInfo file(target);
    if (printer.outputFormat() != QPrinter::PdfFormat || target.isEmpty() || !file.exists() || file.isFile())
        return print();
    const QTemporaryDir aside;
    const QString pagesPath = aside.filePath(QStringLiteral("pages.pdf"));
    printer.setOutputFileName(pagesPath);
    const bool printed = aside.isValid() && print();
    printer.setOutputFileName(target);
    QFile pages(pagesPath);
    if (!printed || !pages.open(QIODevice::ReadOnly))
        return false;
    Start(target, ToQString(Text(Message::PrintToFileFailed, {ShownPath(target)})),
          [target, bytes = pages.readAll()] {
              return WriteFileAtomically(
                  target, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); },
                  FileContent::Text);
          });
    return true;
}

// Told in a message box that does not hold up the caller.
void WindowSave::Report(const QString& failed, const QString& reason) {
    const QString message = reason.isEmpty() ? failed : failed + QStringLiteral(": ") + reason;
    auto* box = new QMessageBox(QMessageBox::Warning, window_->windowTitle(), message + QLatin1Char('.'),
                                QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ptable
