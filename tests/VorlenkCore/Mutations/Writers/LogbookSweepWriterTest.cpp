/*
 * Applies one SweepToLogbook mutation to a selection of seeded tasks, then reads the rows back to
 * see which of them became logged. The first test runs a table of parent and subtask scenarios
 * against one shared database; the second builds by hand subtasks whose parent is already out of
 * the lists. The selection carries only ids, so the rows have to be seeded before the sweep.
 * Besides isLogged, the tests look at loggedParentTitle, which tells a subtask logged together
 * with its parent from one logged alone.
 */
#include "WriterFixture.h"

#include <QSet>

namespace vorlenk::test {
namespace {

class LogbookSweepWriterTest : public WriterFixture {};

// A logged parent takes its subtasks out of every list: the sweep leaves a completed parent where it is
// while a subtask of it is open, as it leaves a completed subtask of an open parent.
TEST_F(LogbookSweepWriterTest, AParentAndItsSubtasksGoOnlyOnceEveryLiveOneIsCompleted) {
    // One task to seed. Ids are local to the case, and a null parent makes the row a top-level
    // task.
    struct Row {
        const char* id;
        const char* parent;
        bool completed;
        bool trashed;
    };
    struct Case {
        const char* name;
        std::vector<Row> rows;
        // Local ids of the rows that must end up logged. A row not named here must stay unlogged,
        // so an empty set means the sweep moves nothing.
        QSet<QString> logged;
    };
    const std::vector<Case> cases{
        {"completed parent with an open subtask",
         {{"parent", nullptr, true, false},
          {"open", "parent", false, false},
          {"done", "parent", true, false}},
         {"done"}},
        {"completed parent with every subtask completed",
         {{"parent", nullptr, true, false}, {"one", "parent", true, false}, {"two", "parent", true, false}},
         {"parent", "one", "two"}},
        {"completed subtask of an open parent",
         {{"parent", nullptr, false, false}, {"done", "parent", true, false}},
         {}},
        {"completed parent whose open subtask is in the trash",
         {{"parent", nullptr, true, false}, {"gone", "parent", false, true}, {"done", "parent", true, false}},
         {"parent", "done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ID<TaskItem>> selection;
        for (const Row& row : c.rows) {
            // A top-level row gets the title "Parent", the text that loggedParentTitle is compared
            // with after the sweep.
            TaskItem item = row.parent ? subtask(row.id, row.parent) : task(row.id, "Parent");
            // The cases reuse ids such as "parent" and "done" in the same database, so the case
            // name goes in front to keep their rows apart.
            item.id = ID<TaskItem>(QString::fromUtf8(c.name) + QLatin1Char('/') + QString::fromUtf8(row.id));
            // subtask() was given the bare parent id. Without this the row would point at a parent
            // that was never seeded.
            if (row.parent)
                item.parentId = ID<TaskItem>(QString::fromUtf8(c.name) + QLatin1Char('/') +
                                             QString::fromUtf8(row.parent));
            item.isCompleted = row.completed;
            item.completion = row.completed ? 1 : 0;
            item.completedAt = row.completed ? std::optional(at(5)) : std::nullopt;
            item.isTrashed = row.trashed;
            item.rare.set(&TaskRareFields::trashedAt, row.trashed ? std::optional(at(6)) : std::nullopt);
            seed(item);
            // Open and trashed rows are selected too, so it is the sweep that has to decide what
            // to leave behind.
            selection.push_back(item.id);
        }
        handler.apply(Mutation::SweepToLogbook{EntitySelection{selection, {}}});
        for (const Row& row : c.rows) {
            const QString id = QString::fromUtf8(c.name) + QLatin1Char('/') + QString::fromUtf8(row.id);
            const TaskItem stored = storedTask(qPrintable(id));
            const bool logged = c.logged.contains(QString::fromUtf8(row.id));
            EXPECT_EQ(stored.isLogged, logged) << row.id;
            // A parent title is expected only where parent and subtask are logged in the same
            // sweep, as for "one" and "two" under their completed parent.
            if (logged && row.parent && c.logged.contains(QString::fromUtf8(row.parent))) {
                EXPECT_EQ(std::optional<QString>(stored.rare->loggedParentTitle), QStringLiteral("Parent"))
                    << row.id;
            }
        }
    }
}

// A completed subtask whose parent is already logged, or in the trash, goes to the Logbook on its own,
// naming no parent; a selected open task and a trashed completed one stay as they are.
TEST_F(LogbookSweepWriterTest, ASubtaskWhoseParentIsGoneFromTheListsIsLoggedOnItsOwn) {
    TaskItem logged = task("logged", "Logged parent");
    logged.isCompleted = logged.isLogged = true;
    logged.completion = 1;
    logged.completedAt = at(3);
    seed(logged);
    TaskItem trashed = task("trashed", "Trashed parent");
    // This parent is not marked completed: being in the trash is enough to let its completed
    // subtask go alone.
    trashed.isTrashed = true;
    trashed.rare.set(&TaskRareFields::trashedAt, at(3));
    seed(trashed);
    std::vector<ID<TaskItem>> selection;
    for (const char* parent : {"logged", "trashed"}) {
        // Gives the ids "logged/done" and "trashed/done". The temporary byte array lives until the
        // end of the full statement, so the pointer stays valid during the call.
        TaskItem done = subtask((QByteArray(parent) + "/done").constData(), parent);
        done.isCompleted = true;
        done.completion = 1;
        done.completedAt = at(5);
        seed(done);
        selection.push_back(done.id);
    }
    TaskItem open = task("open");
    seed(open);
    TaskItem trashedDone = task("trashed-done");
    trashedDone.isCompleted = true;
    trashedDone.completion = 1;
    trashedDone.completedAt = at(5);
    trashedDone.isTrashed = true;
    trashedDone.rare.set(&TaskRareFields::trashedAt, at(6));
    seed(trashedDone);
    // Neither parent is part of the selection, only their subtasks and the two tasks that must
    // stay as they are.
    selection.push_back(open.id);
    selection.push_back(trashedDone.id);

    handler.apply(Mutation::SweepToLogbook{EntitySelection{selection, {}}});
    for (const char* id : {"logged/done", "trashed/done"}) {
        SCOPED_TRACE(id);
        const TaskItem stored = storedTask(id);
        EXPECT_TRUE(stored.isLogged);
        EXPECT_FALSE(std::optional<QString>(stored.rare->loggedParentTitle).has_value());
        // The completion time is the seeded one: logging a task does not restamp it.
        EXPECT_EQ(stored.completedAt, at(5));
    }
    EXPECT_FALSE(storedTask("open").isLogged);
    EXPECT_FALSE(storedTask("trashed-done").isLogged);
}

} // namespace
} // namespace vorlenk::test
