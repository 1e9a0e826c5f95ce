#include "app/WindowCommands.h"

#include "app/MolarMassWindow.h"
#include "app/PrintedPages.h"
#include "app/SaveFailureText.h"
#include "app/SeriesWindow.h"
#include "app/SolubilityWindow.h"
#include "app/TableView.h"
#include "app/WindowSave.h"
#include "app/files/OutputFile.h"
#include "app/files/PictureFormats.h"
#include "app/files/Writers.h"
#include "atom/StructureCaptions.h"
#include "atom/StructureSheet.h"
#include "data/SpeechText.h"
#include "platform/QtConversions.h"
#include "platform/TabbedListBox.h"
#include "reference/ReferenceLists.h"
#include "text/Catalogue.h"
#include "view/ControlCaptions.h"
#include "view/TableLayout.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <array>
#include <string_view>

namespace ptable {

namespace {

using CommandFunction = void (WindowCommands::*)();

// The function that runs a command; the window itself acts on the contrast palette's and the
// short form's toggles, opens the atom's structure, shows itself in another language and closes.
CommandFunction RunOf(Command command) {
    switch (command) {
    case Command::Print:
        return &WindowCommands::PrintWithDialog;
    case Command::PrintPreview:
        return &WindowCommands::PreviewPrint;
    case Command::SaveTable:
        return &WindowCommands::SaveTableWithDialog;
    case Command::SaveHandout:
        return &WindowCommands::SaveHandoutWithDialog;
    case Command::Copy:
        return &WindowCommands::CopyTable;
    case Command::MolarMass:
        return &WindowCommands::ShowMolarMass;
    case Command::SolubilityTable:
        return &WindowCommands::ShowSolubilityTable;
    case Command::ActivitySeries:
        return &WindowCommands::ShowActivitySeries;
    case Command::ElectronegativitySeries:
        return &WindowCommands::ShowElectronegativitySeries;
    case Command::ContrastPalette:
    case Command::RussianLanguage:
    case Command::EnglishLanguage:
    case Command::ForgetChoices:
    case Command::ShortTable:
    case Command::AtomStructure:
    case Command::Close:
        break;
    }
    return nullptr;
}

Language LanguageOf(Command command) {
    for (const LanguageChoice& choice : LanguageChoices)
        if (choice.command == command)
            return choice.language;
    return DefaultLanguage;
}

// The names the save dialog gives the picture formats.
struct FormatCaption {
    PictureFormat format;
    Message caption;
};
constexpr std::array<FormatCaption, PictureFormatNames.size()> FormatCaptions = {{
    {PictureFormat::Png, Message::PngFormatCaption},
    {PictureFormat::Svg, Message::SvgFormatCaption},
    {PictureFormat::Pdf, Message::PdfFormatCaption},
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

// A reference window comes to the front with the keyboard focus, where it was left.
void ShowReferenceWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    window->setFocus();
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
    , menu_(new QMenu(window))
    , saving_(new WindowSave(window, [this](bool enabled) { EnableSaving(enabled); })) {
    menu_->setFont(window->font()); // a popup does not take its parent's font
    QMenu* language = nullptr;
    QMenu* reference = nullptr;
    // The interface's language is checked; choosing another unchecks it.
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    for (const CommandRow& row : CommandRows) {
        QMenu* submenu = nullptr;
        if (row.submenu != Submenu::None) {
            QMenu*& made = row.submenu == Submenu::Language ? language : reference;
            if (made == nullptr) {
                made = new QMenu(ToQString(SubmenuCaption(row.submenu)), menu_);
                made->setFont(window->font());
                // The language's submenu stands where its commands are; the reference tools' waits.
                if (row.submenu == Submenu::Language)
                    menu_->addMenu(made);
            }
            submenu = made;
        }
        // The reference tools stand in their submenu after a separator, before "Выход".
        if (row.command == Command::Close && reference != nullptr) {
            menu_->addSeparator();
            menu_->addMenu(reference);
        }
        auto* action = new QAction(ToQString(CommandCaption(row)), window);
        if (row.shortcut != NoShortcut)
            action->setShortcut(row.shortcut);
        if (const CommandFunction run = RunOf(row.command))
            connect(action, &QAction::triggered, this, run);
        else if (row.command == Command::Close)
            connect(action, &QAction::triggered, window, &QWidget::close);
        action->setCheckable(row.command == Command::ContrastPalette || row.command == Command::ShortTable ||
                             row.submenu == Submenu::Language);
        if (row.submenu == Submenu::Language) {
            languages->addAction(action);
            action->setChecked(LanguageOf(row.command) == InterfaceLanguage());
        }
        (submenu != nullptr ? submenu : menu_)->addAction(action);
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
    GiveContextMenu(table);
    GiveContextMenu(sheet);
    for (QMenu* menu : {menu_, contextMenus_[0], contextMenus_[1]})
        StartAtFirstItem(menu);
}

// A menu opens with no item current, and a screen reader says nothing of it until an arrow key
// makes one current: under a screen reader, the first item is current as the menu shows.
void WindowCommands::StartAtFirstItem(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, menu, [menu] {
        if (!QAccessible::isActive())
            return;
        // Once it is on the screen, so that the screen reader is told of the item.
        QTimer::singleShot(0, menu, [menu] {
            if (menu->isVisible() && menu->activeAction() == nullptr && !menu->actions().isEmpty())
                menu->setActiveAction(menu->actions().constFirst());
        });
    });
}

// A widget's context menu holds its actions, each in a copy of its own: Qt's accessibility keeps
// one interface per action, and an action shown in two menus left the command button's menu mute
// once the context menu had shown it. A copy triggers its action and shows its shortcut (bound to
// the copy alone, so it is no second binding of the keys), its tick and whether it is enabled.
void WindowCommands::GiveContextMenu(QWidget* widget) {
    auto* menu = new QMenu(widget);
    menu->setFont(window_->font());
    for (QAction* action : widget->actions()) {
        auto* copy = new QAction(action->text(), menu);
        copy->setShortcut(action->shortcut());
        copy->setShortcutContext(Qt::WidgetShortcut);
        copy->setCheckable(action->isCheckable());
        copy->setChecked(action->isChecked());
        connect(action, &QAction::toggled, copy, &QAction::setChecked);
        connect(action, &QAction::enabledChanged, copy, &QAction::setEnabled);
        connect(copy, &QAction::triggered, action, [action] { action->trigger(); });
        menu->addAction(copy);
    }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, menu,
            [widget, menu](QPoint place) { menu->popup(widget->mapToGlobal(place)); });
    contextMenus_.push_back(menu);
}

void WindowCommands::AddTableWindow(TableView* table) {
    otherTable_ = table;
    for (const CommandRow& row : CommandRows) {
        // The handout too, which the table's own context menu leaves to the command button's.
        if (!row.onTable && row.command != Command::SaveHandout)
            continue;
        table->addAction(Action(row.command));
        if (row.command != Command::Copy)
            table->window()->addAction(Action(row.command));
    }
    table->setContextMenuPolicy(Qt::ActionsContextMenu);
}

TableView* WindowCommands::ActiveTable() const {
    return otherTable_ != nullptr && otherTable_->isActiveWindow() ? otherTable_ : table_;
}

QAction* WindowCommands::Action(Command command) const {
    return actions_[static_cast<std::size_t>(command)];
}

void WindowCommands::SaveTable(const QString& path) {
    const std::optional<PictureFormat> format = FormatOfPath(path);
    if (!format) {
        saving_->Refuse(SaveFailed(SavedThing::Table, path), NoPictureExtensionReason());
        return;
    }
    PictureOptions options;
    options.format = *format;
    const TableView* table = ActiveTable();
    saving_->Start(path, SaveFailed(SavedThing::Table, path),
                   [path, options, state = table->State(), layout = table->Layout()] {
                       return WriteTable(path, options, state, layout);
                   });
}

void WindowCommands::SaveHandout(const QString& path) {
    const TableView* table = ActiveTable();
    saving_->Start(path, SaveFailed(SavedThing::Handout, path),
                   [path, palette = table->State().palette, temperature = table->State().temperature,
                    layout = table->Layout()] {
                       return WriteHandout(path, PaperNames.front().size, palette, temperature, layout);
                   });
}

QString WindowCommands::SaveFailed(SavedThing thing, const QString& path) {
    return ToQString(Text(thing == SavedThing::Table ? Message::TableSaveFailed : Message::HandoutSaveFailed,
                          {ShownPath(path)}));
}

// The window is made anew in another language: not while a save writes from it.
void WindowCommands::EnableSaving(bool enabled) {
    for (const Command command :
         {Command::SaveTable, Command::SaveHandout, Command::RussianLanguage, Command::EnglishLanguage})
        Action(command)->setEnabled(enabled);
}

bool WindowCommands::Print(QPrinter& printer, bool withElement) {
    const TableView* table = ActiveTable();
    if (!saving_->Print(printer, [&] {
            return PrintPages(printer, table->State(), withElement ? table->SelectedElement() : 0,
                              table->Layout());
        })) {
        ReportFailure(ToQString(Template(Message::TablePrintFailed)));
        return false;
    }
    return true;
}

QString WindowCommands::SheetText() const {
    if (heading_->text().isEmpty())
        return {};
    QStringList lines = {ToQString(SpeechText(heading_->text().trimmed().toStdU16String()))};
    for (const SheetLine& line : sheet_->SheetLines())
        lines.append(ToQString(SpokenSheetLine(line)));
    if (const int n = table_->SelectedElement(); n >= 1 && n <= ElementCount)
        for (const SheetLine& line : BuildStructureSheet(FactsOf(n)).lines)
            lines.append(ToQString(SpokenSheetLine(line)));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void WindowCommands::CopyTable() {
    auto* data = new QMimeData; // the clipboard takes it over
    data->setImageData(ActiveTable()->RenderTable());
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
    dialog.setWindowTitle(ToQString(Template(Message::PrintDialogTitle)));
    QCheckBox* withElement = nullptr;
    if (table_->SelectedElement() != 0) {
        withElement = new QCheckBox(ToQString(Template(Message::PrintElementPages)));
        withElement->setWindowTitle(ToQString(Template(Message::PrintElementTab)));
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
    preview.setWindowTitle(ToQString(Template(Message::PrintPreviewTitle)));
    const TableView* table = ActiveTable();
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, table](QPrinter* p) {
        PrintPages(*p, table->State(), printElement_ ? table->SelectedElement() : 0, table->Layout());
    });
    preview.exec();
}

void WindowCommands::SaveTableWithDialog() {
    QStringList filters;
    for (std::size_t k = 0; k < FormatCaptions.size(); ++k)
        filters.append(FormatFilter(FormatCaptions[k], PictureFormatNames[k].extension));
    QString chosen = filters.front();
    QString path = QFileDialog::getSaveFileName(
        window_, ToQString(Template(Message::SaveTableTitle)),
        QDir(StartFolder()).filePath(ToQString(TableFileName()) + QStringLiteral(".png")),
        filters.join(QStringLiteral(";;")), &chosen, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    // A name without one of the formats' extensions takes the chosen format's.
    if (!FormatOfPath(path))
        path +=
            QLatin1Char('.') +
            QLatin1String(
                PictureFormatNames[static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(chosen)))]
                    .extension);
    if (MayReplace(path))
        SaveTable(path);
}

void WindowCommands::SaveHandoutWithDialog() {
    QString path = QFileDialog::getSaveFileName(
        window_, ToQString(Template(Message::SaveHandoutTitle)),
        QDir(StartFolder()).filePath(ToQString(Template(Message::HandoutFileName)) + QStringLiteral(".pdf")),
        FormatFilter(FormatCaptions.back(), PictureFormatNames.back().extension), nullptr,
        QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return;
    if (FormatOfPath(path) != PictureFormat::Pdf)
        path += QStringLiteral(".pdf");
    if (MayReplace(path))
        SaveHandout(path);
}

bool WindowCommands::MayReplace(const QString& path) {
    return saving_->MayReplace(path);
}

void WindowCommands::ShowMolarMass() {
    if (molarMass_ == nullptr) {
        molarMass_ = new MolarMassWindow(window_);
        connect(table_, &TableView::ElementPressed, molarMass_, [this](int n) {
            if (molarMass_->isVisible())
                molarMass_->AppendSymbol(n);
        });
    }
    molarMass_->show();
    molarMass_->raise();
    molarMass_->activateWindow();
}

void WindowCommands::ShowSolubilityTable() {
    if (solubility_ == nullptr) {
        solubility_ = new SolubilityWindow(window_);
        solubility_->SetPalette(table_->State().palette);
        solubility_->SetSelectedElement(table_->SelectedElement());
        connect(table_, &TableView::ElementPressed, solubility_, &SolubilityWindow::SetSelectedElement);
        connect(Action(Command::ContrastPalette), &QAction::toggled, solubility_, [this](bool contrast) {
            solubility_->SetPalette(contrast ? ColourPalette::Contrast : ColourPalette::Default);
        });
    }
    ShowReferenceWindow(solubility_);
}

void WindowCommands::ShowActivitySeries() {
    if (activity_ == nullptr)
        activity_ = new SeriesWindow(window_, Series::Activity);
    ShowReferenceWindow(activity_);
}

void WindowCommands::ShowElectronegativitySeries() {
    if (electronegativity_ == nullptr)
        electronegativity_ = new SeriesWindow(window_, Series::Electronegativity);
    ShowReferenceWindow(electronegativity_);
}

// Told in a message box that does not hold up the caller.
void WindowCommands::ReportFailure(const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, window_->windowTitle(), message, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ptable
