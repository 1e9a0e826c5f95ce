#pragma once

// The program's one window, made anew when the user chooses another interface language: each
// caption is taken from the catalogue once, as its widget is made, so the window is built again in
// the new language with the old one's state (what it shows, its open tool windows, the focus),
// where widgets translating themselves would each have to know how to retake every text.

#include "text/Language.h"

#include <QObject>

#include <memory>
#include <optional>

class QCoreApplication;

namespace ptable {

class MainWindow;
class RememberedChoices;

class WindowHost : public QObject {
    Q_OBJECT

public:
    // Makes the window in the interface's language, keeping its choices in `choices`; both
    // arguments outlive the host.
    WindowHost(QCoreApplication& application, RememberedChoices& choices);
    ~WindowHost() override;

    MainWindow* Window() const { return window_.get(); }
    void Show();

    // Shows the window in `language`, remembered: at once, or once every save of the window has
    // ended, since a save writes from the window's own objects.
    void ChooseLanguage(Language language);

private:
    void MakeWindow();
    void ChooseWaitingLanguage();
    void Rebuild();

    QCoreApplication& application_;
    RememberedChoices& choices_;
    std::unique_ptr<MainWindow> window_;
    // The language chosen while a save ran, shown once it ends.
    std::optional<Language> waiting_;
};

} // namespace ptable
