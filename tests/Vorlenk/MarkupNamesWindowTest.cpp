/*
 * Runs the main window over a workspace whose names all carry markup, and fails when a text on
 * screen would interpret that markup or when showing it loads something. SetUp makes the probe,
 * writes the rows with names marked by it, and opens the window last. A test then moves to a page,
 * dialog or menu and calls expectPlain, which waits for a word to appear and checks all texts of
 * the window. Each test ends with expectNothingLoaded, which reads what the shared probe has
 * recorded.
 */
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/Shell/Window/MainWindow.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/MarkupProbe.h"
#include "support/MarkupReaders.h"
#include "support/WindowDriver.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>
#include <string>

namespace vorlenk::test {
namespace {

// Every name and title of the workspace is markup that would, read as rich text, draw bold, open a
// picture file and ask a server on this machine for another. The window's pages, dialogs and menus
// draw each as typed: a text item holding one is plain text, and nothing is asked or opened.
class MarkupNamesWindowTest : public MainWindowFixture {
public:
    // No task is given this project, so its page has only the project's own texts to show.
    static inline const ID<Project> empty{"6b0f4c1e-0000-4000-8000-0000000000a1"};
    static inline const ID<TaskItem> logged{"6b0f4c1e-0000-4000-8000-0000000000a2"};
    static inline const ID<TaskItem> trashed{"6b0f4c1e-0000-4000-8000-0000000000a3"};
    static inline const ID<TaskItem> later{"6b0f4c1e-0000-4000-8000-0000000000a4"};
    static inline const ID<TaskItem> pan{"6b0f4c1e-0000-4000-8000-0000000000a5"};
    static inline const ID<TaskItem> bank{"6b0f4c1e-0000-4000-8000-000000000006"};
    static inline const ID<Tag> errand{"7c000000-0000-4000-8000-0000000000a6"};

    // Null until SetUp makes it, so marked() must not be called earlier. Each test has a fixture
    // object of its own, and with it a fresh probe.
    std::unique_ptr<MarkupProbe> probe;

    // The word stays readable inside the markup, which lets shownNaming find it: the name made
    // from Garden contains <b>Garden</b>.
    QString marked(const char* word) const { return probe->marked(QString::fromUtf8(word)); }

    void SetUp() override {
        ShellFixture::SetUp();
        probe = std::make_unique<MarkupProbe>(dir.file(QStringLiteral("probe.png")));
        // A probe that is not ready could record nothing, and expectNothingLoaded would then pass
        // without proving anything.
        ASSERT_TRUE(probe->ready());
        published([&] {
            Area area;
            area.id = home;
            area.name = marked("Home");
            area.createdAt = area.updatedAt = at(2024, 1, 1);
            area.order = rank("0|a");
            put(area);
            // The tuples must all have one type for the braced list to compile, hence the explicit
            // empty optionals. Only Kitchen lies in the area, which is how the area's page comes
            // to show Pan.
            for (const auto& [id, word, areaId, order] :
                 {std::tuple{garden, "Garden", std::optional<ID<Area>>(), "0|a"},
                  std::tuple{kitchen, "Kitchen", std::optional<ID<Area>>(home), "0|b"},
                  std::tuple{empty, "Empty", std::optional<ID<Area>>(), "0|c"}}) {
                Project p = project(id.rawValue.toUtf8().constData());
                p.name = marked(word);
                p.notes = marked("ProjectNotes");
                p.areaId = areaId;
                p.order = rank(order);
                put(p);
            }
            Tag t{.id = errand, .name = marked("Errand")};
            t.createdAt = t.updatedAt = at(2024, 1, 1);
            put(t);

            // This one task serves three pages: its title the Inbox, its notes the open task, and
            // its tag the tags page.
            TaskItem inbox = task(bank.rawValue.toUtf8().constData());
            inbox.title = marked("Bank");
            inbox.notes = marked("BankNotes");
            inbox.isInInbox = true;
            inbox.tagIds = {errand};
            inbox.order = rank("0|100");
            put(inbox);
            TaskItem digging = task(dig.rawValue.toUtf8().constData());
            digging.title = marked("Dig");
            digging.notes = marked("DigNotes");
            digging.isAnytime = true;
            digging.projectId = garden;
            digging.order = rank("0|102");
            put(digging);
            TaskItem paying = task(rent.rawValue.toUtf8().constData());
            paying.title = marked("Rent");
            paying.isInToday = true;
            paying.order = rank("0|103");
            put(paying);
            TaskItem cooking = task(pan.rawValue.toUtf8().constData());
            cooking.title = marked("Pan");
            cooking.isAnytime = true;
            cooking.projectId = kitchen;
            cooking.order = rank("0|104");
            put(cooking);
            // Belongs to Garden like Dig, but is completed and logged, so the logbook has a row to
            // show.
            TaskItem done = task(logged.rawValue.toUtf8().constData());
            done.title = marked("Logged");
            done.isAnytime = true;
            done.projectId = garden;
            done.isCompleted = true, done.completion = 1, done.isLogged = true;
            done.completedAt = at(2024, 5, 31, 9);
            put(done);
            TaskItem bin = task(trashed.rawValue.toUtf8().constData());
            bin.title = marked("Trashed");
            bin.isAnytime = true;
            bin.projectId = garden;
            bin.isTrashed = true;
            bin.rare.set(&TaskRareFields::trashedAt, at(2024, 5, 31, 12));
            put(bin);
            // Looked for on both the upcoming and the forecast page, and given a start day and a
            // due day a day apart.
            TaskItem upcoming = task(later.rawValue.toUtf8().constData());
            upcoming.title = marked("Later");
            upcoming.isAnytime = true;
            upcoming.startDate = DayDate{2024, 6, 4};
            upcoming.dueDate = DayDate{2024, 6, 5};
            upcoming.order = rank("0|105");
            put(upcoming);
        });
        ASSERT_NO_FATAL_FAILURE(openMainWindow());
    }
    // The window goes first, while what ShellFixture set up still stands. The probe outlives both,
    // as a member of the fixture object.
    void TearDown() override {
        window.reset();
        ShellFixture::TearDown();
    }

