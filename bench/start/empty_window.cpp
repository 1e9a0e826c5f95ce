// The first floor of starting: an empty Qt window of the program's size, shown. It pays for the
// application, the connection to the display and one window, and for nothing the program draws.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(1114, 771); // the program's window
    window.show();
    return app.exec();
}
