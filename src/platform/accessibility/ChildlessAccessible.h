#pragma once

#include <QAccessibleInterface>

namespace ptable {

// A part of a widget's accessible interface with no object and no children of its own, living in
// `parent` as long as it: a table's cells and texts.
class ChildlessAccessible : public QAccessibleInterface {
public:
    explicit ChildlessAccessible(QAccessibleInterface* parent)
        : parent_(parent) {}

    bool isValid() const override { return parent_->isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QAccessibleInterface* parent_;
};

} // namespace ptable
