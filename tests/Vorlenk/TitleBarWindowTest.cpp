/*
 * Drives the main window and the About panel through navigation, key presses and clicks, then
 * checks the store, the window title and the geometry of the visible items. A title bar test
 * changes the page through the navigation store, waits for the window title to follow, and only
 * then looks up items by object name and measures them. Writes to the store go through published,
 * whether they come from put, a key press or a click. Pictures are taken in both palettes, and the
 * palette is application-wide state, so it has to be put back before later checks compare colours
 * with it. The About panel test runs without the fixture and borrows only its static item search.
 */
#include "Vorlenk/PartWindow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Shell/AboutAndUpdates/AboutPanelModel.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/LogCapture.h"
#include "support/MainWindowFixture.h"
#include "support/WindowDriver.h"

#include <QKeyEvent>

namespace vorlenk::test {
namespace {

// The real main window on the offscreen platform over the fixture workspace, its toolbar's title bar
// shown for a list, a project and a tag, in the light and the dark appearance. Each picture goes to the
// build tree's "screens" folder.
class TitleBarWindowTest : public MainWindowFixture {
public:
    static inline const ID<Tag> errands{"6b0f4c1e-0000-4000-8000-000000000020"};
    // Read when the fixture object is built, which is before SetUp and once for each test, so it
    // holds the palette from before any test code changed it.
    QPalette before = QGuiApplication::palette();

    void SetUp() override {
        // Calls ShellFixture's SetUp by name, and this method then opens the window itself. That
        // order lets the tag be in the store before the window exists.
        ShellFixture::SetUp();
        Tag tag;
        tag.id = errands;
        tag.name = QStringLiteral("Errands");
        tag.colorStyleClass = QStringLiteral("tag_colour_3");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        published([&] { put(tag); });
        // A fatal failure inside a helper returns from the helper only. The macro carries it up,
        // so SetUp stops here too.
        ASSERT_NO_FATAL_FAILURE(openMainWindow(PageKeeping{true, 12, false}));
    }
    void TearDown() override {
        // The window goes first, so restoring the palette does not send a change through a window
        // that is about to be destroyed.
        window.reset();
        QGuiApplication::setPalette(before);
    }

