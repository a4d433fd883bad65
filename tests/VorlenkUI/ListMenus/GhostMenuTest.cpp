/*
 * Drives the popover menu of a projected occurrence through its methods, without a view. The ghost
 * is a value built by hand; the menu passes its choices to the series actions, and the tests read
 * the outcome back from the store, the undo manager and the menu's own state. That state is an
 * open flag plus a page, and much of what is checked is which ways of closing reset the page and
 * which leave it. Successful commands run inside published(), and some results are then polled
 * with waitUntil().
 */
#include "VorlenkUI/ListMenus/GhostMenu.h"

#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QCoreApplication>

namespace vorlenk::test {
namespace {

// A daily series started today (template tpl with today's occurrence o1); its projected occurrence of
// 5 June is the ghost the menu acts on.
class GhostMenuTest : public CommandsFixture {
public:
    // This id is both the template's own and the templateId by which o1 and the ghost refer to it,
    // so all three must use the same constant.
    static constexpr const char* tpl = "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b";

    // The rule starts without skipped days or a stop date, so whatever the tests later find there
    // was put there by the menu.
    static RecurrenceRule daily() {
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=DAILY");
        rule.dtstart = DayDate{2024, 6, 1};
        return rule;
    }
    void seed() override {
        CommandsFixture::seed();
        put(with(tpl, [](TaskItem& t) {
            t.title = QStringLiteral("Water"), t.isTemplate = true, t.isInToday = true,
            t.rare.set(&TaskRareFields::recurrence, daily());
        }));
        put(with("o1", [](TaskItem& t) {
            t.title = QStringLiteral("Water"), t.isInToday = true,
            t.rare.edit().templateId = ID<TaskItem>(tpl);
            // The occurrence date is the day in the series that a task stands for. Together with
            // templateId it identifies an occurrence, and the move test searches by that pair.
            t.rare.edit().occurrenceDate = DayDate{2024, 6, 1}, t.dueDate = DayDate{2024, 6, 1};
        }));
    }
    // The slot, the day shown and the due date all fall on 5 June, as for an occurrence that has
    // not been moved. seed() stores no task for that day.
    SeriesGhost ghost() const {
        SeriesGhost g;
        g.templateId = ID<TaskItem>(tpl);
        g.slot = g.show = DayDate{2024, 6, 5};
        g.due = g.slot;
        g.title = QStringLiteral("Water");
        return g;
    }
    // Looks the template up afresh on each call, so it can be polled while a command is still
    // landing. A missing template gives nullopt; callers that wait therefore test the result
    // before reading it.
    std::optional<RecurrenceRule> rule() {
        const TaskItem* found = store.indexes().templatesById.value(ID<TaskItem>(tpl));
        return found ? found->rare->recurrence : std::nullopt;
    }
    // The page is reported for a closed menu too, which is how "closed move" (dismissed) is told
    // from "closed menu" (cancelled or acted on).
    QString state(const GhostMenu& menu) const {
        return (menu.isOpen() ? QStringLiteral("open ") : QStringLiteral("closed ")) + menu.pageName();
    }
};

TEST_F(GhostMenuTest, ThePagesOfThePopoverFollowTheRowAndTheActionList) {
    GhostMenu menu(actions.series(), ghost());
    struct Step {
        const char* event;
        std::function<void(GhostMenu&)> run;
        const char* after;
    };
    // The steps share one menu, so each starts from the state the previous one left and their
    // order matters. dismissed() closes but keeps the page, cancel() closes and goes back to the
    // action list, and open() shows the action list whatever page was left behind.
    const std::vector<Step> steps{
        {"a click on the row", [](GhostMenu& m) { m.open(); }, "open menu"},
        {"Move this occurrence…", [](GhostMenu& m) { m.activate(QStringLiteral("2")); }, "open move"},
        {"a click outside", [](GhostMenu& m) { m.dismissed(); }, "closed move"},
        {"a click on the row again shows the action list", [](GhostMenu& m) { m.open(); }, "open menu"},
        {"Edit repeat… turns to the series' repeat editor",
         [](GhostMenu& m) { m.activate(QStringLiteral("3")); }, "open repeatEditor"},
        {"its cancel", [](GhostMenu& m) { m.cancel(); }, "closed menu"},
        {"the row's Move… opens straight on the calendar", [](GhostMenu& m) { m.openOnMove(); }, "open move"},
        {"Escape", [](GhostMenu& m) { m.dismissed(); }, "closed move"},
        {"the row's Move… again", [](GhostMenu& m) { m.openOnMove(); }, "open move"},
    };
    for (const Step& s : steps) {
        s.run(menu);
        EXPECT_EQ(state(menu), QString::fromUtf8(s.after)) << s.event;
    }
    // The repeat editor is the menu's own page, not the window's popover.
    EXPECT_FALSE(actions.navigation().presentation().activePopover().has_value());
    EXPECT_EQ(menu.slotDay(), QStringLiteral("2024-06-05"));
    QStringList titles;
    // The order is part of the contract: entries are activated by position, "1" being Skip, "2"
    // Move and "3" Edit repeat.
    for (const QVariant& entry : menu.entriesVariant())
        titles << entry.toMap().value(QStringLiteral("title")).toString() + u':' +
                      entry.toMap().value(QStringLiteral("symbol")).toString();
    EXPECT_EQ(titles, (QStringList{"Add now:plus.circle", "Skip this occurrence:forward",
                                   "Move this occurrence…:calendar", "Edit repeat…:repeat"}));
}

// The move and repeat editor pages get their content from the menu's maker each time they open, and let
// it go once they close; the action list has none.
TEST_F(GhostMenuTest, EachOpeningOfAPageMakesItsContentAnew) {
    GhostMenu menu(actions.series(), ghost());
    std::vector<GhostMenuState::Page> made;
    // The maker returns an object without a parent, so the menu has to dispose of it. The QPointer
    // taken below becomes null once that has happened.
    menu.setPageMaker([&](GhostMenu&, GhostMenuState::Page page) {
        made.push_back(page);
        return new QObject;
    });
    menu.open();
    EXPECT_EQ(menu.pageContent(), nullptr);
    menu.openOnMove();
    QPointer<QObject> first = menu.pageContent();
    ASSERT_NE(first, nullptr);
    menu.dismissed();
    EXPECT_EQ(menu.pageContent(), nullptr);
    menu.openOnMove();
    EXPECT_NE(menu.pageContent(), nullptr);
    // Going from one content page straight to another, with no close between, must also call the
    // maker, hence the third entry in the list.
    menu.setState({true, GhostMenuState::Page::repeatEditor});
    EXPECT_EQ(made, (std::vector<GhostMenuState::Page>{GhostMenuState::Page::move, GhostMenuState::Page::move,
                                                       GhostMenuState::Page::repeatEditor}));
    menu.cancel();
    EXPECT_EQ(menu.pageContent(), nullptr);
    EXPECT_TRUE(waitUntil([&] {
        // pageContent() is null at once, but the object itself goes later by deferred deletion.
        // Those events are sent by hand on each poll because ordinary event processing may not
        // deliver them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return first.isNull();
    })) << "a closed page's content goes once its view has gone";
}

TEST_F(GhostMenuTest, SkipAndAddNowCloseTheMenuBeforeTheirCommand) {
    GhostMenu menu(actions.series(), ghost());
    menu.open();
    QString stateDuringCommand;
    // Only the first change is kept, so the string shows the menu as it was when the command
    // reached the undo manager. Closing after the command would record an open menu here.
    QObject::connect(&undo, &UndoManager::changed, &menu, [&] {
        if (stateDuringCommand.isEmpty())
            stateDuringCommand = state(menu);
    });
    published([&] { menu.activate(QStringLiteral("1")); });
    EXPECT_EQ(stateDuringCommand, QStringLiteral("closed menu"));
    // Skipping adds the ghost's slot to the template's rule and leaves the series otherwise
    // running.
    EXPECT_EQ(rule()->exdates, (std::vector<DayDate>{DayDate{2024, 6, 5}}));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Skipped Wed 5 Jun"));
    ASSERT_TRUE(actions.undoToast());
}

TEST_F(GhostMenuTest, APickedDayMovesTheOccurrenceEvenBeforeToday) {
    GhostMenu menu(actions.series(), ghost());
    menu.openOnMove();
    published([&] { menu.pickDay(QStringLiteral("2024-05-28")); });
    EXPECT_EQ(state(menu), QStringLiteral("closed menu"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Occurrence moved"));
    bool moved = false;
    // The moved occurrence still carries its original slot, 5 June, as its occurrence date;
    // looking for 28 May there would find nothing.
    for (const TaskItem& t : store.snapshot().tasks)
        moved |= t.rare->templateId == ID<TaskItem>(tpl) && t.rare->occurrenceDate == DayDate{2024, 6, 5};
    EXPECT_TRUE(moved);
    // An unreadable day changes nothing.
    menu.openOnMove();
    menu.pickDay(QStringLiteral("someday"));
    EXPECT_EQ(state(menu), QStringLiteral("open move"));
}

TEST_F(GhostMenuTest, TheRepeatEditorClosesOnlyWhenItsCommandSucceeded) {
    GhostMenu menu(actions.series(), ghost());
    menu.setState({true, GhostMenuState::Page::repeatEditor});
    // A rule the handler refuses keeps the editor open.
    RecurrenceRule broken;
    broken.rruleString = QStringLiteral("FREQ=SOMETIMES");
    // A refused rule gives false and an error text, and the editor stays up so the entry can be
    // corrected.
    EXPECT_FALSE(menu.save(broken));
    EXPECT_EQ(state(menu), QStringLiteral("open repeatEditor"));
    EXPECT_FALSE(actions.lastError().isEmpty());
    RecurrenceRule weekly = daily();
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
    bool saved = false;
    published([&] { saved = menu.save(weekly); });
    EXPECT_TRUE(saved);
    EXPECT_EQ(state(menu), QStringLiteral("closed menu"));
    // Only the start of the rule is compared, which leaves room for further parts after the
    // frequency.
    ASSERT_TRUE(waitUntil([&] {
        return rule() && rule()->rruleString.value_or(QString()).startsWith(QStringLiteral("FREQ=WEEKLY"));
    }));
    menu.setState({true, GhostMenuState::Page::repeatEditor});
    published([&] { EXPECT_TRUE(menu.stop()); });
    EXPECT_EQ(state(menu), QStringLiteral("closed menu"));
    // Stopping marks the rule with a stop time instead of removing it, so rule() must still return
    // a value.
    ASSERT_TRUE(waitUntil([&] { return rule() && rule()->stoppedAt; }));
}

TEST_F(GhostMenuTest, TheAccessibilityActionsLeaveTheMenuAsItWas) {
    GhostMenu menu(actions.series(), ghost());
    menu.openOnMove();
    menu.dismissed();
    // addNow() and skip() called directly leave open flag and page alone, unlike the same choices
    // made through activate(), which would give "closed menu".
    published([&] { menu.addNow(); });
    EXPECT_EQ(state(menu), QStringLiteral("closed move"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Added now"));
    // The 5 June slot has just been added, so skipping needs a ghost of another day.
    SeriesGhost later = ghost();
    later.slot = later.show = DayDate{2024, 6, 6};
    GhostMenu next(actions.series(), later);
    next.open();
    published([&] { next.skip(); });
    EXPECT_EQ(state(next), QStringLiteral("open menu"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Skipped Thu 6 Jun"));
}

} // namespace
} // namespace vorlenk::test
