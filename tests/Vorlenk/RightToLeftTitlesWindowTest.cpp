#include "VorlenkUI/QuickFind/QuickFindStore.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>

namespace vorlenk::test {
namespace {

// Titles written right to left in the real window, beside titles written left to right: the Inbox row
// "לקנות חלב" (buy milk), in the project "מטבח ישן" (old kitchen), and the fixture's "Call the bank".
class RightToLeftTitlesWindowTest : public MainWindowFixture {
public:
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<TaskItem> milk{"6b0f4c1e-0000-4000-8000-0000000000f1"};
    static inline const ID<Project> kitchenOld{"6b0f4c1e-0000-4000-8000-0000000000f2"};
    static inline const QString milkTitle =
        QStringLiteral("\u05DC\u05E7\u05E0\u05D5\u05EA \u05D7\u05DC\u05D1");
    static inline const QString kitchenName = QStringLiteral("\u05DE\u05D8\u05D1\u05D7 \u05D9\u05E9\u05DF");

    void SetUp() override {
        ShellFixture::SetUp();
        published([&] {
            TaskItem t = task(milk.rawValue.toUtf8().constData());
            t.title = milkTitle;
            t.isInInbox = true;
            t.order = LexoRank::fromRaw(QStringLiteral("0|zz"));
            put(t);
            Project p = project(kitchenOld.rawValue.toUtf8().constData());
            p.name = kitchenName;
            p.order = rank("0|c");
            put(p);
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    QQuickWindow* quick() { return window->window(); }
    // The window's root item: the popups' overlay lies below it too.
    QQuickItem* root() {
        QQuickItem* content = quick()->contentItem();
        return content->parentItem() ? content->parentItem() : content;
    }
    QQuickItem* shown(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = WindowDriver::findVisible(root(), name)) != nullptr; });
        if (found)
            WindowDriver::waitAtRest(found);
        return found;
    }
    // The shown text item under `item` that holds `text`.
    static QQuickItem* textOf(QQuickItem* item, const QString& text) {
        if (!item || !item->isVisible())
            return nullptr;
        if ((item->inherits("QQuickText") || item->inherits("QQuickTextInput")) &&
            item->property("text").toString() == text)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = textOf(child, text))
                return found;
        return nullptr;
    }
    // Where a text item draws its line, in the scene: its padding and alignment place the painted width.
    static QRectF painted(const QQuickItem* text) {
        const qreal left = text->property("leftPadding").toReal();
        const qreal right = text->property("rightPadding").toReal();
        const qreal width = text->property("contentWidth").toReal();
        const qreal room = text->width() - left - right;
        const int align = text->property("effectiveHorizontalAlignment").toInt();
        const qreal offset = align & Qt::AlignRight     ? room - width
                             : align & Qt::AlignHCenter ? (room - width) / 2
                                                        : 0;
        return text->mapRectToScene(QRectF(left + offset, 0, width, text->height()));
    }
    // Which half of the place the text is drawn in: each text here is shorter than half its place.
    static const char* side(const QQuickItem* text, const QQuickItem* place) {
        const QRectF drawn = painted(text);
        const QRectF box = place->mapRectToScene(QRectF(0, 0, place->width(), place->height()));
        if (drawn.left() >= box.center().x())
            return "right";
        if (drawn.right() <= box.center().x())
            return "left";
        return "across";
    }
};

// A title written right to left stands at the right end of its place wherever a title is shown: its
// row, the open editor's title, a Quick Find result and the sidebar's name of its project; one written
// left to right at the left end, as ever.
TEST_F(RightToLeftTitlesWindowTest, ARightToLeftTitleIsAlignedToItsOwnDirectionInEveryPlace) {
    QQuickItem* milkLine = shown(QStringLiteral("line-") + milk.rawValue.toString());
    QQuickItem* bankLine = shown(QStringLiteral("line-") + bank.rawValue.toString());
    ASSERT_NE(milkLine, nullptr);
    ASSERT_NE(bankLine, nullptr);
    QQuickItem* milkRow = WindowDriver::find(milkLine, QStringLiteral("task-title"));
    QQuickItem* bankRow = WindowDriver::find(bankLine, QStringLiteral("task-title"));
    ASSERT_NE(milkRow, nullptr);
    ASSERT_NE(bankRow, nullptr);
    EXPECT_STREQ(side(milkRow, milkLine), "right");
    EXPECT_STREQ(side(bankRow, bankLine), "left");

    QQuickItem* sidebarRow = shown(QStringLiteral("sidebar-project-") + kitchenOld.rawValue.toString());
    ASSERT_NE(sidebarRow, nullptr);
    QQuickItem* sidebarName = textOf(sidebarRow, kitchenName);
    ASSERT_NE(sidebarName, nullptr);
    EXPECT_STREQ(side(sidebarName, sidebarRow), "right");
    WindowDriver::screen(quick(), QStringLiteral("rtl-rows-and-sidebar"));

    QTest::mouseDClick(quick(), Qt::LeftButton, Qt::NoModifier, WindowDriver::centre(milkLine).toPoint());
    ASSERT_TRUE(waitUntil([&] { return stores->navigation().expandedTaskId() == milk; }));
    QQuickItem* editor = shown(QStringLiteral("task-editor"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->property("openness").toDouble() == 1; }));
    QQuickItem* field = WindowDriver::find(editor, QStringLiteral("task-title-field"));
    ASSERT_NE(field, nullptr);
    EXPECT_STREQ(side(field, editor), "right");
    WindowDriver::screen(quick(), QStringLiteral("rtl-editor"));
    QTest::keyClick(quick(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !stores->navigation().expandedTaskId().has_value(); }));

    QTest::keyClick(quick(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return stores->quickFind().isPresented(); }));
    stores->quickFind().setQuery(milkTitle.left(5));
    QQuickItem* result = shown(QStringLiteral("quick-find-row-task:") + milk.rawValue.toString());
    ASSERT_NE(result, nullptr);
    QQuickItem* resultTitle = textOf(result, milkTitle);
    ASSERT_NE(resultTitle, nullptr);
    EXPECT_STREQ(side(resultTitle, result), "right");
    WindowDriver::screen(quick(), QStringLiteral("rtl-quick-find"));
}

} // namespace
} // namespace vorlenk::test
