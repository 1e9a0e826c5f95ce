#include "app/MainWindow.h"

#include "app/ChartView.h"
#include "app/HeadingLabel.h"
#include "app/MolarMassWindow.h"
#include "app/ProgramIcon.h"
#include "app/ProgramTitle.h"
#include "app/RememberedChoices.h"
#include "app/SeriesWindow.h"
#include "app/ShortTableWindow.h"
#include "app/SolubilityWindow.h"
#include "app/StructureWindow.h"
#include "app/TableView.h"
#include "app/WindowCommands.h"
#include "app/WindowFit.h"
#include "app/WindowLayout.h"
#include "app/WindowSave.h"
#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "data/TextHelpers.h"
#include "details/DetailSheet.h"
#include "details/IsotopeChart.h"
#include "platform/IdleSteps.h"
#include "platform/ImageCanvas.h"
#include "platform/QtConversions.h"
#include "platform/ScaledPicture.h"
#include "platform/SpinEdit.h"
#include "platform/TabbedListBox.h"
#include "platform/accessibility/AccessibilityWatch.h"
#include "platform/accessibility/AccessibleFactory.h"
#include "platform/accessibility/Announcer.h"
#include "platform/accessibility/CurrentItemOnFocus.h"
#include "platform/accessibility/ElementGridObserver.h"
#include "platform/accessibility/GroupLayer.h"
#include "platform/accessibility/MenuButtonAccessible.h"
#include "platform/accessibility/SpinEditAccessible.h"
#include "platform/accessibility/SpokenNames.h"
#include "platform/accessibility/qt64/AtSpiGuard.h"
#include "properties/DisplayRules.h"
#include "properties/PropertyTable.h"
#include "text/Catalogue.h"
#include "view/ControlCaptions.h"
#include "view/ProgramFont.h"
#include "view/SpokenTable.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ptable {

namespace {

// Selecting an element speaks the heading and this many of the sheet's lines.
constexpr std::size_t SpokenSheetLines = 2;

// How long after its first frame the window counts as idle: past the window manager's and the
// desktop's first round of events, and sooner than a user reaches for another property.
constexpr std::chrono::milliseconds IdleAfterFirstFrame{200};

namespace layout = window_layout;

constexpr QColor Grey(0xF0, 0xF0, 0xF0);

QWidget* Panel(QWidget* parent, QRect geometry, QColor colour) {
    auto* panel = new QWidget(parent);
    panel->setGeometry(geometry);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// A label sized to its text, on its parent's background.
QLabel* Caption(QWidget* parent, QPoint position, const QString& text, QColor colour) {
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(position);
    label->adjustSize();
    return label;
}

SpinEdit* NumberEdit(QWidget* parent, QRect geometry, SpinRange range) {
    auto* edit = new SpinEdit(parent);
    edit->setGeometry(geometry);
    edit->SetRange(range.minimum, range.maximum);
    edit->SetValue(range.initial);
    return edit;
}

// The chart's isotope lines as the sheet shows them, one after another.
QString IsotopeDescription(const DetailSheet& sheet) {
    QStringList spoken;
    for (std::size_t i = sheet.firstIsotopeLine; i < sheet.lines.size(); ++i)
        spoken.append(ToQString(SpokenForm(SpokenSheetLine(sheet.lines[i]))));
    return spoken.join(QStringLiteral(". "));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(ToQString(ProgramTitle()));
    setWindowIcon(ProgramIcon());
    setFixedSize(layout::ClientSize);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Grey);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    QFont font(ToQString(ProgramFontName));
    font.setPixelSize(WindowFontPixels);
    setFont(font);

    InstallAccessibleFactory();
    GuardAtSpiBridge();
    RetellFocusWhenAccessibilityComesOn();
    BuildLeftColumn();
    BuildRightColumn();
    NameForSpeech(this);

    OrderTabs();
    table_->setFocus();

    connect(propertyGroup_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Tab enters the property selector at its selected item; the arrows move within it.
        propertyGroup_->button(id)->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        if (checked)
            ResetDisplay();
    });
    connect(yearEdit_, &SpinEdit::Changed, this, &MainWindow::ApplySpinEdits);
    connect(temperatureEdit_, &SpinEdit::Changed, this, &MainWindow::ApplySpinEdits);
    for (SpinEdit* edit : {yearEdit_, temperatureEdit_}) {
        connect(edit, &SpinEdit::Stepped, this, [this, edit] { SayValue(edit); });
        connect(edit, &SpinEdit::Typed, this, [this, edit] { SayValue(edit); });
    }
    connect(filterList_, &QListWidget::itemChanged, this, &MainWindow::ApplyCheckList);
    connect(filterList_, &QListWidget::itemChanged, this, &MainWindow::NotifyTick);
    connect(table_, &TableView::ElementPressed, this, &MainWindow::SelectElement);
    ObserveElementGrid(table_);
    PaintPropertiesAheadWhenIdle();

