#include "MutationFixture.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/MutationWriter.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "support/RunTask.h"

#include <functional>

namespace vorlenk::test {
namespace {

class MutationHandlerTest : public MutationFixture {};

struct TaskEdit {
    const char* name;
    Mutation mutation;
    std::function<void(const TaskItem&)> check;
};

// One write per mutation: every written row is in the change set exactly as stored, stamped for sync, and
// undo then redo put the rows back.
TEST_F(MutationHandlerTest, TaskEditsWriteStampAndUndoRedo) {
    const std::vector<TaskEdit> edits{
        {"setFlagged", Mutation::SetFlagged{{"a", "b"}, true},
         [](const TaskItem& t) { EXPECT_TRUE(t.isFlagged); }},
        {"renameTask", Mutation::RenameTask{"a", QStringLiteral("  Renamed ")},
         [](const TaskItem& t) { EXPECT_EQ(t.title, QStringLiteral("  Renamed ")); }},
        {"setNotes", Mutation::SetNotes{"a", std::nullopt}, [](const TaskItem& t) { EXPECT_FALSE(t.notes); }},
        {"setDates",
         Mutation::SetDates{{"a", "b"},
                            FieldChange<DayDate>::set(DayDate{2024, 3, 20}),
                            FieldChange<DayDate>::set(std::nullopt)},
         [](const TaskItem& t) {
             EXPECT_EQ(t.startDate, (DayDate{2024, 3, 20}));
             EXPECT_FALSE(t.isInToday);
             EXPECT_FALSE(t.dueDate);
         }},
        {"setTags", Mutation::SetTags{{"a", "b"}, {"t1", "t2"}},
         [](const TaskItem& t) {
             EXPECT_EQ(t.tagIds, (std::vector<ID<Tag>>{"t1", "t2"}));
         }},
        {"moveToStatusGroup", Mutation::MoveToStatusGroup{{"a", "b"}, StatusGroupID::someday},
         [](const TaskItem& t) { EXPECT_TRUE(t.isInSomedayMaybe); }},
        {"deferToUpcomingGroup", Mutation::DeferToUpcomingGroup{{"a", "b"}, DayDate{2024, 4, 1}},
         [](const TaskItem& t) {
             EXPECT_EQ(t.startDate, (DayDate{2024, 4, 1}));
         }},
    };
    for (const TaskEdit& edit : edits) {
        SCOPED_TRACE(edit.name);
        TaskItem a = task("a");
        a.notes = QStringLiteral("notes");
        a.isInToday = true;
        a.dueDate = DayDate{2024, 3, 12};
        seed(a, SyncState::synced);
        seed(task("b"), SyncState::created);
        const DatabaseDump original = dumpWithoutSync();
        const DatabaseDump originalFull = dump();
        const int signalsBefore = sync->changes;
        clock->set(at(10));

        const ChangeSet changes = handler.apply(edit.mutation, QStringLiteral("Edit"));

        ASSERT_FALSE(changes.after.empty());
        ASSERT_EQ(changes.before.size(), changes.after.size());
        for (const TaskSnapshot& written : changes.after) {
            ASSERT_TRUE(written.row);
            EXPECT_EQ(stored(written.id), written.row);
            EXPECT_EQ(written.row->model.updatedAt, at(10));
            EXPECT_EQ(written.row->sync.locallyModifiedAt, at(10));
            edit.check(written.row->model);
        }
        EXPECT_EQ(stored<TaskItem>("a")->sync.syncState, SyncState::updated);
        EXPECT_EQ(stored<TaskItem>("a")->sync.lastSyncedAt, at(1, 8));
        EXPECT_EQ(stored<TaskItem>("b")->sync.syncState, SyncState::created);
        EXPECT_EQ(sync->changes, signalsBefore + 1);
        const DatabaseDump edited = dump();

        ASSERT_TRUE(undo.canUndo());
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit"));
        clock->set(at(11));
        undo.undo();
        EXPECT_EQ(dumpWithoutSync(), original);
        // The undone row still has to reach the server: it stays marked, the never-synced one stays new.
        EXPECT_EQ(stored<TaskItem>("a")->sync.syncState, SyncState::updated);
        EXPECT_EQ(stored<TaskItem>("a")->sync.locallyModifiedAt, at(11));
        EXPECT_EQ(stored<TaskItem>("b")->sync.syncState, SyncState::created);

        ASSERT_TRUE(undo.canRedo());
        clock->set(at(10));
        undo.redo();
        EXPECT_EQ(dump(), edited);
        EXPECT_NE(dump(), originalFull);

        undo.removeAllActions();
        database->writer().write(
            [](Connection& db) { db.executeScript(QStringLiteral("DELETE FROM task")); });
    }
}

TEST_F(MutationHandlerTest, UndoRestoresRowsByteForByteWhenNothingElseMoved) {
    seed(task("n"), SyncState::created);
    clock->set(at(1));
    const DatabaseDump original = dump();
    handler.apply(Mutation::SetFlagged{{"n"}, true});
    undo.undo();
    // A never-synced row modified at the same instant: every column, sync columns included, is as before.
    EXPECT_EQ(dump(), original);
}

TEST_F(MutationHandlerTest, FailingMutationChangesNothingAndRegistersNothing) {
    seed(task("a"));
    seed(project("p"));
    const DatabaseDump original = dump();
    const std::vector<std::pair<Mutation, MutationError>> refused{
        {Mutation::UpdateProject{"missing", ProjectPatch{.name = QStringLiteral("X")}},
         MutationError::MissingProject{"missing"}},
        {Mutation::UpdateReminder{"r", at(12), std::nullopt}, MutationError::MissingReminder{"r"}},
        {Mutation::MarkReminderSent{"r"}, MutationError::MissingReminder{"r"}},
        {Mutation::RemoveReminder{"r"}, MutationError::MissingReminder{"r"}},
    };
    for (const auto& [mutation, expected] : refused) {
        SCOPED_TRACE(mutation.caseName().toStdString());
        try {
            handler.apply(mutation, QStringLiteral("Edit"));
            ADD_FAILURE() << "applied";
        } catch (const MutationError& error) {
            EXPECT_EQ(error, expected);
        }
        EXPECT_EQ(dump(), original);
        EXPECT_FALSE(undo.canUndo());
        EXPECT_EQ(sync->changes, 0);
    }
}

TEST_F(MutationHandlerTest, WriterFailureAfterEarlierWritesRollsTheTransactionBack) {
    seed(project("p1"));
    const DatabaseDump original = dump();
    EXPECT_THROW(database->writer().write([&](Connection& db) {
        MutationWriter::modifyProjects({"p1", "gone"}, WriteContext{db, at(10), DayDate{2024, 3, 10}},
                                       [](Project& p) { p.isFlagged = true; });
    }),
                 MutationError);
    EXPECT_EQ(dump(), original);
}

TEST_F(MutationHandlerTest, RankFreezeRefusesOnlyRankAssigningMutations) {
    seed(task("a"));
    ASSERT_TRUE(database->rankFreeze().freezeIfClear());
    const DatabaseDump original = dump();
    try {
        handler.apply(Mutation::CreateTask{task("new"), std::nullopt});
        ADD_FAILURE() << "applied while frozen";
    } catch (const MutationError& error) {
        EXPECT_TRUE(error.is<MutationError::RanksResyncing>());
    }
    EXPECT_THROW(
        handler.apply(Mutation::ReorderProjects{{"p"}, std::nullopt, RankPosition<ID<Project>>::end()}),
        MutationError);
    EXPECT_EQ(dump(), original);
    EXPECT_EQ(sync->changes, 0);

    handler.apply(Mutation::SetFlagged{{"a"}, true});
    EXPECT_TRUE(stored<TaskItem>("a")->model.isFlagged);
    undo.undo(); // a restore: accepted while frozen
    EXPECT_FALSE(stored<TaskItem>("a")->model.isFlagged);
    try {
        handler.apply(Mutation::UndoMakeRepeat{"x", "y"});
    } catch (const MutationError& error) {
        // Past the gate: whatever its writer answers, it is not the freeze.
        EXPECT_FALSE(error.is<MutationError::RanksResyncing>());
    }
}

// The workspace file stops taking writes while open: its connection is switched to SQLite's read-only
// state, in which every write is refused with SQLITE_READONLY, as for a file that may only be read.
void setReadOnly(AppDatabase& database, bool readOnly) {
    database.writer().writeWithoutTransaction([&](Connection& db) {
        db.execute(readOnly ? QStringLiteral("PRAGMA query_only = ON")
                            : QStringLiteral("PRAGMA query_only = OFF"));
    });
}

TEST_F(MutationHandlerTest, AReadOnlyWorkspaceRefusesEveryWriteWithItsOwnErrorAndKeepsNothing) {
    seed(task("a"));
    seed(task("gone"));
    handler.apply(Mutation::TrashTasks{{"gone"}});
    const DatabaseDump original = dump();
    const int changes = sync->changes;
    const quint64 step = undo.undoStepSerial();
    setReadOnly(*database, true);
    const struct {
        const char* name;
        std::function<void()> write;
    } cases[] = {
        {"an edit",
         [&] {
             handler.apply(Mutation::SetFlagged{{"a"}, true});
         }},
        {"a new task",
         [&] {
             handler.apply(Mutation::CreateTask{task("new"), std::nullopt});
         }},
        {"emptying the trash", [&] { runTask(handler.emptyTrash({})); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.write();
            ADD_FAILURE() << "written to a read-only workspace";
        } catch (const MutationError& error) {
            EXPECT_TRUE(error.is<MutationError::ReadOnly>()) << error.what();
        }
    }
    setReadOnly(*database, false);
    EXPECT_EQ(dump(), original);
    EXPECT_EQ(undo.undoStepSerial(), step);
    // Nothing was written, so the sync engine heard of nothing.
    EXPECT_EQ(sync->changes, changes);
    // Writable again, the same edit goes through.
    handler.apply(Mutation::SetFlagged{{"a"}, true});
    EXPECT_TRUE(stored<TaskItem>("a")->model.isFlagged);
}

TEST_F(MutationHandlerTest, UnroutedCasesFailTypedAndChangeNothing) {
    seed(task("a"));
    seed(project("p"));
    const DatabaseDump original = dump();
    const std::vector<Mutation> samples{
        Mutation::CreateTask{task("n"), std::nullopt},
        Mutation::SetCompleted{{"a"}, true},
        Mutation::DeleteTasks{{"a"}},
        Mutation::CreateTag{Tag{"t", QStringLiteral("Tag"), {}, {}, {}, {}, {}, at(1), at(1)}},
        Mutation::CompleteProject{"p", RemainingTasks::complete},
        Mutation::ReopenProject{"p"},
        Mutation::TrashTasks{{"a"}, TrashScope::thisTask, false, std::nullopt},
        Mutation::SetActivePlan{std::nullopt},
        Mutation::ApplyToFuture{"a", {}},
    };
    int unrouted = 0;
    for (const Mutation& mutation : samples) {
        if (MutationWriter::isRouted(mutation.caseNumber()))
            continue;
        ++unrouted;
        SCOPED_TRACE(mutation.caseName().toStdString());
        try {
            handler.apply(mutation);
            ADD_FAILURE() << "applied";
        } catch (const MutationError& error) {
            EXPECT_EQ(error, MutationError(MutationError::UnsupportedMutation{mutation.caseName()}));
        }
        EXPECT_EQ(dump(), original);
    }
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(sync->changes, 0);
    for (const int routed : {3, 5, 6, 7, 8, 22, 23, 38, 50, 51, 52, 66})
        EXPECT_TRUE(MutationWriter::isRouted(routed)) << Mutation::caseNameOf(routed).toStdString();
}

TEST_F(MutationHandlerTest, TombstonesCountAsMissing) {
    seed(task("gone"), SyncState::deleted);
    seed(project("gone-project"), SyncState::deleted);
    const DatabaseDump original = dump();

    const ChangeSet changes = handler.apply(Mutation::SetFlagged{{"gone"}, true});
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(sync->changes, 1); // every successful call signals, also an empty one
    EXPECT_THROW(handler.apply(Mutation::UpdateProject{"gone-project", ProjectPatch{.isFlagged = true}}),
                 MutationError);
    EXPECT_EQ(dump(), original);
}

TEST_F(MutationHandlerTest, WithoutUndoManagerWritesAndSignalsOnly) {
    seed(task("a"));
    handler.setUndoManager(nullptr);
    handler.apply(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
    EXPECT_TRUE(stored<TaskItem>("a")->model.isFlagged);
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(sync->changes, 1);
}

TEST_F(MutationHandlerTest, UndoManagerIsHeldWeakly) {
    auto window = std::make_unique<UndoManager>();
    handler.setUndoManager(window.get());
    window.reset();
    EXPECT_EQ(handler.undoManager(), nullptr);
}

TEST_F(MutationHandlerTest, FailedUndoReachesTheCallerAndKeepsTheStep) {
    seed(task("a"));
    handler.apply(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(
            R"(CREATE TRIGGER "refuse" BEFORE UPDATE ON "task" BEGIN SELECT RAISE(ABORT, 'refused'); END)"));
    });
    const DatabaseDump flagged = dump();
    EXPECT_ANY_THROW(undo.undo());
    EXPECT_EQ(dump(), flagged);
    EXPECT_TRUE(undo.canUndo());
    database->writer().write([](Connection& db) { db.execute(QStringLiteral(R"(DROP TRIGGER "refuse")")); });
    undo.undo();
    EXPECT_FALSE(stored<TaskItem>("a")->model.isFlagged);
}

TEST_F(MutationHandlerTest, UpdateProjectAndRemindersWriteTheirKind) {
    seed(task("a"));
    Project p = project("p");
    p.notes = QStringLiteral("keep");
    seed(p);
    const Reminder reminder{"r", "a", at(12), QStringLiteral("Ping"), false, at(1), at(1)};
    seed(reminder);
    const DatabaseDump original = dumpWithoutSync();

    ChangeSet changes = handler.apply(Mutation::UpdateProject{
        "p", ProjectPatch{.name = QStringLiteral("New"), .reviewInterval = FieldChange<qint64>::set(7)}});
    ASSERT_EQ(changes.projectsAfter.size(), 1u);
    EXPECT_EQ(changes.projectsAfter[0].row->model.name, QStringLiteral("New"));
    EXPECT_EQ(changes.projectsAfter[0].row->model.notes, QStringLiteral("keep"));
    EXPECT_EQ(changes.projectsAfter[0].row->model.reviewInterval, 7);

    changes = handler.apply(Mutation::UpdateReminder{"r", at(13), std::nullopt});
    EXPECT_EQ(stored<Reminder>("r")->model.scheduledAt, at(13));
    EXPECT_FALSE(stored<Reminder>("r")->model.message);
    handler.apply(Mutation::MarkReminderSent{"r"});
    EXPECT_TRUE(stored<Reminder>("r")->model.isSent);
    changes = handler.apply(Mutation::RemoveReminder{"r"});
    EXPECT_EQ(stored<Reminder>("r")->sync.syncState, SyncState::deleted);
    EXPECT_EQ(changes.remindersAfter[0].row, stored<Reminder>("r"));

    undo.undo();
    undo.undo();
    undo.undo();
    undo.undo();
    EXPECT_EQ(dumpWithoutSync(), original);
}

} // namespace
} // namespace vorlenk::test
