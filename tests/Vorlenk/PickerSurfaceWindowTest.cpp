/*
 * Clicks controls in a small QML scene and checks where the picker surface opens, what closes it,
 * and whether the window's presentation store agrees. Clicks and keys go in through PartWindow;
 * the outcome is read back as scene rectangles, as click counters kept on the window, and as the
 * store's open flag. The store is handed to the window as a property, so both the popup and the
 * test can reach the same object. Opening and closing are polled with waitUntil, because they need
 * not be finished when the click returns.
 */
#include "PartWindow.h"
#include "VorlenkUI/Design/Picker/PickerSurfaceHost.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "support/Eventually.h"

#include <QKeyEvent>
#include <QPointF>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A window with a control that opens a picker surface below itself (inside a scrolling list), a second
// control beside it, and a control at the window's bottom edge whose surface must open above it. The
// surface holds the three control looks and a hairline.
const QString scene = QStringLiteral(R"(
 property int opened: 0
 property int otherClicks: 0
 Flickable {
     id: list
     objectName: "list"
     x: 20; y: 20; width: 300; height: 200
     contentHeight: 600
     Button {
         id: opener
         objectName: "opener"
         x: 10; y: 10
         text: "Open"
         onClicked: { window.opened++; surface.open() }
     }
 }
 Button {
     objectName: "other"
     x: 380; y: 30
     text: "Other"
     onClicked: window.otherClicks++
 }
 Button {
     id: low
     objectName: "low"
     x: 20; y: 320
     text: "Low"
     onClicked: lowSurface.open()
 }
 PickerSurface {
     id: surface
     objectName: "surface"
     anchorItem: opener
     padding: 8
     contentItem: Column {
         objectName: "surface-content"
         spacing: 6
         PickerSurfaceButton { objectName: "chip"; kind: PickerSurfaceInk.Chip; text: "Clear" }
         PickerSurfaceHairline { width: 160 }
         PickerSurfaceButton { objectName: "flat"; kind: PickerSurfaceInk.FlatRow; alignment: Qt.AlignLeft; text: "Flat row"; width: 160 }
         PickerSurfaceButton { objectName: "tile"; kind: PickerSurfaceInk.Tile; symbol: "calendar"; text: "Tile"; width: 160 }
     }
 }
 PickerSurface {
     id: lowSurface
     objectName: "low-surface"
     anchorItem: low
     contentItem: Item { implicitWidth: 120; implicitHeight: 80 }
 }
)");

class PickerSurfaceWindowTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use part
    // without checking that the scene loaded.
    void SetUp() override {
        part = std::make_unique<PartWindow>(scene, QVariantMap{}, true, QSize(520, 400));
        ASSERT_TRUE(part->ok());
        // The property holds a bare pointer to the fixture's store and takes no ownership. It has
        // to be set before a surface opens, since the tests expect that opening to show in the
        // store.
        part->window->setProperty(PickerSurfaceHost::presentationProperty,
                                  QVariant::fromValue<QObject*>(&presentation));
    }

    QObject* surface(const char* name = "surface") { return part->object(QString::fromLatin1(name)); }
    // The lookup is not checked for null, so the name must be the objectName of a surface in the
    // scene.
    bool isOpen(const char* name = "surface") { return surface(name)->property("visible").toBool(); }
    // The rectangle is in scene coordinates, so items with different parents can be compared. A
    // missing item gives an empty rectangle, which fails the comparison instead of crashing.
    QRectF rect(const QString& name) {
        QQuickItem* item = part->item(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    // The surface's frame: its background spans the whole popup.
    QRectF frame() {
        QQuickItem* background = nullptr;
        // The background is looked up again on each poll. If it does not turn up in time the
        // pointer stays null and the result is an empty rectangle, whose height of 0 keeps open()
        // waiting.
        waitUntil([&] { return (background = part->item(QStringLiteral("picker-surface"))) != nullptr; });
        return background
                   ? background->mapRectToScene(QRectF(0, 0, background->width(), background->height()))
                   : QRectF();
    }
    // The frame is only looked up once the popup is visible, because && stops at isOpen(). A
    // failed assertion here leaves this helper, not the test that called it.
    void open() {
        part->click(QStringLiteral("opener"));
        ASSERT_TRUE(waitUntil([&] { return isOpen() && frame().height() > 0; }));
    }

    // Declared before part so that it is destroyed after it: the window's property never points to
    // a store that is already gone.
    PresentationStore presentation;
    std::unique_ptr<PartWindow> part;
};

TEST_F(PickerSurfaceWindowTest, ItOpensSixPointsBelowItsControlAndRaisesTheWindowsPickerFlag) {
    open();
    const QRectF opener = rect(QStringLiteral("opener"));
    // Polled, since the popup can be visible before it has its final place. The half point of
    // tolerance allows for rounding.
    EXPECT_TRUE(waitUntil([&] { return qAbs(frame().top() - (opener.bottom() + 6)) < 0.5; }))
        << frame().top() << " " << opener.bottom();
    EXPECT_NEAR(frame().left(), opener.left(), 0.5);
    EXPECT_TRUE(presentation.pickerSurfaceOpen());
    part->screen(QStringLiteral("picker-surface-controls"));

    // A press inside is the surface's own.
    part->click(QStringLiteral("flat"));
    EXPECT_TRUE(isOpen());

    part->key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !isOpen(); }));
    EXPECT_FALSE(presentation.pickerSurfaceOpen());
}