    // Searches depth first, an item before its children, and returns the first visible match. An
    // item with the right name that is hidden is passed over, so null means "not on show" rather
    // than "not created". It looks once and does not wait.
    static QQuickItem* find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child, name))
                return found;
        return nullptr;
    }
    // Repeats the search until the item turns up, because pages may build their items after the
    // navigation call returns. Gives null when the wait runs out.
    QQuickItem* item(const QString& name) {
        QQuickItem* found = nullptr;
        waitUntil([&] { return (found = find(window->window()->contentItem(), name)) != nullptr; });
        return found;
    }
    // Item positions are relative to their parents. Mapping to the scene makes rectangles from
    // different branches of the tree comparable.
    QRectF sceneRect(QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Saves the current window once light and once dark: the name "today" gives
    // title-today-light.png and title-today-dark.png. A null grab returns before the palette is
    // put back below, and TearDown then restores it.
    void screen(const QString& name) {
        for (const bool dark : {false, true}) {
            QGuiApplication::setPalette(PartWindow::palette(dark));
            // Gives the window time to repaint in the new palette before it is grabbed.
            settle(150);
            const QImage image = window->window()->grabWindow();
            ASSERT_FALSE(image.isNull());
            const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
            QDir().mkpath(folder);
            EXPECT_TRUE(image.save(folder + QStringLiteral("/title-") + name + (dark ? "-dark" : "-light") +
                                   QStringLiteral(".png")));
        }
        QGuiApplication::setPalette(before);
    }
    // Sends a press and a release to the window, which passes them to the item with active focus.
    // Delivery is synchronous, so the events can live on the stack. Without focus on the intended
    // field the text goes elsewhere.
    void key(Qt::Key code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
        QGuiApplication::sendEvent(window->window(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
        QGuiApplication::sendEvent(window->window(), &release);
        settle(20);
    }
    // The title bar sits in the toolbar after the history buttons, its mark before its title, and
    // nothing of it overlaps.
    void expectLaidOut(bool editable) {
        // Lets the layout come to rest, since the checks below compare exact positions.
        settle(100);
        QQuickItem* bar = item(QStringLiteral("view-title"));
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_NE(bar, nullptr);
        QQuickItem* mark = item(QStringLiteral("view-title-mark"));
        ASSERT_NE(mark, nullptr);
        // Project pages show an editable field and the others plain text, so the caller says which
        // of the two to measure.
        QQuickItem* title =
            item(editable ? QStringLiteral("project-name-field") : QStringLiteral("view-title-text"));
        ASSERT_NE(title, nullptr);
        QQuickItem* forward = item(QStringLiteral("history-goForward"));
        ASSERT_NE(forward, nullptr);
        EXPECT_EQ(mark->width(), 24);
        EXPECT_EQ(mark->height(), 24);
        // Half a pixel of slack absorbs fractional layout positions.
        EXPECT_LE(sceneRect(forward).right(), sceneRect(bar).left() + 0.5);
        // Demands a gap of 8 between mark and title, less the half pixel: a mark ending at 124
        // needs the title to start at 131.5 or later.
        EXPECT_LE(sceneRect(mark).right() + 8, sceneRect(title).left() + 0.5);
        // Needed beside the next check, which an empty title of implicit width 0 would pass with
        // no width at all.
        EXPECT_GT(title->width(), 0);
        // The whole title shows: nothing is cut off while there is room.
        EXPECT_GE(title->width(), std::ceil(title->implicitWidth()))
            << title->width() << " of " << title->implicitWidth();
        EXPECT_TRUE(sceneRect(bar).contains(sceneRect(title).center()));
        EXPECT_NEAR(sceneRect(mark).center().y(), sceneRect(title).center().y(), 2);
    }
};

// Walks one window through list, project, tag and forecast pages, so each title bar is also
// checked after a change from a different kind of page.
TEST_F(TitleBarWindowTest, TodayAProjectAndATagShowTheirTitleBars) {
    stores->navigation().select(SidebarItem::list(GtdList::today));
    // The window title is the sign that the page has changed. Measuring earlier could pick up the
    // previous page's items.
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Today \u2014 Vorlenk"); }));
    expectLaidOut(false);
    EXPECT_EQ(item(QStringLiteral("view-title-text"))->property("text").toString(), QStringLiteral("Today"));
    EXPECT_FALSE(item(QStringLiteral("view-title-mark"))->property("ring").toBool());
    screen(QStringLiteral("today"));

    stores->navigation().select(SidebarItem::project(garden));
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Garden \u2014 Vorlenk"); }));
    expectLaidOut(true);
    EXPECT_TRUE(item(QStringLiteral("view-title-mark"))->property("ring").toBool());
    QQuickItem* field = item(QStringLiteral("project-name-field"));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Garden"));
    screen(QStringLiteral("project"));

    // Renaming in place: the field takes the keyboard, Return saves the trimmed name.
    field->forceActiveFocus();
    // Selects "Garden" so that the first typed letter replaces it. The call goes by method name
    // because the field is held as a plain QQuickItem.
    QMetaObject::invokeMethod(field, "selectAll");
    // Qt's codes for Latin letters equal their upper-case characters, so "e" is sent as Key_E with
    // the text "e". The trailing space is typed on purpose, to show that saving trims it.
    for (const QChar c : QStringLiteral("Vegetables "))
        key(c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode()), QString(c));
    screen(QStringLiteral("project-renaming"));
    // Return is what writes the name to the store, so it runs inside published, and the row is
    // read straight afterwards.
    published([&] { key(Qt::Key_Return); });
    EXPECT_EQ(store.project(garden)->name, QStringLiteral("Vegetables"));
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Vegetables \u2014 Vorlenk"); }));
    // Looks the field up again rather than using the earlier pointer, so the check covers the item
    // on show after the rename.
    EXPECT_EQ(item(QStringLiteral("project-name-field"))->property("text").toString(),
              QStringLiteral("Vegetables"));

    stores->navigation().select(SidebarItem::tag(errands));
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Errands \u2014 Vorlenk"); }));
    expectLaidOut(false);
    // A tag page is not tinted: its mark is drawn in the secondary ink.
    EXPECT_FALSE(window->model().titleBar().tinted());
    // Compares through rgb(), which ignores alpha: an ink that is the text colour at lower opacity
    // still matches.
    EXPECT_EQ(item(QStringLiteral("view-title-mark"))->property("ink").value<QColor>().rgb(),
              QGuiApplication::palette().color(QPalette::WindowText).rgb());
    screen(QStringLiteral("tag"));

    stores->navigation().show(AppView::forecast);
    ASSERT_TRUE(waitUntil(
        [&] { return window->window()->title() == QStringLiteral("Next 14 Days \u2014 Vorlenk"); }));
    expectLaidOut(false);
    screen(QStringLiteral("forecast"));
}

// Today's title offers the Today slot menu by its button and by a secondary click; a plan chosen there
// takes the slot and its page keeps the menu; Inbox offers none.
TEST_F(TitleBarWindowTest, TodaysTitleOffersTheSlotMenuThatPutsAPlanInTheSlot) {
    published([&] {
        Plan plan;
        // The id is also the tail of the menu entry's object name, today-slot-plan-weekend, which
        // the test looks for below.
        plan.id = ID<Plan>("weekend");
        plan.name = QStringLiteral("Weekend");
        plan.sortOrder = 1;
        plan.createdAt = plan.updatedAt = at(2024, 1, 1);
        put(plan);
    });
    stores->navigation().select(SidebarItem::list(GtdList::inbox));
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Inbox \u2014 Vorlenk"); }));
    // Absence cannot be waited for, so one frame is drawn first and the search below then looks
    // just once.
    ASSERT_TRUE(WindowDriver::nextFrame(window->window()));
    EXPECT_EQ(find(window->window()->contentItem(), QStringLiteral("view-title-slot-menu")), nullptr);
    // The button is made the first time a page offers the menu.
    EXPECT_EQ(window->window()->findChild<QQuickItem*>(QStringLiteral("view-title-slot-menu")), nullptr);

    stores->navigation().select(SidebarItem::list(GtdList::today));
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Today \u2014 Vorlenk"); }));
    QQuickItem* button = item(QStringLiteral("view-title-slot-menu"));
    ASSERT_NE(button, nullptr);
    WindowDriver::click(window->window(), button);
    QQuickItem* weekend = nullptr;
    // Starts one level above the content item when it has a parent, so that entries shown beside
    // the page content are found as well as those within it.
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* root = window->window()->contentItem()->parentItem();
        return (weekend = find(root ? root : window->window()->contentItem(),
                               QStringLiteral("today-slot-plan-weekend"))) != nullptr;
    }));
    screen(QStringLiteral("today-slot-menu"));
    // The entry must have stopped moving, or a click aimed at its position could miss it.
    WindowDriver::waitAtRest(weekend);
    published([&] { WindowDriver::click(window->window(), weekend); });
    EXPECT_TRUE(store.plan(ID<Plan>("weekend"))->isActive);
    ASSERT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Weekend \u2014 Vorlenk"); }));
    EXPECT_NE(item(QStringLiteral("view-title-slot-menu")), nullptr) << "a plan's page keeps the menu";

    // A secondary click on the title opens the same menu, now with the plan's own commands.
    QQuickItem* title = item(QStringLiteral("view-title-text"));
    ASSERT_NE(title, nullptr);
    WindowDriver::click(window->window(), title, Qt::RightButton);
    QQuickItem* today = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* root = window->window()->contentItem()->parentItem();
        // This entry hands the slot back to Today, which leaves the plan inactive and brings the
        // old title back.
        return (today = find(root ? root : window->window()->contentItem(),
                             QStringLiteral("today-slot-today"))) != nullptr;
    }));
    WindowDriver::waitAtRest(today);
    published([&] { WindowDriver::click(window->window(), today); });
    EXPECT_FALSE(store.plan(ID<Plan>("weekend"))->isActive);
    EXPECT_TRUE(
        waitUntil([&] { return window->window()->title() == QStringLiteral("Today \u2014 Vorlenk"); }));
}

