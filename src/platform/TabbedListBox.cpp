#include "platform/TabbedListBox.h"

#include "data/SpeechText.h"
#include "data/SpokenForm.h"
#include "platform/QtConversions.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace ptable {

namespace {

// Space between the left edge and the start of each line.
constexpr int TextMargin = 2;

// Paints each line on one row of fixed height with the list's tab stops.
class TabbedLineDelegate : public QStyledItemDelegate {
public:
    explicit TabbedLineDelegate(TabbedListBox* list)
        : QStyledItemDelegate(list)
        , list_(*list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->save();
        painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        if (const int tabStop = list_.TabStopPixels(); tabStop > 0)
            layout.setTabStopDistance(tabStop);
        painter->drawText(QRectF(option.rect).adjusted(TextMargin, 0, 0, 0), index.data().toString(), layout);
        painter->restore();
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = option.palette.color(selected ? QPalette::Highlight : QPalette::Base);
            list_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &list_);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), TabbedListBox::ItemHeight};
    }

private:
    const TabbedListBox& list_;
};

// A sheet's line, shown with a TAB before its value and read by a screen reader as
// "label: value", worked out only when one asks.
class TabbedLine : public QListWidgetItem {
public:
    TabbedLine(SheetLine line, QListWidget* list)
        : QListWidgetItem(ToQString(TabbedText(line)), list)
        , line_(std::move(line)) {}

    const SheetLine& Line() const { return line_; }

    QVariant data(int role) const override {
        // A line given its own spoken form keeps it.
        if (const QVariant own = QListWidgetItem::data(role); role != Qt::AccessibleTextRole || own.isValid())
            return own;
        return ToQString(SpokenForm(SpokenSheetLine(line_)));
    }

private:
    SheetLine line_;
};

} // namespace

TabbedListBox::TabbedListBox(QWidget* parent)
    : QListWidget(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new TabbedLineDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void TabbedListBox::SetTabWidth(int dialogUnits) {
    tabWidth_ = std::max(dialogUnits, 0);
    viewport()->update();
}

int TabbedListBox::TabStopPixels() const {
    // The window system's average character width is that of the 52 Latin letters, rounded; the
    // font's own average (QFontMetrics::averageCharWidth) counts every glyph and comes out a pixel
    // narrower, which would leave the longest label of the detail sheet almost touching its value.
    if (averageLetterWidth_ < 0 || font() != measuredFont_) {
        static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        averageLetterWidth_ = (fontMetrics().horizontalAdvance(letters) / 26 + 1) / 2;
        measuredFont_ = font();
    }
    return (tabWidth_ * averageLetterWidth_ + 2) / 4;
}

void TabbedListBox::SetLines(const std::vector<SheetLine>& lines) {
    QListWidget::clear();
    for (const SheetLine& line : lines)
        new TabbedLine(line, this); // the list owns its items
}

std::vector<SheetLine> TabbedListBox::SheetLines() const {
    std::vector<SheetLine> result;
    result.reserve(static_cast<std::size_t>(count()));
    for (int row = 0; row < count(); ++row)
        result.push_back(static_cast<const TabbedLine*>(item(row))->Line());
    return result;
}

} // namespace ptable
