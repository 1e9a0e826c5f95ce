#include "app/WindowCommands.h"

#include "app/PrintedPages.h"
#include "app/TableView.h"
#include "app/export/PictureFormats.h"
#include "app/export/Writers.h"
#include "atom/StructureCaptions.h"
#include "atom/StructureSheet.h"
#include "data/SpeechText.h"
#include "platform/QtConversions.h"
#include "platform/TabbedListBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <string_view>

namespace ptable {

namespace {

using exporttool::PictureFormat;
using exporttool::PictureFormatNames;

struct CommandRow {
    Command command;
    std::u16string_view caption;
    QKeyCombination shortcut; // none when empty
    void (WindowCommands::*run)();
    bool onTable;     // also in the table's context menu
    bool onSheet;     // also in the sheet's
    bool inReference; // in the "Справочник" submenu
};

constexpr QKeyCombination NoShortcut;

// In the order of the menu, which is the order of Command.
const std::array<CommandRow, 8> CommandRows = {{
    {Command::Print, u"Печать…", Qt::CTRL | Qt::Key_P, &WindowCommands::PrintWithDialog, true, true, false},
    {Command::PrintPreview, u"Предварительный просмотр…", NoShortcut, &WindowCommands::PreviewPrint, false,
     false, false},
    {Command::SaveTable, u"Сохранить таблицу…", Qt::CTRL | Qt::Key_S, &WindowCommands::SaveTableWithDialog,
     true, false, false},
    {Command::SaveHandout, u"Сохранить раздаточный материал…", NoShortcut,
     &WindowCommands::SaveHandoutWithDialog, false, false, false},
    {Command::Copy, u"Копировать", Qt::CTRL | Qt::Key_C, &WindowCommands::CopyTable, true, false, false},
    {Command::ContrastPalette, u"Контрастные цвета", Qt::CTRL | Qt::Key_K, nullptr, true, false, false},
    // The window opens it for the selected element.
    {Command::AtomStructure, StructureTitle, Qt::CTRL | Qt::Key_E, nullptr, true, true, true},
    {Command::Close, u"Выход", Qt::CTRL | Qt::Key_Q, nullptr, false, false, false},
}};

// The names the save dialog gives the picture formats.
struct FormatCaption {
    PictureFormat format;
    std::u16string_view caption;
};
constexpr std::array<FormatCaption, PictureFormatNames.size()> FormatCaptions = {{
    {PictureFormat::Png, u"Рисунок"},
    {PictureFormat::Svg, u"Векторный рисунок"},
    {PictureFormat::Pdf, u"Документ для печати"},
}};

constexpr bool CaptionsFollowTheFormats() {
    for (std::size_t k = 0; k < FormatCaptions.size(); ++k)
        if (FormatCaptions[k].format != PictureFormatNames[k].format)
            return false;
    return true;
}
static_assert(CaptionsFollowTheFormats());
static_assert(FormatCaptions.back().format == PictureFormat::Pdf);

QString FormatFilter(const FormatCaption& caption, const char* extension) {
    return QStringLiteral("%1 (*.%2)").arg(ToQString(caption.caption), QLatin1String(extension));
}

// The folder the dialogs open in: the user's documents, or home.
QString StartFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The table is wider than high: it is printed on landscape pages unless the user turns them.
void PrepareForTable(QPrinter& printer, const QString& title) {
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(title);
}

} // namespace

WindowCommands::WindowCommands(QWidget* window, TableView* table, QLabel* heading, TabbedListBox* sheet)
    : QObject(window)
    , window_(window)
    , table_(table)
    , heading_(heading)
    , sheet_(sheet)
    , menu_(new QMenu(window)) {
    menu_->setFont(window->font()); // a popup does not take its parent's font
    QMenu* reference = nullptr;
    for (const CommandRow& row : CommandRows) {
        auto* action = new QAction(ToQString(row.caption), window);
        if (row.shortcut != NoShortcut)
            action->setShortcut(row.shortcut);
        if (row.run != nullptr)
            connect(action, &QAction::triggered, this, row.run);
        else if (row.command == Command::Close)
            connect(action, &QAction::triggered, window, &QWidget::close);
        action->setCheckable(row.command == Command::ContrastPalette);
        if (row.command == Command::Close && reference != nullptr) {
            menu_->addSeparator();
            menu_->addMenu(reference);
        }
        if (row.inReference) {
            if (reference == nullptr) {
                reference = new QMenu(ToQString(u"Справочник"), menu_);
                reference->setFont(window->font());
            }
            reference->addAction(action);
        } else {
            menu_->addAction(action);
        }
        if (row.command == Command::Copy) {
            // Ctrl+C belongs to the table and, with its own action, to the sheet.
            action->setShortcutContext(Qt::WidgetShortcut);
            table->addAction(action);
        } else {
            action->setShortcutContext(Qt::WindowShortcut);
            window->addAction(action);
            if (row.onTable)
                table->addAction(action);
        }
        actions_.push_back(action);
    }
    sheetCopy_ = new QAction(Action(Command::Copy)->text(), sheet);
    sheetCopy_->setShortcut(Action(Command::Copy)->shortcut());
    sheetCopy_->setShortcutContext(Qt::WidgetShortcut);
    connect(sheetCopy_, &QAction::triggered, this, &WindowCommands::CopySheet);
    sheet->addAction(sheetCopy_);
    for (const CommandRow& row : CommandRows)
        if (row.onSheet)
            sheet->addAction(Action(row.command));
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
    sheet->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* WindowCommands::Action(Command command) const {
    return actions_[static_cast<std::size_t>(command)];
}

bool WindowCommands::SaveTable(const QString& path) {
    const std::optional<PictureFormat> format = exporttool::FormatOfPath(path);
    exporttool::PictureOptions options;
    if (format)
        options.format = *format;
    if (!format || !exporttool::WriteTable(path, options, table_->State())) {
        ReportFailure(
            QStringLiteral("Не удалось сохранить таблицу в файл «%1».").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool WindowCommands::SaveHandout(const QString& path) {
    if (!exporttool::WriteHandout(path, exporttool::PaperNames.front().size, table_->State().palette,
                                  table_->State().temperature)) {
        ReportFailure(QStringLiteral("Не удалось сохранить раздаточный материал в файл «%1».")
                          .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool WindowCommands::Print(QPrinter& printer, bool withElement) {
    if (!PrintPages(printer, table_->State(), withElement ? table_->SelectedElement() : 0)) {
        ReportFailure(QStringLiteral("Не удалось напечатать таблицу."));
        return false;
    }
    return true;
}

QString WindowCommands::SheetText() const {
    if (heading_->text().isEmpty())
        return {};
    QStringList lines = {ToQString(SpeechText(heading_->text().trimmed().toStdU16String()))};
    for (const QString& line : sheet_->Lines())
        lines.append(ToQString(SpokenSheetLine(line.toStdU16String())));
    if (const int n = table_->SelectedElement(); n >= 1 && n <= ElementCount)
        for (const std::u16string& line : BuildStructureSheet(FactsOf(n)).lines)
            lines.append(ToQString(SpokenSheetLine(line)));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void WindowCommands::CopyTable() {
    auto* data = new QMimeData; // the clipboard takes it over
    data->setImageData(table_->RenderTable());
    const QString text = SheetText();
    if (!text.isEmpty())
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

void WindowCommands::CopySheet() {
    const QString text = SheetText();
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void WindowCommands::PrintWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    PrepareForTable(printer, window_->windowTitle());
    QPrintDialog dialog(&printer, window_);
    dialog.setWindowTitle(ToQString(u"Печать"));
    QCheckBox* withElement = nullptr;
    if (table_->SelectedElement() != 0) {
        withElement = new QCheckBox(
            ToQString(u"Сведения об элементе и его изотопы на второй странице, строение атома на третьей"));
        withElement->setWindowTitle(ToQString(u"Элемент"));
        withElement->setChecked(printElement_);
        dialog.setOptionTabs({withElement});
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (withElement != nullptr)
        printElement_ = withElement->isChecked();
    Print(printer, withElement != nullptr && printElement_);
}

void WindowCommands::PreviewPrint() {
    QPrinter printer(QPrinter::HighResolution);
    PrepareForTable(printer, window_->windowTitle());
    QPrintPreviewDialog preview(&printer, window_);
    preview.setWindowTitle(ToQString(u"Предварительный просмотр"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
        PrintPages(*p, table_->State(), printElement_ ? table_->SelectedElement() : 0);
    });
    preview.exec();
}

void WindowCommands::SaveTableWithDialog() {
    QStringList filters;
    for (std::size_t k = 0; k < FormatCaptions.size(); ++k)
        filters.append(FormatFilter(FormatCaptions[k], PictureFormatNames[k].extension));
    QString chosen = filters.front();
    QString path = QFileDialog::getSaveFileName(window_, ToQString(u"Сохранить таблицу"),
                                                QDir(StartFolder()).filePath(ToQString(u"таблица.png")),
                                                filters.join(QStringLiteral(";;")), &chosen);
    if (path.isEmpty())
        return;
    // A name without one of the formats' extensions takes the chosen format's.
    if (!exporttool::FormatOfPath(path))
        path +=
            QLatin1Char('.') +
            QLatin1String(
                PictureFormatNames[static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(chosen)))]
                    .extension);
    SaveTable(path);
}

void WindowCommands::SaveHandoutWithDialog() {
    QString path = QFileDialog::getSaveFileName(
        window_, ToQString(u"Сохранить раздаточный материал"),
        QDir(StartFolder()).filePath(ToQString(u"раздаточный материал.pdf")),
        FormatFilter(FormatCaptions.back(), PictureFormatNames.back().extension));
    if (path.isEmpty())
        return;
    if (exporttool::FormatOfPath(path) != PictureFormat::Pdf)
        path += QStringLiteral(".pdf");
    SaveHandout(path);
}

// Told in a message box that does not hold up the caller.
void WindowCommands::ReportFailure(const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, window_->windowTitle(), message, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ptable
