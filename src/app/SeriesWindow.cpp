#include "app/SeriesWindow.h"

#include "platform/QtConversions.h"
#include "reference/ReferencePainter.h"
#include "reference/ReferenceText.h"
#include "reference/SolubilityGrid.h"
#include "text/Catalogue.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace ptable {

QString SeriesWindowTitle(Series series) {
    return ToQString(Template(series == Series::Activity ? Message::ActivityWindowTitle
                                                         : Message::ElectronegativityWindowTitle));
}

SeriesWindow::SeriesWindow(QWidget* parent, Series series)
    : ReferenceWindow(parent, SeriesWindowTitle(series),
                      ToQString(Template(series == Series::Activity ? Message::ActivityFileName
                                                                    : Message::ElectronegativityFileName)))
    , series_(series)
    , members_(new QListWidget(this)) {
    const SeriesFacts& facts = FactsOf(series);
    Body()->addWidget(
        new QLabel(ToQString(facts.title) + QStringLiteral(": ") + ToQString(facts.valueName), this));
    Body()->addWidget(members_);
    auto* rule = new QLabel(ToQString(SeriesRule(series)), this);
    rule->setWordWrap(true);
    Body()->addWidget(rule);

    members_->setAccessibleName(ToQString(facts.title));
    members_->setAccessibleDescription(ToQString(SeriesRule(series)));
    members_->setFlow(QListView::LeftToRight);
    members_->setWrapping(false);
    members_->setUniformItemSizes(true);
    members_->setSelectionMode(QAbstractItemView::SingleSelection);
    const std::vector<SeriesMember>& list = BuiltinSeries(series);
    for (std::size_t k = 0; k < list.size(); ++k) {
        auto* item = new QListWidgetItem(ToQString(list[k].symbol + u"\n" + ShownValue(list[k])), members_);
        item->setTextAlignment(Qt::AlignCenter);
        item->setSizeHint(QSize(SeriesCellWidth + 6, SeriesCellHeight + 4));
        const QString spoken = ToQString(MemberSpeech(series, static_cast<int>(k)));
        item->setData(Qt::AccessibleTextRole, spoken);
        item->setToolTip(
            series == Series::Activity ? spoken + QStringLiteral(", ") + ToQString(list[k].couple) : spoken);
    }
    members_->setFixedSize(static_cast<int>(list.size()) * (SeriesCellWidth + 6) +
                               2 * members_->frameWidth() + 4,
                           SeriesCellHeight + 8 + 2 * members_->frameWidth());
    members_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    members_->setCurrentRow(0);
    TakeCopyKey(members_);
    setFocusProxy(members_);
}

int SeriesWindow::PictureWidth() const {
    return SeriesWidth(series_);
}

int SeriesWindow::PictureHeight() const {
    return SeriesHeight();
}

std::function<void(Canvas&)> SeriesWindow::Picture() const {
    return [series = series_](Canvas& canvas) { PaintSeries(canvas, series); };
}

QString SeriesWindow::Text() const {
    return LinesText(SeriesLines(series_));
}

} // namespace ptable
