#include "platform/accessibility/CurrentItemOnFocus.h"

#include "platform/accessibility/Announcer.h"

#include <QEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

namespace ptable {

namespace {

class FocusWatch : public QObject {
public:
    explicit FocusWatch(QListWidget* list)
        : QObject(list)
        , list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && event->type() == QEvent::FocusIn && list_->count() > 0) {
            if (list_->currentRow() < 0) {
                // Told once, below, with the item that was current before.
                const QSignalBlocker quiet(list_->selectionModel());
                list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
                list_->viewport()->update();
            }
            // After Qt's own event for the list, which the screen reader reads first.
            QTimer::singleShot(0, this, [this] { TellCurrentItem(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void TellCurrentItem() {
        if (list_->hasFocus() && list_->currentRow() >= 0)
            Announcer::TellFocus(list_, list_->currentRow());
    }

    QListWidget* list_;
};

} // namespace

void TellCurrentItemOnFocus(QListWidget* list) {
    list->installEventFilter(new FocusWatch(list)); // the list owns its watch
}

} // namespace ptable
