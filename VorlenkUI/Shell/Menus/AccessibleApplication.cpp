/*
 * Replaces the toolkit's accessible object for the application with one that also lists open
 * menus. children() builds the list afresh on each call, and count, index and lookup all read it,
 * so they agree as long as no window or menu opens or closes in between.
 */
#include "VorlenkUI/Shell/Menus/AccessibleApplication.h"

#include <QApplication>
#include <QMenu>

namespace vorlenk {
namespace {

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Qt also asks with the names of base classes; only the object's own class name is answered.
    if (object == qApp && object && className == QLatin1String(object->metaObject()->className()))
        return new AccessibleApplication;
    return nullptr;
}

} // namespace

void AccessibleApplication::install() {
    QAccessible::installFactory(factory);
}

QList<QAccessibleInterface*> AccessibleApplication::children() const {
    QList<QAccessibleInterface*> list;
    const int windows = QAccessibleApplication::childCount();
    for (int i = 0; i < windows; ++i)
        if (QAccessibleInterface* window = QAccessibleApplication::child(i))
            list << window;
    // A submenu's parent is the menu it opened from: only the menus that stand on their own are ours.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu || !menu->isVisible())
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu);
        if (face && face->parent() == this && !list.contains(face))
            list << face;
    }
    return list;
}

int AccessibleApplication::childCount() const {
    return int(children().size());
}

int AccessibleApplication::indexOfChild(const QAccessibleInterface* child) const {
    return int(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

QAccessibleInterface* AccessibleApplication::child(int index) const {
    // value() gives null for an index outside the list.
    return children().value(index);
}

} // namespace vorlenk
