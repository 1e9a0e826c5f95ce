// Prints from the window as its print dialog does once accepted: the table in a chosen state, and
// with an element given, its sheet and chart on a second page and the structure of its atom on a
// third. Used by scripts/print_check.sh, which reads the printer's output back. Prints the 118
// symbols that the table's page must hold. The job is named TITLE, so that the check finds its own
// output among others'.
// Usage: print_to_printer PRINTER TITLE PROPERTY [ELEMENT]

#include "app/MainWindow.h"
#include "app/WindowCommands.h"
#include "data/ElementTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrinter>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) {
        std::fprintf(stderr, "usage: print_to_printer PRINTER TITLE PROPERTY [ELEMENT]\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ptable::MainWindow window;
    window.show();
    window.PropertyButton(std::atoi(argv[3]))->click();
    const bool withElement = argc == 5;
    if (withElement)
        window.SelectElement(std::atoi(argv[4]));

    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(QString::fromLocal8Bit(argv[1]));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(QString::fromLocal8Bit(argv[2]));
    if (!printer.isValid() || !window.Commands()->Print(printer, withElement)) {
        std::fprintf(stderr, "print_to_printer: cannot print on %s\n", argv[1]);
        return 1;
    }
    QStringList symbols;
    for (int n = 1; n <= ptable::ElementCount; ++n)
        symbols.append(QString::fromUtf16(ptable::ElementSymbol(n).data(),
                                          static_cast<qsizetype>(ptable::ElementSymbol(n).size())));
    std::printf("%s\n", qPrintable(symbols.join(QLatin1Char(' '))));
    return 0;
}
