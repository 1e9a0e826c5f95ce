#include "platform/accessibility/SpinEditAccessible.h"

#include "platform/SpinEdit.h"
#include "platform/accessibility/Announcer.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace ptable {

SpinEditAccessible::SpinEditAccessible(SpinEdit* edit)
    : QAccessibleWidget(edit, QAccessible::SpinBox) {}

SpinEdit* SpinEditAccessible::Edit() const {
    return static_cast<SpinEdit*>(widget());
}

void* SpinEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant SpinEditAccessible::currentValue() const {
    return Edit()->Value();
}

void SpinEditAccessible::setCurrentValue(const QVariant& value) {
    // AT-SPI sends a double: one beyond the range of int goes to the nearer bound, not through int.
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        return;
    const double limited =
        std::clamp(number, static_cast<double>(Edit()->Minimum()), static_cast<double>(Edit()->Maximum()));
    Edit()->SetValue(static_cast<int>(std::lround(limited)));
}

QVariant SpinEditAccessible::maximumValue() const {
    return Edit()->Maximum();
}

QVariant SpinEditAccessible::minimumValue() const {
    return Edit()->Minimum();
}

QVariant SpinEditAccessible::minimumStepSize() const {
    return 1;
}

void NameSpinEdit(SpinEdit* edit, QLabel* label, const QString& name) {
    edit->setAccessibleName(name);
    if (auto* field = edit->findChild<QLineEdit*>())
        field->setAccessibleName(name);
    // Qt reports a label whose buddy is a sibling widget as that widget's label.
    label->setBuddy(edit);
    QObject::connect(edit, &SpinEdit::Changed, edit, [edit] { Announcer::TellValue(edit, edit->Value()); });
}

} // namespace ptable
