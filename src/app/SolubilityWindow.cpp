#include "app/SolubilityWindow.h"

#include "platform/QtConversions.h"
#include "reference/ReferenceText.h"
#include "reference/SolubilityGrid.h"
#include "text/Catalogue.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ptable {

namespace {

const SolubilityTable& Table() {
    return BuiltinSolubility();
}

// A header's item: the ion as the picture writes it, its name for a screen reader.
QTableWidgetItem* HeaderItem(const std::u16string& ion, const std::u16string& spoken) {
    auto* item = new QTableWidgetItem(ToQString(ion));
    item->setData(Qt::AccessibleTextRole, ToQString(spoken));
    item->setToolTip(ToQString(spoken));
    return item;
}

void ShowLook(QTableWidgetItem* item, CellLook look) {
    item->setBackground(ToQColor(look.fill));
    item->setForeground(ToQColor(look.text));
}

} // namespace

SolubilityWindow::SolubilityWindow(QWidget* parent)
    : ReferenceWindow(parent, ToQString(Template(Message::SolubilityWindowTitle)),
                      ToQString(Template(Message::SolubilityFileName)))
    , grid_(new QTableWidget(Table().RowCount(), Table().ColumnCount(), this))
    , cellLine_(new QLabel(this)) {
    auto* title = new QLabel(ToQString(SolubilityTitle()), this);
    Body()->addWidget(title);
    Body()->addWidget(grid_);
    Body()->addWidget(cellLine_);

    grid_->setAccessibleName(ToQString(SolubilityTitle()));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->horizontalHeader()->setHighlightSections(true);
    grid_->verticalHeader()->setHighlightSections(true);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultSectionSize(SolubilityCellWidth + 8);
    grid_->verticalHeader()->setDefaultSectionSize(SolubilityCellHeight + 2);
    for (int column = 0; column < Table().ColumnCount(); ++column)
        grid_->setHorizontalHeaderItem(
            column, HeaderItem(IonText(Table().anions[static_cast<std::size_t>(column)], false),
                               ColumnName(Table(), column)));
    for (int row = 0; row < Table().RowCount(); ++row) {
        grid_->setVerticalHeaderItem(
            row,
            HeaderItem(IonText(Table().cations[static_cast<std::size_t>(row)], true), RowName(Table(), row)));
        for (int column = 0; column < Table().ColumnCount(); ++column) {
            const GridCell cell{row, column};
            auto* item = new QTableWidgetItem(ToQString(KindOf(Table().At(row, column)).letter));
            item->setTextAlignment(Qt::AlignCenter);
            item->setData(Qt::AccessibleTextRole, ToQString(CellSentence(Table(), cell)));
            item->setToolTip(ToQString(CellSentence(Table(), cell)));
            grid_->setItem(row, column, item);
        }
    }
    ColourCells();
    grid_->resizeColumnToContents(Table().ColumnCount() - 1);
    // The grid shows every cell without scrolling.
    const int width = grid_->verticalHeader()->sizeHint().width() + grid_->horizontalHeader()->length() +
                      2 * grid_->frameWidth();
    const int height = grid_->horizontalHeader()->sizeHint().height() + grid_->verticalHeader()->length() +
                       2 * grid_->frameWidth();
    grid_->setFixedSize(width, height);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TakeCopyKey(grid_);

    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { ShowCurrentCell(); });
    grid_->setCurrentCell(0, 0);
    ShowCurrentCell();
    setFocusProxy(grid_);
}

GridCell SolubilityWindow::CurrentCell() const {
    return {std::max(0, grid_->currentRow()), std::max(0, grid_->currentColumn())};
}

void SolubilityWindow::ShowCurrentCell() {
    cellLine_->setText(ToQString(CellSpeech(Table(), CurrentCell())));
}

void SolubilityWindow::SetSelectedElement(int n) {
    selectedRow_ = Table().RowOfElement(n);
    selectedColumn_ = Table().ColumnOfElement(n);
    ColourCells();
}

void SolubilityWindow::PaletteChanged() {
    ColourCells();
}

// The cells in the palette's looks, the headers of the selected element's row and column in the
// highlight's.
void SolubilityWindow::ColourCells() {
    for (int row = 0; row < Table().RowCount(); ++row)
        for (int column = 0; column < Table().ColumnCount(); ++column)
            ShowLook(grid_->item(row, column), LookOfSolubility(Palette(), Table().At(row, column)));
    const CellLook plain{White, Black};
    for (int row = 0; row < Table().RowCount(); ++row)
        ShowLook(grid_->verticalHeaderItem(row), selectedRow_ == row ? HighlightLook(Palette()) : plain);
    for (int column = 0; column < Table().ColumnCount(); ++column)
        ShowLook(grid_->horizontalHeaderItem(column),
                 selectedColumn_ == column ? HighlightLook(Palette()) : plain);
}

int SolubilityWindow::PictureWidth() const {
    return SolubilityWidth(Table());
}

int SolubilityWindow::PictureHeight() const {
    return SolubilityHeight(Table());
}

std::function<void(Canvas&)> SolubilityWindow::Picture() const {
    // The built-in table lasts as long as the program.
    return [&table = Table(), palette = Palette(), row = selectedRow_,
            column = selectedColumn_](Canvas& canvas) {
        PaintSolubility(canvas, table, palette, {std::nullopt, std::nullopt, row, column});
    };
}

QString SolubilityWindow::Text() const {
    return LinesText(SolubilityLines(Table()));
}

} // namespace ptable
