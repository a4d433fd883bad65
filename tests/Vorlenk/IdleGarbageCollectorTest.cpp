#include "VorlenkUI/Shell/Window/IdleGarbageCollector.h"

#include "support/EventLoop.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vorlenk {
namespace {

std::unique_ptr<QQuickWindow> makeWindow(QQmlEngine& engine) {
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nWindow { width: 120; height: 80; visible: true; Rectangle { anchors.fill: "
        "parent; color: \"white\" } }",
        QUrl(QStringLiteral("qrc:/IdleGarbageCollectorTest.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    EXPECT_NE(window, nullptr) << component.errorString().toStdString();
    return window;
}

constexpr std::chrono::milliseconds rest{60};

// A real window and engine: an object only the script engine owned is gone once the window has rested
// after a frame; no frame, no further collection; the next frame starts the wait again.
TEST(IdleGarbageCollector, CollectsOnceTheWindowHasRestedAfterAFrame) {
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = makeWindow(engine);
    ASSERT_NE(window, nullptr);
    IdleGarbageCollector collector(engine, *window, rest, std::chrono::milliseconds(0), 0);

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

// Changes one after another: a rest soon after a collection does not collect again, and the window
// still at rest when the gap is over collects then.
TEST(IdleGarbageCollector, ARestSoonAfterACollectionWaitsOutTheGap) {
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = makeWindow(engine);
    ASSERT_NE(window, nullptr);

    {
        IdleGarbageCollector collector(engine, *window, rest, std::chrono::hours(1), 0);
        window->update();
        ASSERT_TRUE(test::waitUntil([&] { return collector.collections() == 1; }));
        const int restsBefore = collector.rests();
        window->update();
        ASSERT_TRUE(test::waitUntil([&] { return collector.rests() > restsBefore; }));
        EXPECT_EQ(collector.collections(), 1);
    }
    {
        IdleGarbageCollector collector(engine, *window, rest, std::chrono::milliseconds(300), 0);
        window->update();
        ASSERT_TRUE(test::waitUntil([&] { return collector.collections() == 1; }));
        window->update();
        EXPECT_TRUE(test::waitUntil([&] { return collector.collections() == 2; }));
    }
}

// After the first collection a rest collects only once the process holds `growth` more than that
// collection left: rests with little new memory pass, and one after a block of that size was filled
// collects. What the owner lets go of at rest goes at every rest, collected or not.
TEST(IdleGarbageCollector, ARestCollectsAgainOnlyOnceTheProcessHoldsEnoughMore) {
    constexpr std::size_t growth = 48 * 1024 * 1024;
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = makeWindow(engine);
    ASSERT_NE(window, nullptr);
    IdleGarbageCollector collector(engine, *window, rest, std::chrono::milliseconds(0), growth);
    int released = 0;
    collector.atEveryRest([&] { ++released; });
    window->update();
    ASSERT_TRUE(test::waitUntil([&] { return collector.collections() == 1; }));

    for (int change = 0; change < 3; ++change) {
        const int restsBefore = collector.rests();
        window->update();
        ASSERT_TRUE(test::waitUntil([&] { return collector.rests() > restsBefore; }));
    }
    EXPECT_EQ(collector.collections(), 1);
    EXPECT_EQ(released, collector.rests());
    EXPECT_GE(released, 4);

    // Filled, so that its pages are the process's, and kept until the rest has been seen.
    const std::vector<char> block(2 * growth, 'x');
    const int restsBefore = collector.rests();
    window->update();
    ASSERT_TRUE(test::waitUntil([&] { return collector.rests() > restsBefore; }));
    EXPECT_EQ(collector.collections(), 2);
    EXPECT_EQ(block.back(), 'x');
}

} // namespace
} // namespace vorlenk
