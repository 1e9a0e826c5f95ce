#include "app/BackgroundSave.h"

#include <QThread>

#include <new>
#include <utility>

namespace ptable {

BackgroundSave::BackgroundSave() = default;

BackgroundSave::~BackgroundSave() {
    if (thread_)
        thread_->wait();
}

void BackgroundSave::Start(const QString& path, std::function<bool()> write,
                           std::function<void(const Outcome&)> done) {
    if (Running())
        return;
    path_ = path;
    done_ = std::move(done);
    outcome_ = {};
    thread_.reset(QThread::create([this, path, write = std::move(write)] {
        // Kept by this thread's keeper: the writers' reasons go into the window's message, not to
        // the export tool's standard error.
        KeptWriteFailure kept;
        try {
            outcome_.saved = write();
        } catch (const std::bad_alloc&) {
            // The file being written is dropped on the way out; the window goes on.
            kept.Keep({.fault = WriteFault::OutOfMemory, .path = path});
        }
        outcome_.failure = kept.Failure();
    }));
    // Queued to this object's thread; dropped should this object go first.
    connect(thread_.get(), &QThread::finished, this, &BackgroundSave::End);
    thread_->start();
}

void BackgroundSave::End() {
    thread_->wait(); // finished is sent just before the thread's last steps
    thread_.reset();
    // Taken out first: `done` may start the next save.
    const std::function<void(const Outcome&)> done = std::exchange(done_, nullptr);
    const Outcome outcome = std::move(outcome_);
    done(outcome);
}

} // namespace ptable
