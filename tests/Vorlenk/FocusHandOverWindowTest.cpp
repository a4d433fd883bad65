#include "PartWindow.h"
#include "VorlenkUI/Shell/Window/FocusHandOver.h"

#include <QQmlProperty>

namespace vorlenk::test {
namespace {

// The window's parts as the hand-over sees them: a sidebar field and two pages inside the content, one of
// them hidden, and a menu button outside it.
const QString body = QStringLiteral(R"(
    property bool firstShown: true
    FocusScope {
        id: content
        objectName: "content"
        width: 400; height: 300
        focus: true
        TextField { objectName: "sidebar-field"; x: 0; width: 120 }
        Item {
            objectName: "first-page"
            readonly property bool isKeptPage: true
            visible: window.firstShown
            x: 140; width: 200; height: 100
            TextField { objectName: "first-field"; width: 180 }
        }
        Item {
            objectName: "second-page"
            readonly property bool isKeptPage: true
            visible: !window.firstShown
            x: 140; y: 120; width: 200; height: 100
            TextField { objectName: "second-field"; width: 180 }
        }
    }
    Item {
        id: menus
        y: 320; width: 200; height: 30
        Button { objectName: "menu-title"; text: "File" }
    }
    Button { objectName: "dialog-button"; x: 260; y: 320; text: "OK" }
    FocusHandOver { objectName: "hand-over"; window: window; content: content; menus: menus }
)");

struct HandOverWindow {
    PartWindow part{body, {}, false, {420, 360}};
    FocusHandOver* handOver = part.window ? part.window->findChild<FocusHandOver*>() : nullptr;

    QQuickItem* item(const char* name) {
        return PartWindow::find(part.window->contentItem(), QString::fromUtf8(name));
    }
    void focus(const char* name) {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        target->forceActiveFocus();
        waitUntil([&] { return part.window->activeFocusItem() == target; });
    }
    void showFirst(bool shown) {
        QQmlProperty::write(part.window.get(), QStringLiteral("firstShown"), shown);
        waitUntil([&] { return item(shown ? "first-page" : "second-page") != nullptr; });
    }
};

TEST(FocusHandOverWindow, OnlyAPageHoldingTheKeyboardLetsTheNextPageTakeIt) {
    HandOverWindow w;
    ASSERT_TRUE(w.part.ok());
    ASSERT_NE(w.handOver, nullptr);

    w.focus("first-field");
    EXPECT_TRUE(w.handOver->focusInPage());
    // The page that hides drops the keyboard to the window's content: that says nothing of where it was.
    w.showFirst(false);
    EXPECT_TRUE(w.handOver->focusInPage());

    w.focus("sidebar-field");
    EXPECT_FALSE(w.handOver->focusInPage());
    w.showFirst(true);
    EXPECT_FALSE(w.handOver->focusInPage());

    // A control outside the pages that is not the window's own drop point ends it too.
    w.showFirst(false);
    w.focus("second-field");
    EXPECT_TRUE(w.handOver->focusInPage());
    w.focus("dialog-button");
    EXPECT_FALSE(w.handOver->focusInPage());
}

TEST(FocusHandOverWindow, MenusAtRestGiveTheKeyboardBackToTheContentUnlessSomethingElseTookIt) {
    HandOverWindow w;
    ASSERT_TRUE(w.part.ok());
    ASSERT_NE(w.handOver, nullptr);
    QQuickItem* field = w.item("first-field");
    ASSERT_NE(field, nullptr);

    // From a menu title back to the field that had the keyboard.
    w.focus("first-field");
    w.focus("menu-title");
    EXPECT_EQ(w.handOver->contentFocus(), field);
    w.handOver->menusRested();
    EXPECT_EQ(w.part.window->activeFocusItem(), field);

    // A dialog that took the keyboard keeps it.
    w.focus("dialog-button");
    w.handOver->menusRested();
    EXPECT_EQ(w.part.window->activeFocusItem(), w.item("dialog-button"));

    // The remembered field is hidden now: the content itself takes the keyboard, not the hidden field
    // it would hand it on to.
    w.focus("first-field");
    w.focus("menu-title");
    w.showFirst(false);
    w.handOver->menusRested();
    EXPECT_EQ(w.part.window->activeFocusItem(), w.item("content"));
}

} // namespace
} // namespace vorlenk::test