TEST_F(PickerSurfaceWindowTest, APressOnItsControlEndsItWithoutOpeningItAgainAndElsewhereStillActs) {
    open();
    // Sets the baseline: with the count at 1 here, a count of 1 after the next press shows that
    // the press never reached the button as a click.
    ASSERT_EQ(part->window->property("opened").toInt(), 1);
    part->click(QStringLiteral("opener"));
    EXPECT_TRUE(waitUntil([&] { return !isOpen(); }));
    // Lets queued events run before looking a second time, so that a reopening that arrives just
    // after the closing is caught too.
    ASSERT_TRUE(postedEventsRun());
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(part->window->property("opened").toInt(), 1);

    open();
    part->click(QStringLiteral("other"));
    EXPECT_TRUE(waitUntil([&] { return !isOpen(); }));
    // The same press that closed the surface also clicked the other button, unlike a press on the
    // surface's own control.
    EXPECT_EQ(part->window->property("otherClicks").toInt(), 1);
    EXPECT_FALSE(presentation.pickerSurfaceOpen());
}

TEST_F(PickerSurfaceWindowTest, ScrollingTheListAroundItsControlOrResizingTheWindowEndsIt) {
    // The scroll moves the control 40 points up with its list; the resize goes from 520 x 400 to
    // 560 x 420 and leaves the scroll position alone.
    const struct {
        const char* what;
        std::function<void(PartWindow&)> act;
    } cases[] = {
        {"scroll", [](PartWindow& w) { w.object(QStringLiteral("list"))->setProperty("contentY", 40); }},
        {"resize", [](PartWindow& w) { w.window->resize(560, 420); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        c.act(*part);
        EXPECT_TRUE(waitUntil([&] { return !isOpen(); }));
        EXPECT_FALSE(presentation.pickerSurfaceOpen());
        // Scrolls back so that the next case finds the control where open() can click it.
        part->object(QStringLiteral("list"))->setProperty("contentY", 0);
    }
}

TEST_F(PickerSurfaceWindowTest, ItFollowsItsControlWhenTheControlMovesAndAPressThereStillEndsIt) {
    open();
    // The control moves 60 points within the list, from 10 to 70, while the list itself stays
    // unscrolled. This must move the surface along and not close it.
    part->item(QStringLiteral("opener"))->setY(70);
    const QRectF opener = rect(QStringLiteral("opener"));
    EXPECT_TRUE(waitUntil([&] { return qAbs(frame().top() - (opener.bottom() + 6)) < 0.5; }))
        << frame().top() << " " << opener.bottom();
    EXPECT_NEAR(frame().left(), opener.left(), 0.5);

    // The click lands at the control's new place, so the surface has to recognise its control
    // there and not where it stood on opening.
    part->click(QStringLiteral("opener"));
    EXPECT_TRUE(waitUntil([&] { return !isOpen(); }));
    EXPECT_EQ(part->window->property("opened").toInt(), 1);
}

TEST_F(PickerSurfaceWindowTest, ItOpensAboveAControlWithNoRoomBelow) {
    // There is no room below: the control's top at 320, the gap of 6 and the content's 80 already
    // make 406 in a window 400 high, before counting the control's own height.
    part->click(QStringLiteral("low"));
    ASSERT_TRUE(waitUntil([&] { return isOpen("low-surface"); }));
    const QRectF low = rect(QStringLiteral("low"));
    // The only surface shown is this one.
    EXPECT_TRUE(waitUntil([&] { return qAbs(frame().bottom() - (low.top() - 6)) < 0.5; }))
        << frame().bottom() << " " << low.top();
    EXPECT_NEAR(frame().left(), low.left(), 0.5);
}

} // namespace
} // namespace vorlenk::test