    commands_ = new WindowCommands(this, table_, heading_, sheet_);
    commandButton_->setMenu(commands_->Menu());
    connect(commands_->Action(Command::ContrastPalette), &QAction::toggled, this,
            &MainWindow::UseContrastPalette);
    connect(commands_->Action(Command::AtomStructure), &QAction::triggered, this, &MainWindow::ShowStructure);
    for (const LanguageChoice& choice : LanguageChoices)
        connect(commands_->Action(choice.command), &QAction::triggered, this,
                [this, language = choice.language] {
                    if (language != InterfaceLanguage())
                        emit LanguageChosen(language);
                });

    shortTable_ = new ShortTableWindow(this);
    TableView* shortView = shortTable_->Table();
    shortView->SetState(state_);
    QAction* shortForm = commands_->Action(Command::ShortTable);
    // The same action closes the short form's window from inside it; its check mark follows the window.
    shortTable_->addAction(shortForm);
    commands_->AddTableWindow(shortView);
    connect(shortForm, &QAction::toggled, shortTable_, &QWidget::setVisible);
    connect(shortTable_, &ShortTableWindow::Shown, shortForm, &QAction::setChecked);
    connect(shortView, &TableView::ElementPressed, this, &MainWindow::SelectElement);

    // It opens on the screen that holds the pointer.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    FitToScreen(screen != nullptr ? screen : QGuiApplication::primaryScreen());
}

