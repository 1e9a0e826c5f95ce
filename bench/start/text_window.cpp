// The second floor of starting: a window of the program's size that shows one line of text in the
// program's font, so it also pays for the font database and one font's glyphs.

#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Периодическая система элементов"));
    QFont font(QStringLiteral("Verdana")); // the program's font, 12 pixels high
    font.setPixelSize(12);
    window.setFont(font);
    window.setFixedSize(1114, 771);
    window.show();
    return app.exec();
}
