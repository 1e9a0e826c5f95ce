#pragma once

#include "app/BackgroundSave.h"

#include <QObject>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace ptable {

// A window's side of its saves: the question before a file is replaced, the save itself on its
// own thread (BackgroundSave) with the window's save controls disabled meanwhile, and the message
// of a failure, which says why in Russian. One save at a time; one asked for while another runs is
// refused with a message.
class WindowSave : public QObject {
    Q_OBJECT

public:
    // The questions and messages go to `window`, titled as it is; `enableSaving` enables or
    // disables the controls that start a save.
    WindowSave(QWidget* window, std::function<void(bool enabled)> enableSaving);

    bool Running() const { return saving_.Running(); }

    // True when `path` does not exist or the user agrees to replace it. Asked of the file the save
    // will write, once its extension is added: a file dialog only knew the name as typed.
    bool MayReplace(const QString& path);

    // Starts `write`, which writes `path` and holds its own copy of what it paints. `failed` is the
    // beginning of the message should it fail ("Не удалось сохранить таблицу в файл «…»").
    void Start(const QString& path, const QString& failed, std::function<bool()> write);
    // A save that cannot start: says why and ends it.
    void Refuse(const QString& failed, const QString& reason);

    // Runs `print`, which prints on `printer`. Qt's PDF engine opens the file the print dialog named
    // on this thread and would wait for ever on a FIFO that nobody reads: a file that is not a
    // regular one (a FIFO, a device) is printed into a temporary file first, whose bytes are then
    // written to it as a save writes, on the save's thread, a failure told as a save's. False when
    // `print` fails.
    bool Print(QPrinter& printer, const std::function<bool()>& print);

signals:
    // Once a save has ended, or been refused: whether the file was written.
    void Finished(bool saved);

private:
    void Report(const QString& failed, const QString& reason);

    QWidget* window_;
    std::function<void(bool)> enableSaving_;
    BackgroundSave saving_;
};

} // namespace ptable
