// The second floor of starting: a window of the program's size that shows one line of text in the
// program's font. Its layout measures the line before the window shows, as any window's layout
// measures its texts, so the font database and the font are loaded before the window maps and
// count in its start-up; a label given a fixed size would load them only when painted, after.

#include "view/ProgramFont.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QWidget window;
    QFont font(QString::fromStdU16String(std::u16string(ptable::ProgramFontName)));
    font.setPixelSize(ptable::WindowFontPixels);
    window.setFont(font);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Периодическая система элементов")));
    window.setFixedSize(1114, 771);
    window.show();
    return app.exec();
}
