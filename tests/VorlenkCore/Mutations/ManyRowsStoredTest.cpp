#include "MutationFixture.h"
#include "support/EventLoop.h"

#include <QCryptographicHash>
#include <string>
#include <vector>

namespace vorlenk::test {
namespace {

// What a change of many rows leaves in the file, every table with the sync bookkeeping and the rows kept
// as last seen on the server, as a digest: the same rows in the same columns give the same digest,
// whichever way the rows were read and written.
class ManyRowsStoredTest : public MutationFixture {
protected:
    static constexpr int taskCount = int(MutationHandler::backgroundRows) + 50;
    static constexpr int parentCount = 20;

    ManyRowsStoredTest() {
        seed(tag("errands", "Errands"));
        seed(tag("home", "Home"));
        seed(project("plans"));
        database->writer().write([&](Connection& db) {
            // Rows the server has, rows it has not seen yet and rows changed since it saw them; some in a
            // project, some tagged.
            for (int n = 0; n < taskCount; ++n) {
                TaskItem item = task(qPrintable(QStringLiteral("t%1").arg(n, 3, 10, QLatin1Char('0'))));
                if (n % 7 == 0) {
                    item.isInInbox = false;
                    item.isAnytime = true;
                    item.projectId = ID<Project>("plans");
                }
                if (n % 5 == 0)
                    item.tagIds = {ID<Tag>("errands")};
                seed(db, item,
                     n % 11 == 0   ? SyncState::created
                     : n % 13 == 0 ? SyncState::updated
                                   : SyncState::synced);
                ids.push_back(item.id);
            }
            // Parents that follow their subtasks: one subtask done, the other open and changed with the
            // rows, the parent not.
            for (int n = 0; n < parentCount; ++n) {
                const QString parent = QStringLiteral("p%1").arg(n, 2, 10, QLatin1Char('0'));
                seed(db, task(qPrintable(parent)), SyncState::synced);
                TaskItem done = task(qPrintable(parent + QStringLiteral("-done")));
                done.parentId = ID<TaskItem>(parent);
                done.isCompleted = true;
                done.completion = 1;
                done.completedAt = at(2);
                seed(db, done, SyncState::synced);
                TaskItem open = task(qPrintable(parent + QStringLiteral("-open")));
                open.parentId = ID<TaskItem>(parent);
                seed(db, open, SyncState::synced);
                ids.push_back(open.id);
            }
        });
    }

    // A digest of every table, as the dump gives them.
    QString digest() {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const auto& [table, rows] : dump()) {
            hash.addData(table.toUtf8());
            for (const QString& row : rows) {
                hash.addData("\n");
                hash.addData(row.toUtf8());
            }
            hash.addData("\n\n");
        }
        return QString::fromLatin1(hash.result().toHex().left(16));
    }

    // The change written off the main thread, as a window asks for it.
    void write(const Mutation& mutation) {
        ASSERT_TRUE(MutationHandler::writesInBackground(mutation));
        std::optional<AppliedMutation> outcome;
        handler.applyThen(mutation, QStringLiteral("Change"),
                          [&](AppliedMutation applied) { outcome = std::move(applied); });
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        ASSERT_FALSE(outcome->error);
    }

    void undoLast() {
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !handler.isWritingInBackground(); }));
    }

    Ids ids;
};

// A trash, a tag change and a restore from the Trash of many rows, and the undo of each, leave the file
// with the rows they always left: the tasks, their tag links, the parents that follow their subtasks, the
// sync states and the rows kept as last seen on the server. The digests were taken from the rows as
// each was written one statement per row and read back row by row.
TEST_F(ManyRowsStoredTest, ABulkChangeAndItsUndoLeaveTheRowsTheyAlwaysLeft) {
    struct Step {
        const char* name;
        std::function<void()> run;
        std::string digest;
    };
    const std::vector<Step> steps{
        {"trash",
         [&] {
             write(Mutation::TrashTasks{ids, TrashScope::thisTask, false, QStringLiteral("b1")});
             // Its parent's other subtask is done: the parent follows.
             EXPECT_TRUE(stored(ID<TaskItem>("p00"))->model.isCompleted);
         },
         "6ed2b97a119b7fa2"},
        {"its undo",
         [&] {
             undoLast();
             EXPECT_FALSE(stored(ID<TaskItem>("p00"))->model.isCompleted);
         },
         "a0ed53ce8e6e741b"},
        {"tag",
         [&] {
             write(Mutation::SetTags{ids, {ID<Tag>("home"), ID<Tag>("errands")}});
         },
         "9cc3a3aa73ddfa27"},
        {"its undo", [&] { undoLast(); }, "a0ed53ce8e6e741b"},
        {"trash again",
         [&] {
             write(Mutation::TrashTasks{ids, TrashScope::thisTask, false, QStringLiteral("b2")});
         },
         "9c1c7bf7728cf342"},
        {"restore from the Trash",
         [&] {
             write(Mutation::RestoreFromTrash{EntitySelection{ids, {}}});
         },
         "ef10ca797a2663eb"},
        {"its undo", [&] { undoLast(); }, "9c1c7bf7728cf342"},
        {"the trash's undo", [&] { undoLast(); }, "a0ed53ce8e6e741b"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.run();
        EXPECT_EQ(digest().toStdString(), step.digest);
    }
}

} // namespace
} // namespace vorlenk::test
