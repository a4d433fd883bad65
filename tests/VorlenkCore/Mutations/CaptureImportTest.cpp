/*
 * Runs capture requests through the import handler against a real workspace database and checks
 * what is left in it. The request's id becomes the task's id, which is what makes an import
 * repeatable: a second run finds the row and skips. Tests that expect no effect compare a dump of
 * the database from before and after, and check that sync was not told of a change. Everything an
 * import writes, the task, new tags and reminders, stands or falls together.
 */
#include "VorlenkCore/Database/Queries/TagQueries.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "Writers/WriterFixture.h"
#include "support/LogCapture.h"

namespace vorlenk::test {
namespace {

// The same id in both spellings: log lines show it in upper case, the task is stored under the
// lower case form without braces.
const QUuid requestId = QUuid::fromString(QStringLiteral("C0FFEE00-1234-4ABC-8DEF-00000000000A"));
const char* const taskId = "c0ffee00-1234-4abc-8def-00000000000a";

// Imports through the handler against the read model's store, loaded from the workspace file.
class CaptureImportTest : public WriterFixture {
protected:
    static CaptureRequest request(const QString& text,
                                  std::optional<CaptureOverrides> overrides = std::nullopt,
                                  CaptureRequest::Source source = CaptureRequest::Source::reminders) {
        return {requestId, text, std::nullopt, std::move(overrides), source, at(9)};
    }

    // Builds and loads a new store for each import, so rows seeded just before are seen, and a
    // second import can know of the first only through the database. Seed before calling this, not
    // after.
    CaptureImportOutcome import(const CaptureRequest& capture,
                                const CaptureImportExtras& extras = CaptureImportExtras::none()) {
        WorkspaceStore store(database, Calendar::gregorian(clock->timeZone()), clock);
        store.sweepTrashAndLoad();
        return handler.importCapture(capture, extras, store);
    }