// Each heading shows whole however long the title before it was, on list, project and view pages, and
// the title bar lays itself out once per change: no polish loop.
TEST_F(TitleBarWindowTest, AHeadingIsNeverCutToThePreviousTitlesWidth) {
    // Copies the stored row and changes only its name, so the project keeps its id and other
    // values and simply gets a much longer title.
    published([&] {
        Project renamed = *store.project(kitchen);
        renamed.name = QStringLiteral("Kitchen renovation");
        put(renamed);
    });
    // Created before the first step, so it captures what is logged during every page change and
    // during the pictures.
    const LogCapture log;
    // The order matters: short titles come before long ones both across kinds, "Inbox" to "Kitchen
    // renovation", and within the editable field, "Garden" to "Kitchen renovation". A width kept
    // from the previous title would show as a cut heading.
    const struct {
        std::function<void()> show;
        const char* title;
        bool editable;
    } steps[] = {
        {[&] { stores->navigation().select(SidebarItem::list(GtdList::inbox)); }, "Inbox", false},
        {[&] { stores->navigation().select(SidebarItem::project(kitchen)); }, "Kitchen renovation", true},
        {[&] { stores->navigation().show(AppView::logbook); }, "Logbook", false},
        // Back from the Logbook to a list, as the view switcher and the sidebar take a person there.
        {[&] {
             stores->navigation().show(AppView::lists);
             stores->navigation().select(SidebarItem::list(GtdList::upcoming));
         },
         "Upcoming", false},
        {[&] { stores->navigation().select(SidebarItem::list(GtdList::today)); }, "Today", false},
        {[&] { stores->navigation().select(SidebarItem::project(garden)); }, "Garden", true},
        {[&] { stores->navigation().select(SidebarItem::project(kitchen)); }, "Kitchen renovation", true},
    };
    for (const auto& step : steps) {
        // Adds the step's title to any failure message, as the same checks run for every row of
        // the table.
        SCOPED_TRACE(step.title);
        step.show();
        ASSERT_TRUE(waitUntil([&] {
            return window->window()->title() == QLatin1String(step.title) + QStringLiteral(" \u2014 Vorlenk");
        }));
        settle(100);
        if (step.editable) {
            QQuickItem* field = item(QStringLiteral("project-name-field"));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->property("text").toString(), QLatin1String(step.title));
            // The field is as wide as its text, so it shows from the first letter.
            EXPECT_GE(field->width() + 0.5, field->property("contentWidth").toReal() +
                                                field->property("leftPadding").toReal() +
                                                field->property("rightPadding").toReal());
        } else {
            QQuickItem* title = item(QStringLiteral("view-title-text"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->property("text").toString(), QLatin1String(step.title));
            // True when the text has been elided, which a width check alone might not reveal.
            EXPECT_FALSE(title->property("truncated").toBool()) << title->width();
        }
        expectLaidOut(step.editable);
    }
    screen(QStringLiteral("long-project"));
    // Comparing with an empty list, rather than checking a count, makes a failure print the
    // offending messages.
    EXPECT_EQ(log.captured().filter(QStringLiteral("polish"), Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(log.containing(QStringLiteral("WindowTitleBar.qml")), QStringList());
}

// Shows the same panel twice, once in each palette. The bundle version and the commit from the map
// end up in brackets after the version number, as in "0.1.0 (42, 3f2a9c1)".
TEST(AboutPanelWindow, ThePanelShowsTheNameAndVersionLine) {
    QVariantMap info{{QStringLiteral("CFBundleVersion"), QStringLiteral("42")},
                     {QStringLiteral("VorlenkBuildCommit"), QStringLiteral("3f2a9c1")}};
    AboutPanelModel panel(QStringLiteral("0.1.0"), BuildInfo::fromInfo(info));
    const QPalette before = QGuiApplication::palette();
    for (const bool dark : {false, true}) {
        QGuiApplication::setPalette(PartWindow::palette(dark));
        panel.show();
        QQuickWindow* window = panel.window();
        ASSERT_NE(window, nullptr);
        // A window has to be exposed before its items are looked up and its picture is taken.
        ASSERT_TRUE(waitUntil([&] { return window->isExposed(); }));
        EXPECT_EQ(window->title(), QStringLiteral("About Vorlenk"));
        // Searches once without waiting, and only finds labels that are visible.
        const auto label = [&](const char* name) {
            return TitleBarWindowTest::find(window->contentItem(), QString::fromLatin1(name));
        };
        ASSERT_NE(label("about-name"), nullptr);
        ASSERT_NE(label("about-version"), nullptr);
        EXPECT_EQ(label("about-name")->property("text").toString(), QStringLiteral("Vorlenk"));
        EXPECT_EQ(label("about-version")->property("text").toString(),
                  QStringLiteral("Version 0.1.0 (42, 3f2a9c1)"));
        // The name stands above the version line, both inside the panel.
        const QRectF name =
            label("about-name")
                ->mapRectToScene(QRectF(0, 0, label("about-name")->width(), label("about-name")->height()));
        const QRectF version = label("about-version")
                                   ->mapRectToScene(QRectF(0, 0, label("about-version")->width(),
                                                           label("about-version")->height()));
        EXPECT_LE(name.bottom(), version.top());
        // Checking the lower label is enough for the bottom edge, since the name has just been
        // shown to end above it.
        EXPECT_LE(version.bottom(), window->height());
        settle(150);
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());
        const QString folder = QStringLiteral(VORLENK_SCREENS_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(image.save(folder + QStringLiteral("/about-") + (dark ? "dark" : "light") +
                               QStringLiteral(".png")));
        // Hidden again so that the dark round starts with a fresh show instead of a panel that is
        // already open.
        window->hide();
    }
    QGuiApplication::setPalette(before);
}

} // namespace
} // namespace vorlenk::test
