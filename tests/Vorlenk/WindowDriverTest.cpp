#include "support/WindowDriver.h"

#include "support/EventLoop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk::test {
namespace {

// A wheel the driver turns, its turns stamped apart as a flick reads them, leaves the driver's press and
// release a tap, and two of them a double tap, in that window and every later one: the process has one
// mouse for all its windows, and a wheel that moved its time on would leave later taps unanswered.
TEST(WindowDriverTest, TapsStayTapsAfterTheWheelTurns) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nWindow { id: root; width: 200; height: 200; visible: true\n"
                      "  property int taps: 0\n  property int doubleTaps: 0\n"
                      "  TapHandler { onTapped: root.taps += 1; onDoubleTapped: root.doubleTaps += 1 } }",
                      QUrl(QStringLiteral("qrc:/WindowDriverTest.qml")));
    const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }));

    const QPointF at(100, 100);
    for (const ulong timestamp : {1000ul, 5000ul, 60000ul})
        WindowDriver::wheel(window.get(), at, QPoint(0, -120), timestamp);

    WindowDriver::mouse(window.get(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    WindowDriver::mouse(window.get(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return window->property("taps").toInt() == 1; }));
    WindowDriver::mouse(window.get(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    WindowDriver::mouse(window.get(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    WindowDriver::mouse(window.get(), QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return window->property("doubleTaps").toInt() == 1; }));
    EXPECT_EQ(window->property("taps").toInt(), 2);
}

} // namespace
} // namespace vorlenk::test