    QQuickWindow* quick() { return window->window(); }

    int shownNaming(const char* word) {
        return MarkupReaders::shownNaming(quick()->contentItem(), QString::fromUtf8(word));
    }
    // Waits until the page names the word in at least `times` shown texts, then checks every text.
    void expectPlain(const char* page, const char* word, int times = 1) {
        // The page is only a label for failures; the caller must already have navigated there.
        SCOPED_TRACE(page);
        // Without this wait, a page not yet filled would pass for lack of texts. A miss is not
        // fatal, so the texts that are there still get checked.
        EXPECT_TRUE(waitUntil([&] { return shownNaming(word) >= times; })) << word;
        WindowDriver::nextFrame(quick());
        // Covers the whole window, not just texts naming the word, so the sidebar and open popups
        // are checked on every call.
        for (const std::string& reader : MarkupReaders::under(quick()->contentItem()))
            ADD_FAILURE() << page << " reads a name as markup: " << reader;
    }
    // Nothing was fetched or read because of a name.
    void expectNothingLoaded() {
        // An absence can't be waited for, so one more frame gives the last page its chance to
        // load. The probe isn't reset between pages, so one call at a test's end answers for all
        // of them.
        WindowDriver::nextFrame(quick());
        EXPECT_EQ(probe->asked(), 0) << "the server was asked for a name's picture";
        EXPECT_FALSE(probe->opened()) << "a name's picture file was opened";
    }
    // A failed assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test too.
    void rightClick(const QString& name) {
        QQuickItem* target = WindowDriver::waitAtRest(quick(), name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        WindowDriver::click(quick(), target, Qt::RightButton);
    }
    // Whether an entry of a menu is on screen: a popup's item named as menu entries are.
    bool menuShown() {
        bool shown = false;
        // The flag is passed by value: it turns true for everything below the overlay and stays
        // false for the overlay's siblings. An item named menu-focus therefore counts inside a
        // popup but not in the page. A hidden item ends its branch.
        const std::function<void(QQuickItem*, bool)> look = [&](QQuickItem* item, bool inPopup) {
            if (!item || !item->isVisible() || shown)
                return;
            inPopup = inPopup || item->inherits("QQuickOverlay");
            if (inPopup && item->objectName().startsWith(QStringLiteral("menu-")) && item->width() > 0)
                shown = true;
            for (QQuickItem* child : item->childItems())
                look(child, inPopup);
        };
        look(quick()->contentItem(), false);
        return shown;
    }
    // Closes the open menus, a submenu and the menu it came from alike.
    void closePopups() {
        // Asks again before each Escape, so no key reaches the page once the menus are gone. If
        // one Escape closes one level, a submenu and its menu take two of the three rounds.
        for (int open = 0; open < 3 && menuShown(); ++open) {
            WindowDriver::key(quick(), Qt::Key_Escape);
            WindowDriver::nextFrame(quick());
        }
        ASSERT_TRUE(waitUntil([&] { return !menuShown(); }));
    }
};

TEST_F(MarkupNamesWindowTest, EveryPageDrawsNamesAsTyped) {
    NavigationStore& navigation = stores->navigation();
    navigation.showList(GtdList::inbox);
    expectPlain("inbox", "Bank");
    expectPlain("sidebar", "Garden");
    navigation.setExpandedTaskId(bank);
    expectPlain("open task", "BankNotes");
    // Closes the task again so that the following pages are checked without it.
    navigation.setExpandedTaskId(std::nullopt);
    navigation.showList(GtdList::today);
    expectPlain("today", "Rent");
    navigation.showList(GtdList::upcoming);
    expectPlain("upcoming", "Later");
    navigation.select(SidebarItem::project(garden));
    expectPlain("project", "Dig");
    navigation.select(SidebarItem::area(home));
    expectPlain("area", "Pan");
    navigation.select(SidebarItem::project(empty));
    // The sidebar's row alone would satisfy a count of one; the second text has to come from the
    // page.
    expectPlain("empty project", "Empty", 2);
    navigation.show(AppView::tags);
    navigation.selectTag(errand);
    expectPlain("tags", "Errand");
    navigation.show(AppView::logbook);
    expectPlain("logbook", "Logged");
    navigation.show(AppView::trash);
    expectPlain("trash", "Trashed");
    navigation.show(AppView::forecast);
    expectPlain("forecast", "Later");
    expectNothingLoaded();
}

TEST_F(MarkupNamesWindowTest, AConfirmationDrawsTheNameAsTyped) {
    stores->navigation().select(SidebarItem::project(garden));
    ASSERT_TRUE(waitUntil([&] { return shownNaming("Dig") >= 1; }));
    PresentationStore& presentation = stores->actions().editorNavigation().presentation();
    // Requests the dialog directly, without going through a menu. Clearing the request at the end
    // dismisses it unconfirmed.
    presentation.setPendingDialog(PendingDialog{PendingDialog::DeleteProject{garden}});
    QObject* confirmation = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        confirmation = quick()->findChild<QObject*>(QStringLiteral("confirmation"));
        return confirmation && confirmation->property("opened").toBool();
    }));
    // No name in the workspace contains Move, so the wait looks for the dialog's own wording, not
    // for a row already on screen.
    expectPlain("confirmation", "Move");
    // A screen reader names the dialog by its title, as typed.
    auto* frame = confirmation->property("background").value<QQuickItem*>();
    ASSERT_TRUE(frame && frame->parentItem());
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(frame->parentItem());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text(QAccessible::Name).toStdString(),
              confirmation->property("heading").toString().toStdString());
    // The comparison above would also hold if both strings had lost their tags, so the tags are
    // looked for literally.
    EXPECT_TRUE(dialog->text(QAccessible::Name).contains(QStringLiteral("<b>Garden</b>")));
    presentation.setPendingDialog(std::nullopt);
    expectNothingLoaded();
}

