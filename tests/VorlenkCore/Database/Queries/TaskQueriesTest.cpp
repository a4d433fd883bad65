/*
 * Pins down which tasks each task query returns, using a fresh SQLite file per test. Tasks are
 * built by a small helper with a callback for the fields that matter, saved through TaskWriter in
 * a chosen sync state, and read back as sorted id lists, except where order is what is being
 * tested. The cases separate two kinds of removal: trashed is a field of the task that some
 * queries still show, while the deleted sync state hides a task from the visible lists but not
 * from lookups by id or by tag. Parent projects matter too, since a trashed project takes its
 * tasks out of the active set.
 */
#include "VorlenkCore/Database/Queries/TaskQueries.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "support/TempDir.h"

#include <QSet>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

const QDateTime taskQueriesCreated(QDate(2024, 2, 1), QTime(9, 0), QTimeZone::utc());

// The callback runs last, so it can override any default set here, the creation time included.
// Without one the std::function is empty and is skipped. Tasks share the same creation instant
// unless a test changes it, which leaves ties for later sort keys to settle.
TaskItem task(const char* id, const std::function<void(TaskItem&)>& shape = nullptr) {
    TaskItem item;
    item.id = id;
    item.title = QString::fromLatin1(id);
    item.createdAt = taskQueriesCreated;
    item.updatedAt = taskQueriesCreated;
    if (shape)
        shape(item);
    return item;
}

// Writes the row with plain SQL, using the id as the name too. Dates go through ColumnCodec so
// that they are stored in the form the database code itself encodes.
void insertProject(Connection& db, const char* id, bool trashed) {
    db.execute(QStringLiteral(R"(INSERT INTO "project" ("id", "name", "isTrashed", "createdAt", "updatedAt")
                                 VALUES (?, ?, ?, ?, ?))"),
               {id, id, trashed, ColumnCodec<QDateTime>::encode(taskQueriesCreated),
                ColumnCodec<QDateTime>::encode(taskQueriesCreated)});
}

// The ids of the tasks, sorted, for comparing unordered results.
template <class Rows> QStringList idsOf(const Rows& rows) {
    // Sorting throws the order away, so this suits only tests of membership. Duplicates are kept,
    // so a row returned twice still fails the comparison.
    QStringList ids;
    for (const auto& row : rows) {
        // Decided at compile time: rows with a model member are unwrapped first, others are read
        // directly. The untaken branch is discarded, so each row type needs only one of the two
        // shapes.
        if constexpr (requires { row.model; })
            ids.append(row.model.id.rawValue);
        else
            ids.append(row.id.rawValue);
    }
    ids.sort();
    return ids;
}

QStringList sortedList(std::initializer_list<const char*> ids) {
    QStringList list;
    for (const char* id : ids)
        list.append(QString::fromLatin1(id));
    list.sort();
    return list;
}

class TaskQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::dev);
    }

    // The state applies to the whole batch, so tests that mix states call this several times.
    void save(std::vector<TaskItem> tasks, SyncState state = SyncState::created) {
        database->writer().write([&](Connection& db) {
            for (const TaskItem& item : tasks) {
                SyncMeta sync = SyncMeta::fresh(taskQueriesCreated);
                sync.syncState = state;
                TaskWriter::save(db, {item, sync});
            }
        });
    }

    template <class F> auto read(F&& body) { return database->reader().read(std::forward<F>(body)); }

    // Declared before database so that it is destroyed after it, since members go in reverse
    // order. The directory has to outlast the fixture's hold on the file inside it.
    test::TempDir dir;
    std::shared_ptr<AppDatabase> database;
};

TEST_F(TaskQueriesTest, ReadsByIdSeeEveryStateAndEachRowOnce) {
    save({task("live")});
    save({task("gone")}, SyncState::deleted);
    read([](Connection& db) {
        EXPECT_EQ(TaskQueries::fetchOne(db, "gone")->title, QStringLiteral("gone"));
        EXPECT_EQ(TaskQueries::fetchSynced(db, "gone")->sync.syncState, SyncState::deleted);
        EXPECT_EQ(TaskQueries::fetchOne(db, "missing"), std::nullopt);
        EXPECT_EQ(TaskQueries::fetchSynced(db, "missing"), std::nullopt);
        // Four ids go in and two rows come out: the repeated id yields one row and the unknown one
        // is skipped without an error.
        EXPECT_EQ(idsOf(TaskQueries::fetchSynced(db, {"gone", "live", "gone", "missing"})),
                  sortedList({"gone", "live"}));
        // The type is spelled out to select the overload that takes a list; an empty list gives an
        // empty result.
        EXPECT_TRUE(TaskQueries::fetchSynced(db, std::vector<ID<TaskItem>>{}).empty());
    });
}

