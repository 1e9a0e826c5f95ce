#include "app/WindowHost.h"

#include "app/MainWindow.h"
#include "app/RememberedChoices.h"
#include "app/WindowSave.h"
#include "platform/QtTranslations.h"

#include <QCoreApplication>

namespace ptable {

WindowHost::WindowHost(QCoreApplication& application, RememberedChoices& choices)
    : application_(application)
    , choices_(choices) {
    MakeWindow();
}

WindowHost::~WindowHost() = default;

void WindowHost::MakeWindow() {
    window_ = std::make_unique<MainWindow>();
    window_->KeepChoicesIn(choices_);
    // Queued: the old window goes while none of its code is running.
    connect(window_.get(), &MainWindow::LanguageChosen, this, &WindowHost::ChooseLanguage,
            Qt::QueuedConnection);
}

void WindowHost::Show() {
    window_->show();
}

void WindowHost::ChooseLanguage(Language language) {
    waiting_ = language;
    if (!window_->Saving()) {
        Rebuild();
        return;
    }
    // Each save that ends tries again, after its own code has returned.
    for (WindowSave* save : window_->findChildren<WindowSave*>())
        connect(save, &WindowSave::Finished, this, &WindowHost::ChooseWaitingLanguage,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void WindowHost::ChooseWaitingLanguage() {
    if (waiting_)
        ChooseLanguage(*waiting_);
}

void WindowHost::Rebuild() {
    const Language language = *waiting_;
    waiting_.reset();
    if (language == InterfaceLanguage())
        return;
    const WindowSnapshot snapshot = window_->Snapshot();
    const bool shown = window_->isVisible();
    const QPoint place = window_->pos();
    choices_.RememberLanguage(language);
    SetInterfaceLanguage(language);
    InstallQtTranslations(application_, language);
    // The old window closes with its tool windows before the new one shows.
    std::unique_ptr<MainWindow> old = std::move(window_);
    old->hide();
    MakeWindow();
    window_->KeepPlace(place);
    if (shown) {
        window_->show();
        window_->Restore(snapshot);
    }
    old.reset();
}

} // namespace ptable