TEST_F(MarkupNamesWindowTest, TheMenusDrawNamesAsTyped) {
    stores->navigation().showList(GtdList::inbox);
    // The row's menu, and its submenu of the places it moves a task to, named after the lists.
    ASSERT_NO_FATAL_FAILURE(rightClick(QStringLiteral("line-") + bank.rawValue.toString()));
    ASSERT_TRUE(waitUntil([&] { return menuShown(); }));
    // Bank is already on the Inbox row, so it is the wait for the menu above that ensures the
    // menu's texts are among those checked.
    expectPlain("row menu", "Bank");
    QObject* moveTo = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (moveTo = quick()->findChild<QObject*>(QStringLiteral("menu-move-to"))); }));
    QMetaObject::invokeMethod(moveTo, "open");
    ASSERT_TRUE(waitUntil([&] { return moveTo->property("opened").toBool(); }));
    // Kitchen stands once in the sidebar, so two texts are needed to show that the submenu lists
    // it as well.
    expectPlain("move to", "Kitchen", 2);
    ASSERT_NO_FATAL_FAILURE(closePopups());

    // The sidebar's menu of a project and of an area.
    ASSERT_NO_FATAL_FAILURE(rightClick(QStringLiteral("sidebar-project-") + kitchen.rawValue.toString()));
    ASSERT_TRUE(waitUntil([&] { return menuShown(); }));
    expectPlain("project menu", "Kitchen");
    ASSERT_NO_FATAL_FAILURE(closePopups());
    ASSERT_NO_FATAL_FAILURE(rightClick(QStringLiteral("sidebar-area-") + home.rawValue.toString()));
    // Waits for an entry by name, so the area's menu itself must have opened, not just some menu.
    ASSERT_NE(WindowDriver::waitFor(quick(), QStringLiteral("menu-focus")), nullptr);
    expectPlain("area menu", "Home");
    ASSERT_NO_FATAL_FAILURE(closePopups());
    expectNothingLoaded();
}

} // namespace
} // namespace vorlenk::test
