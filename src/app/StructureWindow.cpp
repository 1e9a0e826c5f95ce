#include "app/StructureWindow.h"

#include "app/ChartView.h"
#include "app/HeadingLabel.h"
#include "atom/StructureCaptions.h"
#include "atom/StructurePicture.h"
#include "atom/StructureSheet.h"
#include "data/ElementFacts.h"
#include "data/SpeechText.h"
#include "platform/QtConversions.h"
#include "platform/ScaledPicture.h"
#include "platform/TabbedListBox.h"
#include "text/Catalogue.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidgetItem>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ptable {

namespace {

// The list's width: the longest formula after its label's tab stop.
constexpr int LinesWidth = 460;
// The picture's area: the tallest picture of the outer levels without scrolling.
constexpr int PictureAreaHeight = 480;

} // namespace

StructureWindow::StructureWindow(QWidget* owner)
    : QWidget(owner, Qt::Window)
    , heading_(new QLabel(this))
    , lines_(new TabbedListBox(this))
    , allLevels_(new QCheckBox(ToQString(AllLevelsCaption()), this))
    , scroll_(new QScrollArea(this))
    , picture_(new ChartView(scroll_)) {
    setWindowTitle(ToQString(StructureTitle()));
    setFont(owner->font());
    MakeHeading(*heading_);

    lines_->SetTabWidth(100);
    lines_->setFixedWidth(LinesWidth);
    lines_->setAccessibleName(ToQString(StructureTitle()));
    picture_->setAccessibleName(ToQString(StructurePictureName()));
    scroll_->setWidget(picture_);
    scroll_->setWidgetResizable(false);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setMinimumHeight(PictureAreaHeight);

    auto* left = new QVBoxLayout;
    left->addWidget(heading_);
    left->addWidget(lines_, 1);
    left->addWidget(allLevels_);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(scroll_, 1);
    connect(allLevels_, &QCheckBox::toggled, this, &StructureWindow::Redraw);

    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    setTabOrder(lines_, allLevels_);
    setTabOrder(allLevels_, picture_);
    lines_->setFocus();
}

void StructureWindow::ShowElement(int n) {
    element_ = n >= 1 && n <= ElementCount ? n : 0;
    Redraw();
}

void StructureWindow::Redraw() {
    if (element_ == 0) {
        heading_->clear();
        lines_->SetLines({{std::u16string(NoElementChosen()), std::nullopt}});
        picture_->SetPicture({});
        picture_->resize(0, 0);
        return;
    }
    const ElementFacts& element = FactsOf(element_);
    const BoxLevels levels = allLevels_->isChecked() ? BoxLevels::All : BoxLevels::Outer;
    const AtomStructure atom = StructureOf(element);
    const StructureSheet sheet = BuildStructureSheet(element);
    const std::vector<std::u16string> spoken = SpokenStructure(element, BoxedSubshells(atom, levels));

    setWindowTitle(ToQString(Text(Message::ElementWindowTitle, {StructureTitle(), ShownName(element)})));
    heading_->setText(ToQString(sheet.heading).trimmed());
    heading_->setAccessibleName(ToQString(SpeechText(sheet.heading)));
    // The sheet's lines as they stand, then one line for each subshell of the boxes; a screen
    // reader is given each line as it is spoken.
    std::vector<SheetLine> lines = sheet.lines;
    for (std::size_t k = sheet.lines.size(); k < spoken.size(); ++k)
        lines.push_back({spoken[k], std::nullopt});
    lines_->SetLines(lines);
    for (int k = 0; k < lines_->count() && static_cast<std::size_t>(k) < spoken.size(); ++k)
        lines_->item(k)->setData(Qt::AccessibleTextRole, ToQString(spoken[static_cast<std::size_t>(k)]));
    // A screen reader starts at the first line when the list has the focus.
    lines_->setCurrentRow(0);

    const PictureSize size = StructurePictureSize(atom, levels);
    picture_->SetPicture(PaintScaledPicture(size.width, size.height, devicePixelRatioF(),
                                            [&](Canvas& canvas) { DrawStructure(canvas, element, levels); }));
    picture_->resize(size.width, size.height);
    scroll_->setMinimumWidth(size.width + 20);
}

} // namespace ptable
