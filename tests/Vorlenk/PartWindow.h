/*
 * Wraps a snippet of QML in an ApplicationWindow, shows it, and lets a test find its items and
 * drive them with mouse and key events. The constructor does the building, and a failure there is
 * reported to the test and leaves `window` null, so a test asserts ok() before it uses the other
 * members. Lookups go by objectName. The input methods send their events straight to the window
 * and then settle, so the event loop gets to run before the next check.
 */
#pragma once

#include "VorlenkUI/Design/ViewModules.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {

// A small window on the offscreen platform holding one family of the window's QML parts, loaded from
// the resources beside them, in the light or the dark appearance. Each picture goes to the build
// tree's "screens" folder.
class PartWindow {
public:
    // The palette the window and the C++ colour rules share.
    static QPalette palette(bool dark) {
        // One text colour serves WindowText, Text and ButtonText. The highlight pair and the
        // placeholder grey are equal in both appearances, so only the remaining roles tell light
        // from dark.
        QPalette p;
        const QColor window = dark ? QColor(0x1E, 0x1E, 0x20) : QColor(0xFF, 0xFF, 0xFF);
        const QColor text = dark ? QColor(0xEC, 0xEC, 0xEE) : QColor(0x1D, 0x1D, 0x1F);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, dark ? QColor(0x2A, 0x2A, 0x2D) : QColor(0xFF, 0xFF, 0xFF));
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, dark ? QColor(0x3A, 0x3A, 0x3D) : QColor(0xF2, 0xF2, 0xF4));
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::Highlight, QColor(0x2F, 0x7A, 0xE5));
        p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
        p.setColor(QPalette::PlaceholderText, dark ? QColor(0x8E, 0x8E, 0x93) : QColor(0x8E, 0x8E, 0x93));
        return p;
    }

    // `body` is the content of an ApplicationWindow of that size and may name any view (the harness
    // imports every feature's module); `properties` are set on the window before it is shown (declare
    // them in the body as `required property`).
    PartWindow(const QString& body, const QVariantMap& properties, bool dark, QSize size = {520, 360}) {
        // `body` is filled in last, so a "%1" inside it stays as written instead of being taken
        // for the width. `colors` is a required property: creation fails unless a value for it is
        // passed in.
        const QString source =
            QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                           "import Vorlenk.Account\nimport Vorlenk.Attachments\nimport "
                           "Vorlenk.Collections\nimport Vorlenk.Design\n"
                           "import Vorlenk.Drags\nimport Vorlenk.Forecast\nimport "
                           "Vorlenk.Interactions\nimport Vorlenk.ListChrome\n"
                           "import Vorlenk.ListMenus\nimport Vorlenk.LogbookReview\nimport "
                           "Vorlenk.Popovers\nimport Vorlenk.QuickFind\n"
                           "import Vorlenk.RepeatEditor\nimport Vorlenk.RowParts\nimport "
                           "Vorlenk.Settings\nimport Vorlenk.Shell\n"
                           "import Vorlenk.Sidebar\nimport Vorlenk.Tags\nimport Vorlenk.TaskEditor\nimport "
                           "Vorlenk.TaskList\n"
                           "import Vorlenk.TaskRow\nimport Vorlenk.Trash\n"
                           "ApplicationWindow {\n id: window\n width: %1\n height: %2\n visible: true\n"
                           " required property var colors\n"
                           " palette.window: colors.window\n palette.windowText: colors.windowText\n"
                           " palette.base: colors.base\n palette.text: colors.text\n"
                           " palette.button: colors.button\n palette.buttonText: colors.buttonText\n"
                           " palette.highlight: colors.highlight\n"
                           " palette.highlightedText: colors.highlightedText\n"
                           " palette.placeholderText: colors.placeholderText\n"
                           " color: palette.window\n%3\n}\n")
                .arg(size.width())
                .arg(size.height())
                .arg(body);
        // Runs before setData, which compiles the source and has to resolve the imports named in
        // it.
        ViewModules::prepare(engine);
        QQmlComponent component(&engine);
        // The address is the base for relative URLs in the body and the name shown in error
        // messages; the text itself comes from `source`.
        component.setData(source.toUtf8(), QUrl(QStringLiteral("qrc:/qt/qml/PartWindowHarness.qml")));
        QVariantMap initial = properties;
        const QPalette p = palette(dark);
        // The keys are the names the palette bindings above read. `colors` belongs to the harness:
        // an entry of that name in `properties` is replaced here.
        initial.insert(QStringLiteral("colors"),
                       QVariantMap{{QStringLiteral("window"), p.color(QPalette::Window)},
                                   {QStringLiteral("windowText"), p.color(QPalette::WindowText)},
                                   {QStringLiteral("base"), p.color(QPalette::Base)},
                                   {QStringLiteral("text"), p.color(QPalette::Text)},
                                   {QStringLiteral("button"), p.color(QPalette::Button)},
                                   {QStringLiteral("buttonText"), p.color(QPalette::ButtonText)},
                                   {QStringLiteral("highlight"), p.color(QPalette::Highlight)},
                                   {QStringLiteral("highlightedText"), p.color(QPalette::HighlightedText)},
                                   {QStringLiteral("placeholderText"), p.color(QPalette::PlaceholderText)}});
        // A body that does not compile says why, rather than failing inside the engine.
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        // Initial properties are in place before creation completes, which is what satisfies
        // `required property` declarations. The caller owns the object returned.
        QObject* root = component.createWithInitialProperties(initial);
        window.reset(qobject_cast<QQuickWindow*>(root));
        // Null when creation failed and also when the root is some other type than a window. In
        // the second case nothing owns the root yet, so it is deleted here.
        if (!window) {
            delete root;
            ADD_FAILURE() << component.errorString().toStdString();
            return;
        }
        waitUntil([&] { return window->isExposed(); });
        settle(50);
    }

    // Tells whether the window was created. A constructor can't return a failure, and the other
    // members use `window` without a null check.
    bool ok() const { return window != nullptr; }

    // Depth first, the item itself before its children. isVisible() takes the ancestors into
    // account, so an item inside a hidden parent is not returned. A hidden item of the right name
    // doesn't end the search. `item` must not be null.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    // The visible item of that name, in the window or in one of its popups.
    QQuickItem* item(const QString& name) {
        // Searches again on each poll, so an item made a little later is still found; null when
        // the wait runs out. Starting from the content item's parent, where there is one, also
        // takes in the content item's siblings.
        QQuickItem* found = nullptr;
        waitUntil([&] {
            found = find(window->contentItem()->parentItem() ? window->contentItem()->parentItem()
                                                             : window->contentItem(),
                         name);
            return found != nullptr;
        });
        return found;
    }
    // Follows QObject ownership rather than the visual tree, so it also reaches hidden items and
    // objects that are not items. It looks once, without waiting.
    QObject* object(const QString& name) { return window->findChild<QObject*>(name); }

    // `point` is in window coordinates. `buttons` is the state after the event: the left button
    // for a press, none for its release. sendEvent delivers before it returns, so the event can
    // live on the stack.
    void send(QEvent::Type type, const QPointF& point, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, window->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &event);
    }
    // Hits the centre: an item 40 by 12 is clicked at (20, 6) of its own coordinates. The move
    // comes first so that hover handling sees the pointer arrive before the press.
    void click(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        const QPointF point = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        move(point);
        send(QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
        settle(50);
    }
    // A missing item is reported here by name. ASSERT leaves only this function, so the calling
    // test carries on unless it checks for fatal failures.
    void click(const QString& name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        click(target);
    }
    // No button is held, so this is hovering and not dragging.
    void move(const QPointF& point) {
        send(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
        settle(20);
    }
    // The window passes keys on to the item with active focus. Text fields insert `text` and not
    // the key code, so typing a letter needs both; Escape or an arrow needs the key alone.
    void key(Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QGuiApplication::sendEvent(window.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QGuiApplication::sendEvent(window.get(), &release);
        settle(20);
    }

    // Saves the picture and checks that more than the background was drawn.
    void screen(const QString& name) {
        // Gives running transitions time to finish before the picture is taken.
        settle(120);
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + u'/' + name + QStringLiteral(".png")));
        // The top left pixel stands for the background. Every third pixel of every third row is
        // compared with it, at most 107 by 27 samples for an image of 320 by 80, and the search
        // stops at the first difference.
        const QRgb corner = image.pixel(0, 0);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 3)
            for (int x = 0; x < image.width() && !drawn; x += 3)
                drawn = image.pixel(x, y) != corner;
        EXPECT_TRUE(drawn) << name.toStdString();
    }

    // Declared before `window` so that it is destroyed after it: the QML objects need their engine
    // for as long as they live.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

} // namespace vorlenk::test
