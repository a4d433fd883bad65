#pragma once

#include "support/EventLoop.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <atomic>
#include <gtest/gtest.h>
#include <utility>

namespace vorlenk::test {

// Drives a window of Qt Quick views on the offscreen platform as a user's input would arrive: finds
// items by object name, sends presses, releases and keys through the window, and saves its picture.
// For the window tests only (header only: the support library itself has no Qt Quick).
struct WindowDriver {
    // The item of that name in `item`'s tree, itself included; none when there is none. A shown one comes
    // first: a list may still hold a row's former item, hidden, until it lets it go or uses it again.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        QQuickItem* hidden = nullptr;
        QQuickItem* shown = findShown(item, name, hidden);
        return shown ? shown : hidden;
    }
    static QQuickItem* findShown(QQuickItem* item, const QString& name, QQuickItem*& hidden) {
        if (!item)
            return nullptr;
        if (item->objectName() == name) {
            if (item->isVisible())
                return item;
            if (!hidden)
                hidden = item;
        }
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findShown(child, name, hidden))
                return found;
        return nullptr;
    }
    // The shown item of that name in `item`'s tree, itself included; none when there is none. A hidden
    // item hides its whole tree, so the walk goes no deeper.
    static QQuickItem* findVisible(QQuickItem* item, const QString& name) {
        if (!item || !item->isVisible())
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findVisible(child, name))
                return found;
        return nullptr;
    }
    // The list row of that name whose delegate index is `index`, in `item`'s tree; rows that share one
    // name (a picker's entries) are told apart by their index.
    static QQuickItem* findRow(QQuickItem* item, const QString& name, int index) {
        if (!item)
            return nullptr;
        if (item->objectName() == name && item->property("index").toInt() == index)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findRow(child, name, index))
                return found;
        return nullptr;
    }
    // The item of that name anywhere in the window's content, popups included, waited for.
    static QQuickItem* waitFor(QQuickWindow* window, const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = find(window->contentItem(), name)) != nullptr; });
        return found;
    }
    static QPointF centre(const QQuickItem* target) {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    }
    // Waits until the window has drawn a frame asked for now. Layout, polish and motion move on with the
    // window's frames, not with the clock: on a busy machine a frame can come long after a moment of
    // quiet, so "nothing moved for a while" says nothing until a frame came between.
    static bool nextFrame(QQuickWindow* window) {
        if (!window || !window->isExposed())
            return false;
        // The threaded render loop tells of a frame from its own thread.
        std::atomic<bool> drawn{false};
        const QMetaObject::Connection connection =
            QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
        window->update();
        const bool came = waitUntil([&] { return drawn.load(); });
        QObject::disconnect(connection);
        return came;
    }
    // Waits until the item stops moving, or is gone: a list may make a row's item anew meanwhile, so
    // prefer the form that looks the row up by name. At rest means in the same place across a frame.
    static void waitAtRest(const QQuickItem* target) {
        const QPointer<const QQuickItem> item(target);
        if (!item)
            return;
        QPointer<QQuickWindow> window(item->window());
        QPointF last = centre(item);
        waitUntil(
            [&] {
                settle(50);
                nextFrame(window);
                if (!item)
                    return true;
                const QPointF now = centre(item);
                return std::exchange(last, now) == now;
            },
            20000);
    }
    // The item of that name once it stops moving: a page just shown may still be laying out its rows,
    // and a list may make the row's item anew meanwhile, so it is looked up again at every step.
    static QQuickItem* waitAtRest(QQuickWindow* window, const QString& name) {
        QQuickItem* target = waitFor(window, name);
        if (!target)
            return nullptr;
        QPointF last = centre(target);
        waitUntil(
            [&] {
                settle(50);
                nextFrame(window);
                target = find(window->contentItem(), name);
                if (!target)
                    return false;
                const QPointF now = centre(target);
                return std::exchange(last, now) == now;
            },
            20000);
        return target;
    }
    // The visible line of the list row with that id once it stops moving: a long list may show it only
    // after a while.
    static QQuickItem* lineAtRest(QQuickWindow* window, const QString& rowId) {
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = findVisible(window->contentItem(), QStringLiteral("line-") + rowId);
            return found != nullptr;
        });
        if (found)
            waitAtRest(found);
        return found;
    }
    // A left press and release on the centre of that row's line, nothing run after them; false when the
    // list never showed the line.
    static bool pressLine(QQuickWindow* window, const QString& rowId) {
        QQuickItem* line = lineAtRest(window, rowId);
        if (!line)
            return false;
        const QPointF point = centre(line);
        mouse(window, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        mouse(window, QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::LeftButton);
        return true;
    }
    static void mouse(QQuickWindow* window, QEvent::Type type, const QPointF& point, Qt::MouseButtons buttons,
                      Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QMouseEvent event(type, point, window->mapToGlobal(point), button, buttons, modifiers);
        QGuiApplication::sendEvent(window, &event);
    }
    // A wheel's turn by `angleDelta` over the point, stamped `timestamp` (a flick the wheel starts reads how
    // far its turns come apart in time). It turns on a wheel of its own: Qt keeps one time for the mouse,
    // which only runs forward, and reads how long a button is held from it; a wheel stamped on the mouse
    // would leave every later unstamped press and release, in any window, a long press rather than a tap.
    static void wheel(QQuickWindow* window, const QPointF& point, QPoint angleDelta, ulong timestamp) {
        static QPointingDevice* const device =
            new QPointingDevice(QStringLiteral("window tests' wheel"), 1000, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic,
                                QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 1, 0,
                                QString(), QPointingDeviceUniqueId(), QCoreApplication::instance());
        QWheelEvent event(point, window->mapToGlobal(point), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, device);
        event.setTimestamp(timestamp);
        QGuiApplication::sendEvent(window, &event);
    }
    // A press and a release of `button` on the item's centre, then a short settle.
    static void click(QQuickWindow* window, const QQuickItem* target,
                      Qt::MouseButton button = Qt::LeftButton) {
        const QPointF point = centre(target);
        mouse(window, QEvent::MouseButtonPress, point, button, button);
        mouse(window, QEvent::MouseButtonRelease, point, Qt::NoButton, button);
        settle(50);
    }
    static void key(QQuickWindow* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QGuiApplication::sendEvent(window, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QGuiApplication::sendEvent(window, &release);
    }
    // The window's picture, saved as `folder`/`name`.png; null when it could not be grabbed, and then
    // nothing is saved. `saved` says whether the file was written.
    static QImage save(QQuickWindow* window, const QString& folder, const QString& name,
                       bool* saved = nullptr) {
        const QImage image = window->grabWindow();
        if (image.isNull())
            return image;
        QDir().mkpath(folder);
        const bool written = image.save(folder + u'/' + name + QStringLiteral(".png"));
        if (saved)
            *saved = written;
        return image;
    }
    // The dark desktop palette the window pictures are taken in.
    static QPalette darkPalette() {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x26, 0x26, 0x28));
        palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
        palette.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
        palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
        palette.setColor(QPalette::Button, QColor(0x33, 0x33, 0x36));
        palette.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
        palette.setColor(QPalette::Highlight, QColor(0x3B, 0x82, 0xF6));
        palette.setColor(QPalette::Mid, QColor(0x55, 0x55, 0x58));
        return palette;
    }
    // The window's picture, once it has settled for `settleMs`, as `name` in the build tree's screens folder.
    static void screen(QQuickWindow* window, const QString& name, int settleMs = 150) {
        settle(settleMs);
        bool saved = false;
        const QImage image = save(window, QStringLiteral(VORLENK_SCREENS_DIR), name, &saved);
        EXPECT_FALSE(image.isNull());
        EXPECT_GT(image.width(), 0);
        EXPECT_TRUE(saved);
    }
    // The window's pictures in the light and the dark palette, `name`-light and `name`-dark in the build
    // tree's screens folder; the default palette is put back after.
    static void screens(QQuickWindow* window, const QString& name) {
        for (const bool dark : {false, true}) {
            QGuiApplication::setPalette(dark ? darkPalette() : QPalette());
            screen(window, name + (dark ? QStringLiteral("-dark") : QStringLiteral("-light")));
        }
        QGuiApplication::setPalette(QPalette());
        settle(50);
    }
};

} // namespace vorlenk::test
