// Copies from the window as Ctrl+C on the table does, then keeps the clipboard, as the program
// does while it runs, until it is killed. Writes what the clipboard must give: the table's picture
// as PNG and the sheet's text. Used by scripts/clipboard_check.sh, which reads the X clipboard back
// with xclip. Usage: copy_to_clipboard PROPERTY ELEMENT PICTURE.png TEXT.txt

#include "app/MainWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: copy_to_clipboard PROPERTY ELEMENT PICTURE.png TEXT.txt\n");
        return 2;
    }
    QApplication app(argc, argv);
    ptable::MainWindow window;
    window.show();
    window.PropertyButton(std::atoi(argv[1]))->click();
    window.SelectElement(std::atoi(argv[2]));
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QApplication::setActiveWindow(&window);
    window.Table()->setFocusPolicy(Qt::StrongFocus); // as a keyboard user reaches it
    window.Table()->setFocus();
    QTest::keyClick(window.Table(), Qt::Key_C, Qt::ControlModifier);

    QFile text(QString::fromLocal8Bit(argv[4]));
    if (!window.Table()->RenderTable().save(QString::fromLocal8Bit(argv[3]), "PNG") ||
        !text.open(QIODevice::WriteOnly) || text.write(window.Commands()->SheetText().toUtf8()) < 0)
        return 1;
    text.close();
    std::printf("copied\n");
    std::fflush(stdout);
    return app.exec();
}
