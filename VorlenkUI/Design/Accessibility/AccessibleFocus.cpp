/*
 * Sends Qt's accessibility focus event for an item without moving the keyboard focus.
 */
#include "VorlenkUI/Design/Accessibility/AccessibleFocus.h"

#include <QAccessible>
#include <QQuickItem>

namespace vorlenk {

void AccessibleFocus::tell(QQuickItem* item) {
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace vorlenk

#include "moc_AccessibleFocus.cpp"