    // Gives the task a known rank, so that a test can tell whether an imported one lands behind
    // it.
    TaskItem ranked(const char* id, const char* rank) {
        TaskItem item = task(id);
        item.order = LexoRank{QString::fromUtf8(rank)};
        return item;
    }
};

TEST_F(CaptureImportTest, WritesTheTaskWithItsTagsAndRemindersOnce) {
    seed(tag("g", "Work"));
    seed(ranked("first", "0|h"));
    seed(ranked("last", "0|m"));
    CaptureOverrides overrides;
    // Names are trimmed and compared without case: the first is the existing tag Work, the next
    // two are one new tag, and the blank one is dropped. The #work in the text below names Work
    // once more and must not add it twice.
    overrides.tags = QStringList{"  wORK ", "Errands", "errands", " \t"};
    overrides.deadline = "2024-03-20";
    const CaptureRequest capture = request("Call the bank #work\n\nabout the card", overrides);
    const CaptureImportExtras extras{true, {{ID<Reminder>("r1"), at(15)}, {ID<Reminder>("r2"), at(16)}}};

    LogCapture log;
    EXPECT_EQ(import(capture, extras), CaptureImportOutcome::imported(taskId));
    EXPECT_EQ(log.containing("vorlenk.capture: Imported capture request C0FFEE00-1234-4ABC-8DEF-00000000000A "
                             "from reminders")
                  .size(),
              1);
    const TaskItem created = storedTask(taskId);
    // The first line without its hashtag becomes the title, and what follows the empty line
    // becomes the notes.
    EXPECT_EQ(created.title, "Call the bank");
    EXPECT_EQ(created.notes, "about the card");
    EXPECT_EQ(created.statusFlags(), GtdStatusFlags::only(GtdStatus::inbox));
    // Comes from the extras' first value, not from the request.
    EXPECT_TRUE(created.isFlagged);
    EXPECT_EQ(created.dueDate, (DayDate{2024, 3, 20}));
    EXPECT_EQ(created.createdAt, clock->now());
    EXPECT_FALSE(created.parentId || created.rare->recurrence || created.rare->optionsJSON ||
                 created.rare->templateId);
    ASSERT_TRUE(created.order);
    // Behind the higher of the two seeded ranks, so at the end of the Inbox.
    EXPECT_GT(created.order->rawValue().toUtf8(), QByteArray("0|m"));
    // The live tag once whatever its spelling, one new tag for both spellings of the other name.
    const auto errands = database->writer().write(
        [](Connection& db) { return TagQueries::fetchOne(db, QStringLiteral("ERRANDS")); });
    ASSERT_TRUE(errands);
    // The first spelling in the request is the one kept.
    EXPECT_EQ(errands->model.name, "Errands");
    EXPECT_EQ(created.tagIds, (std::vector<ID<Tag>>{ID<Tag>("g"), errands->model.id}));
    EXPECT_EQ(rowCount(QStringLiteral("tag")), 2);
    EXPECT_EQ(stored(ID<Reminder>("r1"))->model.taskId, ID<TaskItem>(taskId));
    EXPECT_EQ(stored(ID<Reminder>("r2"))->model.scheduledAt, at(16));
    // An import leaves nothing to undo, and sync hears of it once although a task, a tag and two
    // reminders were written.
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(sync->changes, 1);

    // The same request again writes nothing and signals nothing.
    const DatabaseDump once = dump();
    EXPECT_EQ(import(capture, extras), CaptureImportOutcome::skipped(taskId));
    EXPECT_EQ(dump(), once);
    EXPECT_EQ(sync->changes, 1);
    EXPECT_EQ(log.containing("Capture request C0FFEE00-1234-4ABC-8DEF-00000000000A already imported").size(),
              1);
}

TEST_F(CaptureImportTest, LandsAtTheEndOfTheNamedPlaceWithItsStatus) {
    Project garden = project("p-garden");
    garden.name = "Garden";
    garden.areaId = ID<Area>("a-home");
    seed(area("a-home"));
    seed(garden);
    TaskItem inGarden = ranked("g1", "0|t");
    inGarden.isInInbox = false;
    inGarden.isAnytime = true;
    inGarden.projectId = ID<Project>("p-garden");
    seed(inGarden);
    seed(ranked("inbox", "0|y"));

    struct Case {
        const char* name;
        CaptureOverrides overrides;
        GtdStatus status;
        std::optional<ID<Project>> projectId;
        std::optional<ID<Area>> areaId;
        // A rank the new task must come after, or null where there is no task to compare with and
        // any rank will do.
        std::optional<QByteArray> after;
    };
    CaptureOverrides inProject;
    // Matches Garden by its first letters, whatever their case. The expected area is not in the
    // request; it comes from the project.
    inProject.project = "gard";
    CaptureOverrides waiting;
    waiting.list = "waiting";
    CaptureOverrides someday;
    // List and project together: the list decides the status, the project the place, so the rank
    // is still measured against the task in Garden.
    someday.list = "someday";
    someday.project = "Garden";
    const std::vector<Case> cases = {
        {"a project by its beginning", inProject, GtdStatus::anytime, ID<Project>("p-garden"),
         ID<Area>("a-home"), QByteArray("0|t")},
        {"a box with no task yet", waiting, GtdStatus::waitingFor, std::nullopt, std::nullopt, std::nullopt},
        {"a box inside a project", someday, GtdStatus::somedayMaybe, ID<Project>("p-garden"),
         ID<Area>("a-home"), QByteArray("0|t")},
        {"the Inbox", {}, GtdStatus::inbox, std::nullopt, std::nullopt, QByteArray("0|y")},
    };
    int made = 0;
    // The cases share one database and earlier imports stay in it, so the ranks are checked as
    // lower bounds and not as exact values.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needs a new id for each case, as a repeated one would be skipped as already imported.
        const QUuid id = QUuid::createUuid();
        const CaptureRequest capture{id,          QStringLiteral("Task %1").arg(++made), std::nullopt,
                                     c.overrides, CaptureRequest::Source::share,         at(9)};
        const ID<TaskItem> expected(id.toString(QUuid::WithoutBraces).toLower());
        ASSERT_EQ(import(capture), CaptureImportOutcome::imported(expected));
        const TaskItem created = storedTask(expected.rawValue.toUtf8().constData());
        EXPECT_EQ(created.statusFlags(), GtdStatusFlags::only(c.status));
        EXPECT_EQ(created.projectId, c.projectId);
        EXPECT_EQ(created.areaId, c.areaId);
        ASSERT_TRUE(created.order);
        if (c.after) {
            EXPECT_GT(created.order->rawValue().toUtf8(), *c.after);
        }
    }
}

// A task of that id in any state, a tombstone included, means the request was imported before.
TEST_F(CaptureImportTest, AnExistingTaskRowSkipsTheRequest) {
    struct Case {
        const char* name;
        TaskItem existing;
        SyncState state;
    };
    TaskItem trashed = task(taskId);
    trashed.isTrashed = true;
    TaskItem done = task(taskId);
    done.isCompleted = true;
    done.completedAt = at(3);
    const std::vector<Case> cases = {
        {"open", task(taskId), SyncState::synced},
        {"trashed", trashed, SyncState::synced},
        {"completed", done, SyncState::updated},
        {"tombstone", task(taskId), SyncState::deleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed(c.existing, c.state);
        const DatabaseDump before = dump();
        CaptureOverrides overrides;
        // A tag that does not exist yet, so the dump would also reveal a tag created before the
        // skip.
        overrides.tags = QStringList{"New"};
        EXPECT_EQ(import(request("Call the bank", overrides)), CaptureImportOutcome::skipped(taskId));
        EXPECT_EQ(dump(), before);
    }
    EXPECT_EQ(sync->changes, 0);
}

TEST_F(CaptureImportTest, NothingToAddAndFrozenRanksWriteNothing) {
    const DatabaseDump before = dump();
    LogCapture log;
    // The tag and the date are taken out of the text, which leaves no title to make a task from.
    EXPECT_EQ(import(request("#errand tomorrow")), CaptureImportOutcome::nothingToAdd());
    EXPECT_EQ(
        log.containing("Capture request C0FFEE00-1234-4ABC-8DEF-00000000000A has nothing to add").size(), 1);

    // Makes the second request below one that would be skipped, so the throw shows that the freeze
    // is checked before the search for an existing task.
    seed(task(taskId));
    const DatabaseDump seeded = dump();
    ASSERT_TRUE(database->rankFreeze().freezeIfClear());
    // Refused before anything else: also what would add nothing or was imported before.
    for (const CaptureRequest& frozen : {request("#errand tomorrow"), request("Call the bank")})
        EXPECT_THROW(import(frozen), MutationError);
    // Lifted first, because the dump to match was taken before the freeze.
    database->rankFreeze().clear();
    EXPECT_EQ(dump(), seeded);
    // Shows that a dump does notice a seeded row; without that the equal dumps would prove
    // nothing.
    EXPECT_NE(dump(), before);
    EXPECT_EQ(sync->changes, 0);
}

// A writer's refusal (here a reminder id already taken) keeps nothing of the import, its new tag included.
TEST_F(CaptureImportTest, AFailingWriteKeepsNothing) {
    seed(task("t"));
    // Takes the id r1 for another task, so the import below fails on its reminder and not on its
    // task or tag.
    seed(reminder("r1", "t"));
    const DatabaseDump before = dump();
    CaptureOverrides overrides;
    overrides.tags = QStringList{"Fresh"};
    EXPECT_THROW(import(request("Call the bank", overrides),
                        CaptureImportExtras{false, {{ID<Reminder>("r1"), at(15)}}}),
                 MutationError);
    // Neither the task nor the tag Fresh is left behind.
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(sync->changes, 0);
}

} // namespace
} // namespace vorlenk::test