TEST_F(TaskQueriesTest, LongIdListsAreReadWhole) {
    std::vector<TaskItem> tasks;
    std::vector<ID<TaskItem>> ids;
    // Each id is listed twice in a row, so 2400 ids must give 1200 rows. SQLite limits bound
    // parameters per statement, by default to 999 in older builds. Were the list cut into pieces
    // of that size, the copies of t499, at positions 998 and 999 counted from zero, would land in
    // different pieces, and the row must still come back once.
    for (int i = 0; i < 1200; ++i) {
        tasks.push_back(task("t"));
        // Replaces the placeholder id given on the line above; the title stays "t" for all of
        // them.
        tasks.back().id = ID<TaskItem>(QStringLiteral("t%1").arg(i));
        ids.push_back(tasks.back().id);
        ids.push_back(tasks.back().id);
    }
    save(tasks);
    read([&](Connection& db) { EXPECT_EQ(TaskQueries::fetchSynced(db, ids).size(), 1200u); });
}

TEST_F(TaskQueriesTest, TheRequestLadder) {
    database->writer().write([](Connection& db) {
        insertProject(db, "binned", true);
        insertProject(db, "live", false);
    });
    // Each task differs from "open" by one or two fields, so a wrong result points to the
    // condition responsible.
    save({
        task("open"),
        task("logged", [](TaskItem& t) { t.isLogged = true; }),
        task("trashed", [](TaskItem& t) { t.isTrashed = true; }),
        task("inBinnedProject", [](TaskItem& t) { t.projectId = "binned"; }),
        task("loggedInBinnedProject",
             [](TaskItem& t) {
                 t.projectId = "binned";
                 t.isLogged = true;
             }),
        task("inLiveProject", [](TaskItem& t) { t.projectId = "live"; }),
        task("template", [](TaskItem& t) { t.isTemplate = true; }),
        task("trashedTemplate",
             [](TaskItem& t) {
                 t.isTemplate = true;
                 t.isTrashed = true;
             }),
    });
    // Neither of these may appear in any list below, not even the trashed one among the trashed
    // tasks.
    save({task("deleted"), task("deletedTrashed", [](TaskItem& t) { t.isTrashed = true; })},
         SyncState::deleted);
    save({task("inflight")}, SyncState::inflight);

    struct Case {
        const char* name;
        std::function<QStringList(Connection&)> fetch;
        QStringList expected;
    };
    // Visible means everything except the deleted sync state, so logged tasks, trashed tasks and
    // templates all count.
    const QStringList visible =
        sortedList({"open", "logged", "trashed", "inBinnedProject", "loggedInBinnedProject", "inLiveProject",
                    "template", "trashedTemplate", "inflight"});
    // Active leaves out logged and trashed tasks, templates and tasks of a trashed project. Logged
    // also drops the task whose project is trashed. Trashed looks at the task's own flag, so it
    // includes the trashed template but not tasks that merely sit in a trashed project.
    const std::vector<Case> cases = {
        {"visible", [](Connection& db) { return idsOf(TaskQueries::fetchVisible(db)); }, visible},
        {"active", [](Connection& db) { return idsOf(TaskQueries::fetchActive(db)); },
         sortedList({"open", "inLiveProject", "inflight"})},
        {"logged", [](Connection& db) { return idsOf(TaskQueries::fetchLogged(db)); },
         sortedList({"logged"})},
        {"trashed", [](Connection& db) { return idsOf(TaskQueries::fetchTrashed(db)); },
         sortedList({"trashed", "trashedTemplate"})},
        {"rank rows",
         [](Connection& db) {
             // Collected by hand because the id of a RankRow goes straight into a string list,
             // while idsOf reads a rawValue from it.
             QStringList ids;
             for (const RankRow& row : TaskQueries::fetchRankRows(db))
                 ids.append(row.id);
             ids.sort();
             return ids;
         },
         visible},
        {"narrowed request",
         [](Connection& db) {
             // A filter narrows the request it is added to: of trashed and trashedTemplate, only
             // the template is left.
             return idsOf(TaskQueries::fetchModels(
                 db, TaskQueries::trashedRequest().filter(QStringLiteral(R"("isTemplate" = ?)"), {true})));
         },
         sortedList({"trashedTemplate"})},
    };
    read([&](Connection& db) {
        for (const Case& c : cases)
            EXPECT_EQ(c.fetch(db), c.expected) << c.name;
    });
}

