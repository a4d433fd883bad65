#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/KeyboardStores.h"

namespace vorlenk::test {
namespace {

// A Someday page whose parents have subtasks that show elsewhere: folded parent fold with an Anytime
// subtask, a Waiting For one, a completed one and a logged one; open parent open with a plain subtask
// and a logged one; the loose task loose. Beside them, what the page does not own: a Someday subtask
// whose parent ctx is in Anytime (drawn dimmed above it) with another, Anytime subtask, a logged
// top-level task and an Anytime task of its own.
class MoveToTrash : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        const auto logged = [](TaskItem& t) {
            t.isCompleted = true, t.completion = 1, t.completedAt = at(2024, 5, 20), t.isLogged = true;
        };
        const auto under = [](const char* parent) {
            return std::optional<ID<TaskItem>>(ID<TaskItem>(parent));
        };
        for (const TaskItem& t : {
                 with("fold", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("fold-any", [&](TaskItem& t) { t.parentId = under("fold"), t.isAnytime = true; }),
                 with("fold-wait", [&](TaskItem& t) { t.parentId = under("fold"), t.isWaitingFor = true; }),
                 with("fold-done",
                      [&](TaskItem& t) {
                          t.parentId = under("fold"), t.isCompleted = true, t.completion = 1,
                          t.completedAt = at(2024, 5, 31);
                      }),
                 with("fold-logged", [&](TaskItem& t) { t.parentId = under("fold"), logged(t); }),
                 with("open", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("open-sub", [&](TaskItem& t) { t.parentId = under("open"); }),
                 with("open-logged", [&](TaskItem& t) { t.parentId = under("open"), logged(t); }),
                 with("loose", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("ctx", [](TaskItem& t) { t.isAnytime = true; }),
                 with("ctx-someday",
                      [&](TaskItem& t) { t.parentId = under("ctx"), t.isInSomedayMaybe = true; }),
                 with("ctx-any", [&](TaskItem& t) { t.parentId = under("ctx"), t.isAnytime = true; }),
                 with("logged-alone", [&](TaskItem& t) { logged(t); }),
                 with("anytime-alone", [](TaskItem& t) { t.isAnytime = true; }),
             })
            put(t);
        navigation.foldedTasks.insert(ID<TaskItem>("fold"));
    }

    QSet<QString> trashedIds() {
        return database->reader().read([](Connection& db) {
            QSet<QString> ids;
            for (const TaskItem& t : TaskQueries::fetchTrashed(db))
                ids.insert(t.id.rawValue);
            return ids;
        });
    }

    std::string toast() const {
        return actions.undoToast() ? actions.undoToast()->actionName.toStdString() : "";
    }

    // No Review or Logbook page is shown: Select All reads the list page.
    KeyboardStores pages;
};

// Select All takes the page's own rows; Delete moves them to the Trash with every subtask of a chosen
// parent, wherever that subtask shows (another list, the Logbook, under a folded parent), and nothing
// else; the toast counts exactly what went, and Undo brings all of it back.
TEST_F(MoveToTrash, ABulkTrashTakesTheChosenWithTheirSubtasksAndCountsWhatWent) {
    navigation.view = AppView::lists;
    navigation.select(SidebarItem::list(GtdList::someday));
    actions.keyboard().selectAll(pages);
    EXPECT_FALSE(navigation.selected.contains(ID<TaskItem>("ctx"))) << "a dimmed parent is not the page's";
    const QSet<QString> went{"fold", "fold-any", "fold-wait",   "fold-done", "fold-logged",
                             "open", "open-sub", "open-logged", "loose",     "ctx-someday"};

    const quint64 step = undo.undoStepSerial();
    published([&] { actions.trashing().deleteSelection(); });
    ASSERT_NE(undo.undoStepSerial(), step);
    EXPECT_EQ(trashedIds(), went);
    EXPECT_EQ(toast(), QStringLiteral("Moved %1 tasks to Trash").arg(went.size()).toStdString());

    undo.undo();
    EXPECT_TRUE(waitUntil([&] { return trashedIds().isEmpty(); }));
}

// The answer for every occurrence of a series counts the series' template and open occurrences that
// went with the chosen rows.
TEST_F(MoveToTrash, TheWholeSeriesCountsWhatWentWithIt) {
    for (const TaskItem& t : {
             with("tpl", [](TaskItem& t) { t.isTemplate = true, t.isAnytime = true; }),
             with("o1",
                  [](TaskItem& t) {
                      t.isInInbox = true, t.rare.edit().templateId = ID<TaskItem>("tpl"),
                      t.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 6, 1});
                  }),
             with("o2",
                  [](TaskItem& t) {
                      t.isInInbox = true, t.rare.edit().templateId = ID<TaskItem>("tpl"),
                      t.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 6, 8});
                  }),
         })
        published([&] { put(t); });
    navigation.view = AppView::lists;
    navigation.select(SidebarItem::list(GtdList::inbox));
    published([&] { actions.trashing().trashTasks(taskIdList({"a", "o1"}), TrashScope::all); });
    EXPECT_EQ(trashedIds(), (QSet<QString>{"a", "o1", "o2", "tpl"}));
    EXPECT_EQ(toast(), "Moved 4 tasks to Trash");
}

} // namespace
} // namespace vorlenk::test
