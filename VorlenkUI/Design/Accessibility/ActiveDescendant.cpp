/*
 * Reports a list's active item by its child index, raising the event on the list rather than on
 * the item.
 */
#include "VorlenkUI/Design/Accessibility/ActiveDescendant.h"

#include <QAccessible>
#include <QQuickItem>

namespace vorlenk {

void ActiveDescendant::tell(QQuickItem* list, QQuickItem* item) {
    if (!list || !item || !QAccessible::isActive())
        return;
    QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* child = QAccessible::queryAccessibleInterface(item);
    // Stays -1 when either interface is missing, so that case and an item outside the list end at
    // the same check.
    const int index = owner && child ? owner->indexOfChild(child) : -1;
    if (index < 0)
        return;
    QAccessibleEvent event(list, QAccessible::ActiveDescendantChanged);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

} // namespace vorlenk

#include "moc_ActiveDescendant.cpp"
