#include "VorlenkUI/Shell/IdleGarbageCollector.h"

#include "support/EventLoop.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk {
namespace {

// A real window and engine: an object only the script engine owned is gone once the window has rested
// after a frame; no frame, no further collection; the next frame starts the wait again.
TEST(IdleGarbageCollector, CollectsOnceTheWindowHasRestedAfterAFrame) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nWindow { width: 120; height: 80; visible: true; Rectangle { anchors.fill: "
        "parent; color: \"white\" } }",
        QUrl(QStringLiteral("qrc:/IdleGarbageCollectorTest.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    IdleGarbageCollector collector(engine, *window, std::chrono::milliseconds(60));

    QPointer<QObject> orphan;
    {
        auto* object = new QObject;
        QJSEngine::setObjectOwnership(object, QJSEngine::JavaScriptOwnership);
        orphan = object;
        engine.newQObject(object);
    }
    window->update();
    ASSERT_TRUE(test::waitUntil([&] { return collector.collections() == 1; }));
    EXPECT_TRUE(test::waitUntil([&] { return orphan.isNull(); }));

    test::settle(200);
    EXPECT_EQ(collector.collections(), 1);

    window->update();
    EXPECT_TRUE(test::waitUntil([&] { return collector.collections() == 2; }));
}

} // namespace
} // namespace vorlenk
