#pragma once

#include "VorlenkUI/Shell/Menus/AppMenuPopup.h"
#include "support/EventLoop.h"
#include "support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace vorlenk::test {

// Drives the menu bar of a main window as a hand does: titles through the bar, entries inside the popup
// menu that is open, clicked at their place and keyed through the popup that holds the keyboard.
struct MenuBarDriver {
    static QQuickItem* bar(QQuickWindow* window) {
        return WindowDriver::find(window->contentItem(), QStringLiteral("menuBar"));
    }
    static AppMenuPopup* popup(QQuickWindow* window) {
        QQuickItem* found = bar(window);
        return found ? found->property("popup").value<AppMenuPopup*>() : nullptr;
    }
    // The index of the bar's open menu; -1 while none is.
    static int openIndex(QQuickWindow* window) {
        AppMenuPopup* menus = popup(window);
        return menus && menus->menu() && menus->menu()->isVisible() ? menus->openIndex() : -1;
    }
    // The bar's menu with that id, opened and laid out; none when there is no such menu.
    static QMenu* open(QQuickWindow* window, const QString& id) {
        AppMenuPopup* menus = popup(window);
        if (!menus || !waitUntil([&] { return bar(window)->property("count").toInt() > 0; }))
            return nullptr;
        const QVariantList all = menus->model()->menus();
        int index = -1;
        for (int i = 0; i < all.size(); ++i)
            if (all.at(i).toMap().value(QStringLiteral("id")).toString() == id)
                index = i;
        if (index < 0)
            return nullptr;
        QMetaObject::invokeMethod(bar(window), "openAt", Q_ARG(int, index), Q_ARG(bool, false));
        if (!waitUntil([&] { return openIndex(window) == index; }))
            return nullptr;
        return menus->menu();
    }
    // The entry with that id in the open menu or its submenus.
    static QAction* entry(QQuickWindow* window, const QString& id) {
        AppMenuPopup* menus = popup(window);
        if (!menus || !menus->menu())
            return nullptr;
        return menus->menu()->findChild<QAction*>(QStringLiteral("menu-item-") + id);
    }
    // Clicks the entry at its place in its menu.
    static bool choose(QQuickWindow* window, const QString& id) {
        QAction* action = entry(window, id);
        if (!action)
            return false;
        auto* menu = qobject_cast<QMenu*>(action->parent());
        if (!menu || !menu->isVisible())
            return false;
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        settle(50);
        return true;
    }
    // Opens the bar's menu with that id and clicks its entry once the entry is enabled, as a hand does.
    static void chooseFromMenu(QQuickWindow* window, const char* menu, const char* id) {
        ASSERT_NE(open(window, QLatin1String(menu)), nullptr) << menu;
        QAction* action = entry(window, QLatin1String(id));
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(waitUntil([&] { return action->isEnabled(); })) << id;
        ASSERT_TRUE(choose(window, QLatin1String(id))) << id;
    }
    // A key to the popup that holds the keyboard.
    static bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return false;
        QTest::keyClick(popup, key, modifiers);
        settle(50);
        return true;
    }
};

} // namespace vorlenk::test
