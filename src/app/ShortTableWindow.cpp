#include "app/ShortTableWindow.h"

#include "app/ProgramTitle.h"
#include "app/TableView.h"
#include "platform/QtConversions.h"
#include "platform/accessibility/ElementGridObserver.h"
#include "text/Catalogue.h"
#include "view/ShortTableGeometry.h"
#include "view/TableLayout.h"

namespace ptable {

// A window of its own that the main window owns: it closes with the main window.
ShortTableWindow::ShortTableWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window)
    , table_(new TableView(this, TableLayout::Short)) {
    // A window does not take its parent's font.
    setFont(mainWindow->font());
    setWindowTitle(ToQString(Text(Message::ToolWindowTitle, {ShortFormTitle(), ProgramTitle()})));
    table_->setGeometry(0, 0, ShortTableWidth, ShortTableHeight);
    table_->setAccessibleName(ToQString(ShortFormTitle()));
    ObserveElementGrid(table_);
    setFixedSize(ShortTableWidth, ShortTableHeight);
    setFocusProxy(table_);
}

void ShortTableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    table_->setFocus();
    emit Shown(true);
}

void ShortTableWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit Shown(false);
}

} // namespace ptable