TEST_F(TaskQueriesTest, ChildrenAreActiveSubtasksInManualOrder) {
    database->writer().write([](Connection& db) { insertProject(db, "binned", true); });
    const auto child = [](const char* id, std::optional<QString> rank,
                          const std::function<void(TaskItem&)>& more) {
        // Capturing rank and more by reference works because task() runs the callback before it
        // returns.
        return task(id, [&](TaskItem& t) {
            t.parentId = "parent";
            t.order = LexoRank::fromRaw(rank);
            if (more)
                more(t);
        });
    };
    // The logged, trashed and binned children hold the lowest rank, 0|a, so they would lead the
    // list if a filter let them in.
    save({
        task("parent"),
        child("long", QStringLiteral("0|hzz"), nullptr),
        child("short", QStringLiteral("0|h"), nullptr),
        child("b-unranked", std::nullopt, nullptr),
        child("a-unranked", std::nullopt, nullptr),
        child("early-unranked", std::nullopt,
              [](TaskItem& t) { t.createdAt = taskQueriesCreated.addSecs(-60); }),
        child("logged", QStringLiteral("0|a"), [](TaskItem& t) { t.isLogged = true; }),
        child("trashed", QStringLiteral("0|a"), [](TaskItem& t) { t.isTrashed = true; }),
        child("binned", QStringLiteral("0|a"), [](TaskItem& t) { t.projectId = "binned"; }),
        task("elsewhere", [](TaskItem& t) { t.parentId = "other"; }),
    });
    read([](Connection& db) {
        // Not passed through idsOf, since the order is the point here.
        QStringList ids;
        for (const TaskItem& item : TaskQueries::fetchChildren(db, "parent"))
            ids.append(item.id.rawValue);
        // Ranked children come first, and 0|h precedes 0|hzz because a prefix sorts before a
        // longer text. Unranked ones follow by creation time, which puts the one made 60 seconds
        // earlier ahead, and then by id, a before b.
        EXPECT_EQ(ids, (QStringList{"short", "long", "early-unranked", "a-unranked", "b-unranked"}));
    });
}

TEST_F(TaskQueriesTest, SiblingsOfEveryContainerKind) {
    database->writer().write([](Connection& db) {
        insertProject(db, "P", false);
        insertProject(db, "binned", true);
    });
    // Some tasks fit two containers on purpose: aInProject has both an area and a project, and
    // markedInbox has a project as well as the inbox flag.
    save({
        task("pTop", [](TaskItem& t) { t.projectId = "P"; }),
        task("pSub",
             [](TaskItem& t) {
                 t.projectId = "P";
                 t.parentId = "pTop";
             }),
        task("aTop", [](TaskItem& t) { t.areaId = "A"; }),
        task("aSub",
             [](TaskItem& t) {
                 t.areaId = "A";
                 t.parentId = "aTop";
             }),
        task("aInProject",
             [](TaskItem& t) {
                 t.areaId = "A";
                 t.projectId = "P";
             }),
        task("loose"),
        task("markedInbox",
             [](TaskItem& t) {
                 t.isInInbox = true;
                 t.projectId = "P";
             }),
        task("binnedTop", [](TaskItem& t) { t.projectId = "binned"; }),
        task("loggedTop", [](TaskItem& t) { t.isLogged = true; }),
    });
    // The tasks without a parent that are neither logged nor in a trashed project.
    const QStringList everyTop = sortedList({"pTop", "aTop", "aInProject", "loose", "markedInbox"});
    struct Case {
        const char* name;
        ContainerKey container;
        std::optional<GtdList> view;
        QStringList expected;
    };
    // A task with a project does not count as a sibling in its area, so aInProject shows only
    // under the project. The view matters for uncategorized: the inbox narrows it to loose and
    // markedInbox, while today or no view gives every top-level task. The status group gives the
    // full set even with the inbox view. Today due is the one group that mixes subtasks with
    // top-level tasks.
    const std::vector<Case> cases = {
        {"project", ContainerKey::project("P"), std::nullopt,
         sortedList({"pTop", "aInProject", "markedInbox"})},
        {"area", ContainerKey::area("A"), GtdList::anytime, sortedList({"aTop"})},
        {"subtasks", ContainerKey::subtasks("pTop"), std::nullopt, sortedList({"pSub"})},
        {"date group", ContainerKey::dateGroup(3), std::nullopt, everyTop},
        {"status group", ContainerKey::statusGroup(StatusGroupID::someday), GtdList::inbox, everyTop},
        {"uncategorized in the inbox", ContainerKey::uncategorized(), GtdList::inbox,
         sortedList({"loose", "markedInbox"})},
        {"uncategorized in today", ContainerKey::uncategorized(), GtdList::today, everyTop},
        {"uncategorized without a view", ContainerKey::uncategorized(), std::nullopt, everyTop},
        {"today due", ContainerKey::todayDue(), GtdList::inbox, everyTop + sortedList({"pSub", "aSub"})},
    };
    read([&](Connection& db) {
        for (const Case& c : cases) {
            // Sorts a copy because the case is const and the today due list is two sorted lists
            // joined, which is not sorted as a whole.
            QStringList expected = c.expected;
            expected.sort();
            EXPECT_EQ(idsOf(TaskQueries::fetchSiblings(db, c.container, c.view)), expected) << c.name;
        }
    });
}

