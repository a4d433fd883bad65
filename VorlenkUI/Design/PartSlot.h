#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQmlComponent;

namespace vorlenk {

// Where a view's part stands that only some of its instances show: while active, the part (the
// component the slot holds) is made, beside the slot in the slot's parent and just after it in its
// parent's order, so a layout places and sizes it as if it were written there; while inactive it is
// gone. The slot itself is never shown, so a layout leaves it out. A part is made in the context its
// component was written in, and goes with its slot. It does for one part what a Repeater of a count of
// one or none does, without the item model a Repeater keeps: on rows made by the thousand, most of
// whose parts are absent, that model is most of a row's cost. Main thread only.
class PartSlot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQmlComponent* part READ part WRITE setPart NOTIFY partChanged)
    // The made part, while there is one.
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)
    Q_CLASSINFO("DefaultProperty", "part")

public:
    explicit PartSlot(QQuickItem* parent = nullptr);
    ~PartSlot() override;

    bool active() const { return active_; }
    void setActive(bool active);
    QQmlComponent* part() const { return part_; }
    void setPart(QQmlComponent* part);
    QQuickItem* item() const { return item_; }

signals:
    void activeChanged();
    void partChanged();
    void itemChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow();
    void release();

    bool active_ = false;
    QPointer<QQmlComponent> part_;
    QPointer<QQuickItem> item_;
};

} // namespace vorlenk
