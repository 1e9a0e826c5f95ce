#pragma once

#include "app/files/OutputFile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace ptable {

// One save at a time, painted and written on a thread of its own: a file that takes its time (a FIFO
// whose reader is slow or has stopped reading, a slow disk) must not hold up the window's event
// loop. The work is handed everything it paints by value and touches no widget.
class BackgroundSave : public QObject {
    Q_OBJECT

public:
    // How a save ended: the reason of a failure is kept for the window's own message.
    struct Outcome {
        bool saved = false;
        std::optional<WriteFailure> failure;
    };

    BackgroundSave();
    // Waits for a save still running: the file it writes is then in place in full, or the old one
    // is kept, never half of either. Its outcome is told to no one.
    ~BackgroundSave() override;
    BackgroundSave(const BackgroundSave&) = delete;
    BackgroundSave& operator=(const BackgroundSave&) = delete;

    bool Running() const { return thread_ != nullptr; }
    // The file of the running save.
    const QString& Path() const { return path_; }

    // Runs `write`, which writes `path` through WriteFileAtomically, on the worker thread and calls
    // `done` on this object's thread once it has ended; memory running out is a failure like any
    // other. Starts nothing while a save runs.
    void Start(const QString& path, std::function<bool()> write, std::function<void(const Outcome&)> done);

private:
    void End();

    std::unique_ptr<QThread> thread_;
    QString path_;
    Outcome outcome_; // written by the worker, read once it has finished
    std::function<void(const Outcome&)> done_;
};

} // namespace ptable
