#pragma once

// What the reference set's windows share: a top-level window of its own beside the table, with the
// contents its class builds above a row of buttons that print, save and copy its picture as the
// core draws it (reference/ReferencePainter.h), in the same writers the table uses.

#include "data/ColourPalette.h"
#include "view/Canvas.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QPushButton;
class QVBoxLayout;

namespace ptable {

class WindowSave;

class ReferenceWindow : public QWidget {
    Q_OBJECT

public:
    // Draws the picture in the palette: the table's, which the window follows.
    void SetPalette(ColourPalette palette);
    ColourPalette Palette() const { return palette_; }

    // The work behind the buttons, once their dialogs have been answered. A failure is told in a
    // message box. A save writes on a thread of its own (WindowSave), which tells its end.
    bool Print(QPrinter& printer);
    void Save(const QString& path);
    WindowSave* Saving() const { return saving_; }
    // The picture and the text (TAB-separated lines) to the clipboard.
    void Copy();

    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* SaveButton() const { return saveButton_; }

    // The picture as the core draws it, and the text that is copied with it.
    virtual int PictureWidth() const = 0;
    virtual int PictureHeight() const = 0;
    // As it is now, holding by value what it paints: a save paints it on another thread.
    virtual std::function<void(Canvas&)> Picture() const = 0;
    virtual QString Text() const = 0;

protected:
    // `fileName`: what the save dialog offers, without the extension.
    ReferenceWindow(QWidget* parent, const QString& title, const QString& fileName);
    // Where the class puts its contents, above the buttons.
    QVBoxLayout* Body() const { return body_; }
    // The palette changed: the class shows it.
    virtual void PaletteChanged() {}
    // Ctrl+C in `view` copies the whole picture and text, as the button does, not the item view's
    // current item.
    void TakeCopyKey(QWidget* view);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Lines as one text, each ended by a line feed.
    static QString LinesText(const std::vector<std::u16string>& lines);

private:
    void PrintWithDialog();
    void SaveWithDialog();
    void ReportFailure(const QString& message);

    QString fileName_;
    QWidget* copyKeyView_ = nullptr;
    ColourPalette palette_ = ColourPalette::Default;
    QVBoxLayout* body_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
    QPushButton* copyButton_;
    WindowSave* saving_;
};

} // namespace ptable
