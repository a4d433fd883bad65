#include "PartWindow.h"

#include <QQmlProperty>

namespace vorlenk::test {
namespace {

// A slot between two labels of a row layout: the part comes and goes with `active`, and the layout
// places it as if it were written there.
const QString body = QStringLiteral(R"(
    property bool shown: false
    property int made: 0
    property color partColor: "#2F7AE5"
    RowLayout {
        objectName: "row"
        x: 10; y: 10
        spacing: 6
        Text { objectName: "before"; text: "Before" }
        PartSlot {
            objectName: "slot"
            active: window.shown
            Rectangle {
                objectName: "part"
                implicitWidth: 40
                implicitHeight: 12
                color: window.partColor
                Component.onCompleted: window.made++
            }
        }
        Text { objectName: "after"; text: "After" }
    }
)");

QQuickItem* found(PartWindow& part, const QString& name) {
    return PartWindow::find(part.window->contentItem(), name);
}

TEST(PartSlotWindow, ThePartIsMadeWhileActiveInItsPlaceAndGoesWhenNot) {
    PartWindow part(body, {}, false, {320, 80});
    ASSERT_TRUE(part.ok());
    QQuickItem* row = part.item(QStringLiteral("row"));
    QQuickItem* before = part.item(QStringLiteral("before"));
    QQuickItem* after = part.item(QStringLiteral("after"));
    ASSERT_TRUE(row && before && after);
    const double restingAfter = before->x() + before->width() + 6;

    // Inactive: nothing made, and the slot takes no room of its own.
    EXPECT_EQ(found(part, QStringLiteral("part")), nullptr);
    EXPECT_DOUBLE_EQ(after->x(), restingAfter);

    const auto show = [&](bool shown) {
        QQmlProperty::write(part.window.get(), QStringLiteral("shown"), shown);
        settle(30);
    };
    show(true);
    QQuickItem* made = found(part, QStringLiteral("part"));
    ASSERT_NE(made, nullptr);
    // Beside the slot in the row, just after it, sized and placed by the row; it reads the ids of the
    // file it was written in.
    EXPECT_EQ(made->parentItem(), row);
    const QList<QQuickItem*> order = row->childItems();
    const auto* slot = part.window->findChild<QQuickItem*>(QStringLiteral("slot"));
    ASSERT_NE(slot, nullptr);
    EXPECT_FALSE(slot->isVisible());
    EXPECT_EQ(order.indexOf(slot), order.indexOf(before) + 1);
    EXPECT_EQ(order.indexOf(made), order.indexOf(slot) + 1);
    EXPECT_DOUBLE_EQ(made->x(), restingAfter);
    EXPECT_DOUBLE_EQ(made->width(), 40);
    EXPECT_DOUBLE_EQ(after->x(), made->x() + 40 + 6);
    EXPECT_EQ(QQmlProperty::read(made, QStringLiteral("color")).value<QColor>(), QColor(0x2F, 0x7A, 0xE5));

    // Inactive again: the part leaves the row and the row closes up; shown once more, a new one is made.
    show(false);
    EXPECT_EQ(found(part, QStringLiteral("part")), nullptr);
    EXPECT_DOUBLE_EQ(after->x(), restingAfter);
    show(true);
    EXPECT_NE(found(part, QStringLiteral("part")), nullptr);
    EXPECT_EQ(QQmlProperty::read(part.window.get(), QStringLiteral("made")).toInt(), 2);
    part.screen(QStringLiteral("part-slot-shown"));
}

} // namespace
} // namespace vorlenk::test