void MainWindow::FitToScreen(const QScreen* screen) {
    fittedFrame_ = FrameMargins();
    const WindowPlace place =
        FitWindow(screen->availableGeometry(), fittedFrame_, layout::ClientSize, layout::ShortestHeight,
                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (place.scrolls)
        ScrollContent();
    setFixedSize(place.clientSize);
    move(keptPlace_ && !place.scrolls ? *keptPlace_ : place.frameTopLeft);
}

void MainWindow::KeepPlace(QPoint frameTopLeft) {
    keptPlace_ = frameTopLeft;
    FitToScreen(screen());
}

// Tab goes round in screen order: the table, the chart and the sheet below it, then the right
// column from top to bottom.
std::vector<QWidget*> MainWindow::TabOrder() const {
    std::vector<QWidget*> tabOrder = {table_, chart_, sheet_, filterList_, yearEdit_};
    for (int i = 0; i < PropertyCount; ++i)
        tabOrder.push_back(propertyGroup_->button(i));
    tabOrder.push_back(temperatureEdit_);
    tabOrder.push_back(commandButton_);
    return tabOrder;
}

void MainWindow::OrderTabs() {
    const std::vector<QWidget*> tabOrder = TabOrder();
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void MainWindow::ScrollContent() {
    if (scrolled_ != nullptr)
        return;
    auto* content = new QWidget; // the scroll area takes it over
    content->setFixedSize(layout::ClientSize);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        const bool shown = !child->isHidden();
        child->setParent(content);
        child->setVisible(shown);
    }
    scrolled_ = new QScrollArea(this);
    scrolled_->setFrameShape(QFrame::NoFrame);
    scrolled_->setWidget(content);
    scrolled_->setGeometry(rect());
    scrolled_->show();
    ReachBottom();
    OrderTabs();
}

QMargins MainWindow::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// The left column: the table above the detail area of the selected element.
void MainWindow::BuildLeftColumn() {
    auto* left = new QWidget(this);
    left->setGeometry(layout::LeftColumn);
    reachingBottom_.push_back(left);

    table_ = new TableView(left);
    table_->SetState(state_);
    table_->setGeometry(layout::Table);

    auto* details = new QWidget(left);
    details->setGeometry(layout::DetailArea);
    reachingBottom_.push_back(details);

    // The heading shows the window's grey behind its text, as a label does under the desktop's
    // visual styles.
    heading_ = new QLabel(details);
    heading_->setGeometry(layout::Heading);
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MakeHeading(*heading_);

    QWidget* chartPanel = Panel(details, layout::ChartPanel, Qt::white);
    reachingBottom_.push_back(chartPanel);
    chart_ = new ChartView(chartPanel);
    chart_->setGeometry(layout::Chart);
    Caption(chartPanel, layout::ChartCaptionTopLine, ToQString(ChartCaptionTop()), Qt::black);
    Caption(chartPanel, layout::ChartCaptionBottomLine, ToQString(ChartCaptionBottom()), Qt::black);
    chart_->setAccessibleName(
        ToQString(SpokenForm(std::u16string(ChartCaptionTop()) + std::u16string(ChartCaptionBottom()))));

    sheet_ = new TabbedListBox(details);
    sheet_->setGeometry(layout::Sheet);
    sheet_->SetTabWidth(140);
    reachingBottom_.push_back(sheet_);
    sheet_->setAccessibleName(ToQString(Template(Message::SheetName)));
    TellCurrentItemOnFocus(sheet_);
    // The chart and the sheet hold nothing before the first selection: Tab passes them by.
    chart_->setFocusPolicy(Qt::NoFocus);
    sheet_->setFocusPolicy(Qt::NoFocus);
    announcer_ = new Announcer(details);
}

// The right column: a margin, the controls, a margin.
void MainWindow::BuildRightColumn() {
    auto* right = new QWidget(this);
    right->setGeometry(layout::RightColumn);
    auto* controls = new QWidget(right);
    controls->setGeometry(layout::Controls);
    reachingBottom_.insert(reachingBottom_.end(), {right, controls});

    auto* title = new QLabel(ToQString(ViewTitle()), controls);
    title->setGeometry(layout::ViewTitle);
    title->setAlignment(Qt::AlignCenter);

    filterList_ = new QListWidget(controls);
    filterList_->setGeometry(layout::FilterList);
    filterList_->setFrameShape(QFrame::NoFrame);
    filterList_->setUniformItemSizes(true);
    // Named by the heading shown above it.
    filterList_->setAccessibleName(title->text());
    TellCurrentItemOnFocus(filterList_);
    QPalette listPalette = filterList_->palette();
    listPalette.setColor(QPalette::Base, Grey);
    filterList_->setPalette(listPalette);
    for (const FilterItemRow& row : FilterItems) {
        auto* item = new QListWidgetItem(ToQString(row.caption), filterList_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The check list's rows are as high as the sheet's.
        item->setSizeHint({0, TabbedListBox::ItemHeight});
    }

    auto* yearPanel = new QWidget(controls);
    yearPanel->setGeometry(layout::YearPanel);
    QLabel* yearCaption = Caption(yearPanel, layout::YearCaption, ToQString(YearLabel()), HeadingNavy);
    yearEdit_ = NumberEdit(yearPanel, layout::YearEdit, YearRange);
    NameSpinEdit(yearEdit_, yearCaption, yearCaption->text());

    propertySelector_ = new QGroupBox(ToQString(PropertySelectorTitle()), controls);
    propertySelector_->setGeometry(layout::PropertySelector);
    propertyGroup_ = new QButtonGroup(propertySelector_);
    // On a clear layer, so that Orca says the title once, not on every step
    // (platform/accessibility/GroupLayer.h).
    QWidget* propertyRows = MakeGroupLayer(propertySelector_);
    for (int i = 0; i < PropertyCount; ++i) {
        auto* button =
            new QRadioButton(ToQString(PropertyTable[static_cast<std::size_t>(i)].caption), propertyRows);
        button->setGeometry(layout::PropertyRowLeft, layout::PropertyRowTop + i * layout::PropertyRowHeight,
                            layout::PropertyRowWidth, layout::PropertyRowHeight);
        // Read on reaching the item: the classes its legend will show.
        button->setAccessibleDescription(ToQString(SpokenLegendClasses(static_cast<Property>(i))));
        button->setChecked(i == 0);
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        propertyGroup_->addButton(button, i);
    }

    temperatureCaption_ =
        Caption(controls, layout::TemperatureCaption, ToQString(TemperatureLabel()), HeadingNavy);
    temperatureEdit_ = NumberEdit(controls, layout::TemperatureEdit, TemperatureRange);
    // The temperature stays within its range also while it is typed: below -273 °C there is no
    // physical state to show.
    static_assert(TemperatureRange.minimum <= 0 && TemperatureRange.maximum >= 0,
                  "every beginning of a temperature in the range is in it");
    temperatureEdit_->HoldWithinRange();
    degreeSign_ = Caption(controls, layout::DegreeSign, ToQString(DegreeSignLabel()), Qt::black);
    // Read as one capitalised phrase, in words: "Температура, градусы Цельсия".
    const QString temperatureName = temperatureCaption_->text();
    NameSpinEdit(temperatureEdit_, temperatureCaption_,
                 ToQString(SpokenForm((temperatureName.left(1).toUpper() + temperatureName.mid(1) +
                                       QStringLiteral(", ") + degreeSign_->text())
                                          .toStdU16String())));

    commandButton_ = new MenuButton(ToQString(CommandButtonCaption()), controls);
    commandButton_->setGeometry(layout::CommandButton);
}

QAbstractButton* MainWindow::PropertyButton(int index) const {
    return propertyGroup_->button(index);
}

// Showing the window (not restoring it from the task bar) resets the display before it first
// becomes visible.
void MainWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        ResetDisplay();
    QWidget::showEvent(event);
    FitToFrame();
}

// The columns, the detail area and the sheet reach down to the window's bottom edge, wherever the
// window's height was fitted to the screen.
void MainWindow::resizeEvent(QResizeEvent* event) {
    if (scrolled_ != nullptr)
        scrolled_->setGeometry(rect());
    else
        ReachBottom();
    QWidget::resizeEvent(event);
}

void MainWindow::ReachBottom() {
    QWidget* holder = scrolled_ != nullptr ? scrolled_->widget() : this;
    for (QWidget* w : reachingBottom_)
        w->resize(w->width(), holder->height() - w->mapTo(holder, QPoint()).y());
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitToFrame();
}

// The frame's size is known once the window is shown, and with some window managers only once
// they have framed it, which moves it: the window is fitted again for each frame it gets.
void MainWindow::FitToFrame() {
    if (isVisible() && FrameMargins() != fittedFrame_)
        FitToScreen(screen());
}

void MainWindow::ResetDisplay() {
    state_ = ChooseProperty(state_, static_cast<Property>(propertyGroup_->checkedId()));
    ShowTicksOfState();
    UpdateTemperatureControls();
    RepaintTable();
}

void MainWindow::ApplySpinEdits() {
    UpdateTemperatureControls();
    RepaintTable();
}

void MainWindow::ApplyCheckList() {
    FilterTicks ticks{};
    for (int i = 0; i < FilterItemCount; ++i)
        ticks[static_cast<std::size_t>(i)] = filterList_->item(i)->checkState() == Qt::Checked;
    state_ = ApplyFilterTicks(state_, ticks);
    RepaintTable();
}

void MainWindow::KeepChoicesIn(RememberedChoices& choices) {
    QAction* contrast = commands_->Action(Command::ContrastPalette);
    contrast->setChecked(choices.Palette() == ColourPalette::Contrast);
    // Only what the user does is written: `triggered`, not the `toggled` of the line above.
    connect(contrast, &QAction::triggered, this, [&choices](bool checked) {
        choices.RememberPalette(checked ? ColourPalette::Contrast : ColourPalette::Default);
    });
    connect(commands_->Action(Command::ForgetChoices), &QAction::triggered, this,
            [&choices] { choices.Forget(); });
}

bool MainWindow::Saving() const {
    const QList<WindowSave*> saves = findChildren<WindowSave*>();
    return std::any_of(saves.begin(), saves.end(), [](const WindowSave* save) { return save->Running(); });
}

namespace {

// The tool windows a snapshot keeps, each with the command that opens it.
constexpr std::array<Command, 6> ToolCommands = {Command::ShortTable,
                                                 Command::MolarMass,
                                                 Command::SolubilityTable,
                                                 Command::ActivitySeries,
                                                 Command::ElectronegativitySeries,
                                                 Command::AtomStructure};

bool Shown(const QWidget* window) {
    return window != nullptr && window->isVisible();
}

} // namespace

WindowSnapshot MainWindow::Snapshot() const {
    WindowSnapshot snapshot;
    snapshot.state = state_;
    snapshot.selectedElement = table_->SelectedElement();
    const std::array<const QWidget*, ToolCommands.size()> tools = {shortTable_,
                                                                   commands_->MolarMassTool(),
                                                                   commands_->SolubilityTableWindow(),
                                                                   commands_->SeriesWindowOf(true),
                                                                   commands_->SeriesWindowOf(false),
                                                                   structure_};
    for (std::size_t k = 0; k < tools.size(); ++k)
        if (Shown(tools[k]))
            snapshot.openTools.push_back(ToolCommands[k]);
    if (commands_->MolarMassTool() != nullptr)
        snapshot.formula = commands_->MolarMassTool()->FormulaEdit()->text();
    const std::vector<QWidget*> tabOrder = TabOrder();
    const auto focused = std::find(tabOrder.begin(), tabOrder.end(), focusWidget());
    if (focused != tabOrder.end())
        snapshot.focus = static_cast<int>(focused - tabOrder.begin());
    return snapshot;
}

// In the order a user would set it: the property first, since choosing it resets the ticks.
void MainWindow::Restore(const WindowSnapshot& snapshot) {
    commands_->Action(Command::ContrastPalette)
        ->setChecked(snapshot.state.palette == ColourPalette::Contrast);
    PropertyButton(static_cast<int>(snapshot.state.property))->setChecked(true);
    yearEdit_->SetValue(snapshot.state.historyYear);
    temperatureEdit_->SetValue(snapshot.state.temperature);
    {
        const QSignalBlocker quiet(filterList_);
        const FilterTicks ticks = TicksOf(snapshot.state);
        for (int i = 0; i < FilterItemCount; ++i)
            filterList_->item(i)->setCheckState(ticks[static_cast<std::size_t>(i)] ? Qt::Checked
                                                                                   : Qt::Unchecked);
    }
    ApplyCheckList();
    UpdateTemperatureControls();
    SelectElement(snapshot.selectedElement);
    for (const Command tool : snapshot.openTools)
        commands_->Action(tool)->trigger();
    if (commands_->MolarMassTool() != nullptr)
        commands_->MolarMassTool()->FormulaEdit()->setText(snapshot.formula);
    // The language was chosen here: the keys stay with this window.
    raise();
    activateWindow();
    const std::vector<QWidget*> tabOrder = TabOrder();
    if (snapshot.focus >= 0 && snapshot.focus < static_cast<int>(tabOrder.size()))
        tabOrder[static_cast<std::size_t>(snapshot.focus)]->setFocus();
}

void MainWindow::UseContrastPalette(bool contrast) {
    state_ = ChoosePalette(state_, contrast ? ColourPalette::Contrast : ColourPalette::Default);
    RepaintTable();
    SelectElement(table_->SelectedElement());
}

// The detail area is rewritten as a whole for the element; the table is not repainted.
void MainWindow::SelectElement(int n) {
    if (n < 1 || n > ElementCount)
        return;
    // One call gives the sheet and draws the chart, at the screen's density.
    std::optional<DetailSheet> described;
    const QImage chartPicture =
        PaintScaledPicture(ChartWidth, ChartHeight, chart_->devicePixelRatioF(),
                           [&](Canvas& canvas) { described = DescribeElement(n, canvas, state_.palette); });
    if (!described) { // no memory for the picture: the sheet is shown all the same
        ImageCanvas unused(ChartWidth, ChartHeight);
        described = DescribeElement(n, unused, state_.palette);
    }
    const DetailSheet& sheet = *described;

    heading_->setText(ToQString(sheet.heading));
    heading_->setAccessibleName(ToQString(SpokenForm(sheet.heading)));
    sheet_->SetLines(sheet.lines);
    chart_->setFocusPolicy(Qt::StrongFocus);
    sheet_->setFocusPolicy(Qt::StrongFocus);
    chart_->SetPicture(chartPicture);
    chart_->setAccessibleDescription(IsotopeDescription(sheet));
    table_->SetSelectedElement(n);
    shortTable_->Table()->SetSelectedElement(n);
    announcer_->Say(ToQString(SpokenSelection(sheet, SpokenSheetLines)));
    if (structure_ != nullptr)
        structure_->ShowElement(n);
}

void MainWindow::ShowStructure() {
    if (structure_ == nullptr)
        structure_ = new StructureWindow(this);
    structure_->ShowElement(table_->SelectedElement());
    structure_->show();
    structure_->raise();
    structure_->activateWindow();
}

// A screen reader says "checked" or "not checked" for the item ticked or unticked; history mode
// hides most of the table, so what the table then shows is said after it.
void MainWindow::NotifyTick(QListWidgetItem* item) {
    if (!QAccessible::isActive())
        return;
    Announcer::TellTicked(filterList_, filterList_->row(item));
    if (filterList_->row(item) == FilterItemIndex(FilterItem::History))
        announcer_->Say(ToQString(SpokenHistorySummary(state_)));
}

// A screen reader reads the focused text field, not the spin box's value: a stepped or typed value
// is said in full and, for a year in history mode, what the table now shows. One notice says both,
// since a screen reader reads a notice's text when it comes to it. A typed value beyond the range
// becomes its nearest end as the focus leaves: that end is what is said.
void MainWindow::SayValue(const SpinEdit* edit) {
    const int value = std::clamp(edit->Value(), edit->Minimum(), edit->Maximum());
    std::u16string spoken = IntToText(value);
    if (value != edit->Value())
        spoken =
            Text(value == edit->Maximum() ? Message::SpokenValueAtMaximum : Message::SpokenValueAtMinimum,
                 {spoken});
    if (edit == yearEdit_ && state_.historyMode)
        spoken += u". " + SpokenHistorySummary(TakeSpinValues(state_, value, temperatureEdit_->Value()));
    announcer_->Say(ToQString(SpokenForm(spoken)));
}

// Ticks set here are not clicks, so they must not run ApplyCheckList. History mode goes off with a
// reset, and so does its tick: a tick left on would look like history mode and turn it back on at
// the next click on any other item.
void MainWindow::ShowTicksOfState() {
    const QSignalBlocker quiet(filterList_);
    const FilterTicks ticks = TicksOf(state_);
    for (int i = 0; i < FilterItemCount; ++i)
        filterList_->item(i)->setCheckState(ticks[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

void MainWindow::UpdateTemperatureControls() {
    const bool visible = PropertyInfo(state_.property).source == ColourSource::PhysicalState;
    degreeSign_->setVisible(visible);
    temperatureCaption_->setVisible(visible);
    temperatureEdit_->setVisible(visible);
}

// The painter reads the year and the temperature from the display state, so they are taken from
// the spin edits first. repaint() paints at once, before the handler returns, so the table never
// shows a state the controls have left.
void MainWindow::RepaintTable() {
    state_ = TakeSpinValues(state_, yearEdit_->Value(), temperatureEdit_->Value());
    table_->SetState(state_);
    table_->repaint();
    // The short form's window, shown or not, keeps the same state, so that it opens up to date.
    shortTable_->Table()->SetState(state_);
}

// A step paints one property in the display state of that moment, at about the cost of its first
// choice (a few milliseconds at 2x); later choices of it copy the kept cells.
void MainWindow::PaintPropertiesAheadWhenIdle() {
    auto* ahead = new IdleSteps(this, PropertyCount, [this](int p) {
        if (static_cast<Property>(p) != state_.property)
            table_->PaintAhead(ChooseProperty(state_, static_cast<Property>(p)));
    });
    connect(table_, &TableView::FirstPictureShown, ahead, [ahead] { ahead->Start(IdleAfterFirstFrame); });
}

} // namespace ptable
