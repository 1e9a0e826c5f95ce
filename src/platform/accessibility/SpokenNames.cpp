#include "platform/accessibility/SpokenNames.h"

#include "data/SpokenForm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

namespace ptable {

namespace {

QString Spoken(const QString& text) {
    return QString::fromStdU16String(SpokenForm(text.toStdU16String()));
}

void NameWidget(QWidget* widget, const QString& text) {
    if (widget->accessibleName().isEmpty() && Spoken(text) != text)
        widget->setAccessibleName(Spoken(text));
}

} // namespace

void NameForSpeech(QWidget* root) {
    for (auto* button : root->findChildren<QAbstractButton*>())
        NameWidget(button, button->text());
    for (auto* box : root->findChildren<QGroupBox*>())
        NameWidget(box, box->title());
    for (auto* label : root->findChildren<QLabel*>())
        NameWidget(label, label->text());
    for (auto* list : root->findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* item = list->item(row);
            if (!item->data(Qt::AccessibleTextRole).isValid() && Spoken(item->text()) != item->text())
                item->setData(Qt::AccessibleTextRole, Spoken(item->text()));
        }
}

} // namespace ptable
