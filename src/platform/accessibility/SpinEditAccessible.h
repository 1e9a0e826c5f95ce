#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QString>

class QLabel;

namespace ptable {

class SpinEdit;

// What a screen reader sees of a spin edit: one spin box with a value, a range and a step of 1,
// holding its text field and its two arrows.
class SpinEditAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinEditAccessible(SpinEdit* edit);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // Writes the value, rounded and limited to the range, as typing it would; a value that is no
    // finite number changes nothing.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    SpinEdit* Edit() const;
};

// Gives the edit and its text field the name a sighted user reads beside them, makes `label` the
// edit's label and tells assistive technology of every change of its value.
void NameSpinEdit(SpinEdit* edit, QLabel* label, const QString& name);

} // namespace ptable
