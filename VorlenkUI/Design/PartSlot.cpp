#include "VorlenkUI/Design/PartSlot.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlInfo>
#include <utility>

namespace vorlenk {

PartSlot::PartSlot(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
}

PartSlot::~PartSlot() {
    delete item_.data();
}

void PartSlot::setActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    emit activeChanged();
    follow();
}

void PartSlot::setPart(QQmlComponent* part) {
    if (part == part_)
        return;
    release();
    part_ = part;
    emit partChanged();
    follow();
}

void PartSlot::componentComplete() {
    QQuickItem::componentComplete();
    follow();
}

void PartSlot::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged || !item_)
        return;
    item_->setParentItem(value.item);
    if (value.item)
        item_->stackAfter(this);
}

void PartSlot::follow() {
    if (!isComponentComplete())
        return;
    const bool wanted = active_ && part_ && parentItem();
    if (!wanted) {
        release();
        return;
    }
    if (item_)
        return;
    // A component bound to the file it was written in may be made in that file's context alone, and
    // that context is what every part reads.
    QObject* made = part_->beginCreate(part_->creationContext());
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        if (made) {
            part_->completeCreate();
            delete made;
        }
        qmlWarning(this) << "the part is not an item: " << part_->errorString();
        return;
    }
    item->setParent(this);
    item->setParentItem(parentItem());
    item->stackAfter(this);
    part_->completeCreate();
    item_ = item;
    emit itemChanged();
}

void PartSlot::release() {
    if (!item_)
        return;
    QQuickItem* item = std::exchange(item_, nullptr);
    item->setParentItem(nullptr);
    // Bindings and handlers of the part may be what is running now.
    item->deleteLater();
    emit itemChanged();
}

} // namespace vorlenk

#include "moc_PartSlot.cpp"