TEST_F(TaskQueriesTest, TaggedTasksInEveryState) {
    save({
        task("plain",
             [](TaskItem& t) {
                 // With two tags the task must be found under each of them, and once per query.
                 t.tagIds = {"red", "blue"};
             }),
        task("trashed",
             [](TaskItem& t) {
                 t.isTrashed = true;
                 t.tagIds = {"red"};
             }),
        task("other", [](TaskItem& t) { t.tagIds = {"blue"}; }),
    });
    save({task("deleted", [](TaskItem& t) { t.tagIds = {"red"}; })}, SyncState::deleted);
    read([](Connection& db) {
        // Lookup by tag applies no state filter: the trashed task and the one in the deleted sync
        // state both come back.
        EXPECT_EQ(idsOf(TaskQueries::fetchTagged(db, "red")), sortedList({"plain", "trashed", "deleted"}));
        EXPECT_EQ(idsOf(TaskQueries::fetchTagged(db, "blue")), sortedList({"plain", "other"}));
        EXPECT_TRUE(TaskQueries::fetchTagged(db, "green").empty());
    });
}

TEST_F(TaskQueriesTest, RankRowsCarryTheCreationKeyAndOnlyValidRanks) {
    struct Case {
        const char* id;
        QDateTime createdAt;
        const char* key;
    };
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    // The keys sort as text in date order: 400f for a second earlier, 8000 for the reference, bff0
    // for a second later, then c1c5. They match the bits of a double holding the seconds since the
    // reference, with the sign bit flipped for zero and above and all bits flipped below. For
    // instance, 1.0 is 3ff0000000000000 and becomes bff0000000000000, while -1.0 is
    // bff0000000000000 and becomes 400fffffffffffff.
    const std::vector<Case> cases = {
        {"reference", reference, "8000000000000000"},
        {"second later", reference.addSecs(1), "bff0000000000000"},
        {"second earlier", reference.addSecs(-1), "400fffffffffffff"},
        {"2024", QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc()), "c1c5a11c00000000"},
    };
    for (const Case& c : cases)
        save({task(c.id, [&](TaskItem& t) { t.createdAt = c.createdAt; })});
    save({task("ranked",
               [](TaskItem& t) {
                   t.order = LexoRank::fromRaw(QStringLiteral("0|hz"));
                   t.parentId = "reference";
               }),
          task("damaged")});
    // Overwrites the column with SQL after the normal save, so that text which is no rank reaches
    // the reading side.
    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(R"(UPDATE "task" SET "order" = ? WHERE "id" = ?)"),
                   {"not a rank", "damaged"});
    });

    read([&](Connection& db) {
        // Indexed by id because the order of the rank rows is not under test.
        QHash<QString, RankRow> rows;
        for (const RankRow& row : TaskQueries::fetchRankRows(db))
            rows.insert(row.id, row);
        for (const Case& c : cases) {
            // QHash::value gives a default-constructed row for an unknown id, so comparing the key
            // is also what shows that the row was returned.
            EXPECT_EQ(rows.value(c.id).createdAt, QString::fromLatin1(c.key)) << c.id;
            EXPECT_EQ(rows.value(c.id).rank, std::nullopt);
            EXPECT_EQ(rows.value(c.id).parentId, std::nullopt);
        }
        EXPECT_EQ(rows.value("ranked").rank, QStringLiteral("0|hz"));
        EXPECT_EQ(rows.value("ranked").parentId, QStringLiteral("reference"));
        // A damaged rank is read as no rank instead of failing the whole fetch, so one bad row
        // does not cost the others their places.
        EXPECT_EQ(rows.value("damaged").rank, std::nullopt);
        // The whole row still reads; only its place is lost.
        EXPECT_EQ(TaskQueries::fetchOne(db, "damaged")->order, std::nullopt);
    });
}

} // namespace
} // namespace vorlenk
