/*
 * Checks a queue of completion requests kept as files, through which a widget process hands work
 * to another one. Each request is a JSON file named by its id, and the folder it lies in is its
 * state: enqueue publishes it, claim takes it out of the queue, and unclaim, markDone,
 * moveToFailed and remove decide where it goes next. Loading does not consume anything, so it can
 * be repeated between steps. Each test works in a temporary folder of its own.
 */
#include "VorlenkCore/Integration/Widgets/WidgetActionQueue.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>

using namespace vorlenk;
using vorlenk::test::TempDir;

namespace {

// A whole second on purpose: requests are written with times to the second, and the decoder
// refuses a fraction.
const QDateTime second0 = QDateTime(QDate(2025, 3, 4), QTime(8, 0, 0), QTimeZone::utc());

WidgetCompletionRequest request(const char* uuid, const char* task, const QDateTime& at) {
    return {QUuid::fromString(QString::fromUtf8(uuid)), ID<TaskItem>(task), at};
}

// Creates the parent folders too, which some tests use to make a folder with a file in it. A
// failed assertion leaves just this function, not the calling test, and it requires the return
// type void.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The other process: writes its request by hand the way the widget does, a hidden temporary file in the
// queue folder renamed to its final name, without going through the queue's own code.
void widgetWrites(const QString& queueFolder, const QString& uuid, const QString& task, const QString& when) {
    // The three values are filled in by one arg call, so a percent sequence inside one value is
    // not replaced by the next. The id is upper case in the JSON but lower case in the file name.
    const QByteArray json = QStringLiteral(R"({"id":"%1","requestedAt":"%2","taskId":"%3"})")
                                .arg(uuid.toUpper(), when, task)
                                .toUtf8();
    const QString temporary =
        QDir(queueFolder).filePath(QLatin1Char('.') + uuid.toLower() + QStringLiteral(".tmp"));
    // The file is closed when this returns, so the rename below publishes complete contents.
    // Staying in one folder keeps it on one file system, where the name appears in a single step
    // and a reader cannot meet half a request.
    writeFile(temporary, json);
    ASSERT_EQ(
        std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(QDir(queueFolder).filePath(uuid.toLower() + QStringLiteral(".json")))
                        .constData()),
        0);
}

// Hidden files are included so that a leftover temporary file would show up in the comparisons.
// Folders are not listed and need a check of their own.
QStringList names(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(WidgetActionQueueTest, EnqueuePublishesOneFileNamedByTheRequest) {
    TempDir dir;
    const auto queue = WidgetActionQueue::inContainer(dir.path());
    ASSERT_TRUE(queue);
    EXPECT_EQ(queue->root(), QDir(dir.path()).filePath(QStringLiteral("widget-actions")));
    // Building the queue touches nothing on disk; the folders appear with the first write. Without
    // a container there is no queue at all.
    EXPECT_FALSE(QFileInfo::exists(queue->root()));
    EXPECT_FALSE(WidgetActionQueue::inContainer(std::nullopt));
    EXPECT_EQ(WidgetActionQueue::signalName(QStringLiteral("group")), QStringLiteral("group.widget-actions"));

    const auto made = request("{0A1B2C3D-0000-4000-8000-00000000ABCD}", "task-1", second0);
    const QString path = queue->enqueue(made);
    EXPECT_EQ(names(queue->queueDirectory()), QStringList{"0a1b2c3d-0000-4000-8000-00000000abcd.json"});
    EXPECT_EQ(
        path,
        QDir(queue->queueDirectory()).filePath(QStringLiteral("0a1b2c3d-0000-4000-8000-00000000abcd.json")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact bytes matter because another process reads them: upper-case id, UTC time ending in
    // Z, and the keys in this order. The file name uses the same id in lower case.
    EXPECT_EQ(
        file.readAll(),
        QByteArray(
            R"({"id":"0A1B2C3D-0000-4000-8000-00000000ABCD","requestedAt":"2025-03-04T08:00:00Z","taskId":"task-1"})"));
}

TEST(WidgetActionQueueTest, EnqueueNeverOverwritesAPublishedRequest) {
    TempDir dir;
    const WidgetActionQueue queue(dir.path());
    const auto first = request("{11111111-1111-4111-8111-111111111111}", "older", second0);
    const QString path = queue.enqueue(first);
    // Same id, so the same file name, but another task. The second enqueue must fail instead of
    // replacing the request already published.
    auto again = first;
    again.taskId = ID<TaskItem>("newer");
    EXPECT_THROW(queue.enqueue(again), SharedFileError);
    // The listing includes hidden files, so this also shows that the refused attempt left no
    // temporary file behind.
    EXPECT_EQ(names(queue.queueDirectory()), QStringList{"11111111-1111-4111-8111-111111111111.json"});
    ASSERT_EQ(queue.load().size(), 1u);
    EXPECT_EQ(queue.load()[0].request->taskId, ID<TaskItem>("older"));
}

TEST(WidgetActionQueueTest, LoadsWhatTheWidgetProcessWrote) {
    TempDir dir;
    const WidgetActionQueue queue(dir.path());
    const QString folder = queue.queueDirectory();
    QDir().mkpath(folder);
    // Files are created in the order b, a, c, so the sorted result below cannot come from creation
    // order by chance.
    widgetWrites(folder, QStringLiteral("bbbbbbbb-0000-4000-8000-000000000000"), QStringLiteral("b"),
                 QStringLiteral("2025-03-04T08:00:01Z"));
    widgetWrites(folder, QStringLiteral("aaaaaaaa-0000-4000-8000-000000000000"), QStringLiteral("a"),
                 QStringLiteral("2025-03-04T08:00:01Z"));
    widgetWrites(folder, QStringLiteral("cccccccc-0000-4000-8000-000000000000"), QStringLiteral("c"),
                 QStringLiteral("2025-03-04T08:00:00Z"));
    writeFile(QDir(folder).filePath(QStringLiteral("zzz.json")), "{not json");
    // This file and the next two are skipped: one has another extension, one starts with a dot,
    // and one has its extension in capitals. The broken zzz.json is different, since its name is
    // right, and it must be reported.
    writeFile(QDir(folder).filePath(QStringLiteral("note.txt")), "left alone");
    writeFile(QDir(folder).filePath(QStringLiteral(".half-written.json")), "{");
    writeFile(QDir(folder).filePath(QStringLiteral("upper.JSON")), "{}");

    const auto items = queue.load();
    std::vector<QString> order;
    for (const auto& item : items)
        order.push_back(QFileInfo(item.path).fileName());
    // Unreadable files come first, although zzz.json would be last by name. The rest go by request
    // time, c being a second older, and a tie is settled by file name, which puts a before b.
    EXPECT_EQ(order, (std::vector<QString>{"zzz.json", "cccccccc-0000-4000-8000-000000000000.json",
                                           "aaaaaaaa-0000-4000-8000-000000000000.json",
                                           "bbbbbbbb-0000-4000-8000-000000000000.json"}));
    EXPECT_FALSE(items[0].request);
    // An item that cannot be read has no request but does carry an error text, so the caller can
    // still set the file aside by its path.
    EXPECT_FALSE(items[0].error.isEmpty());
    EXPECT_EQ(items[1].request->taskId, ID<TaskItem>("c"));
    EXPECT_EQ(queue.pendingTaskIds(),
              (QSet<ID<TaskItem>>{ID<TaskItem>("a"), ID<TaskItem>("b"), ID<TaskItem>("c")}));
    EXPECT_TRUE(names(folder).contains(QStringLiteral("note.txt")));
}

TEST(WidgetActionQueueTest, NothingQueuedYet) {
    TempDir dir;
    const WidgetActionQueue queue = *WidgetActionQueue::inContainer(dir.path());
    // Missing folders count as empty for loading, for both lookups and for pruning, and none of
    // these calls may create them.
    EXPECT_TRUE(queue.load().empty());
    EXPECT_TRUE(queue.pendingTaskIds().isEmpty());
    EXPECT_TRUE(queue.doneTaskIds(second0).isEmpty());
    queue.pruneDone(second0);
    EXPECT_FALSE(QFileInfo::exists(queue.root()));
}

TEST(WidgetActionQueueTest, DoneRequestsAreSeenAfterTheSnapshotAndPruned) {
    TempDir dir;
    const WidgetActionQueue queue(dir.path());
    const auto at = request("{00000000-0000-4000-8000-000000000001}", "at", second0);
    const auto after = request("{00000000-0000-4000-8000-000000000002}", "after", second0.addSecs(1));
    const auto before = request("{00000000-0000-4000-8000-000000000003}", "before", second0.addSecs(-1));
    for (const auto& r : {at, after, before})
        queue.markDone(queue.enqueue(r));
    writeFile(QDir(queue.doneDirectory()).filePath(QStringLiteral("unreadable.json")), "x");
    EXPECT_TRUE(names(queue.queueDirectory()).isEmpty());

    // The comparison is strict: the request made exactly at the given time is left out, as is the
    // one a second before. The unreadable file is passed over without an error.
    EXPECT_EQ(queue.doneTaskIds(second0), QSet<ID<TaskItem>>{ID<TaskItem>("after")});

    // What is not a request file of the queue's is never pruned: another name, a folder named like a
    // request with the user's files in it, a link.
    writeFile(QDir(queue.doneDirectory()).filePath(QStringLiteral("junk.bin")), "x");
    writeFile(QDir(queue.doneDirectory()).filePath(QStringLiteral("old.json/notes.txt")), "kept");
    // The link needs an existing target, because a listing of files leaves out broken links and
    // the check below would then miss it.
    ASSERT_TRUE(QFile::link(QDir(queue.doneDirectory()).filePath(QStringLiteral("junk.bin")),
                            QDir(queue.doneDirectory()).filePath(QStringLiteral("link.json"))));
    queue.pruneDone(second0);
    // Pruning spares a request made exactly at the cutoff, which is why number 1 is still here,
    // and drops number 3 from a second earlier. The unreadable request file is gone as well.
    EXPECT_EQ(names(queue.doneDirectory()),
              (QStringList{"00000000-0000-4000-8000-000000000001.json",
                           "00000000-0000-4000-8000-000000000002.json", "junk.bin", "link.json"}));
    EXPECT_TRUE(
        QFileInfo(QDir(queue.doneDirectory()).filePath(QStringLiteral("old.json/notes.txt"))).isFile());
}

TEST(WidgetActionQueueTest, MarkDoneReplacesAndFailedKeepsBoth) {
    TempDir dir;
    const WidgetActionQueue queue(dir.path());
    const auto r = request("{00000000-0000-4000-8000-000000000009}", "t", second0);
    queue.markDone(queue.enqueue(r));
    auto newer = r;
    // The same id with a time 30 seconds later, so both requests compete for one name in the done
    // folder.
    newer.requestedAt = second0.addSecs(30);
    queue.markDone(queue.enqueue(newer));
    EXPECT_EQ(names(queue.doneDirectory()).size(), 1);
    // Ten seconds lies between the two request times. Finding t proves that the later request
    // replaced the earlier one, which would have been left out.
    EXPECT_EQ(queue.doneTaskIds(second0.addSecs(10)), QSet<ID<TaskItem>>{ID<TaskItem>("t")});

    // Enqueuing the same request again works because its earlier file has already moved out of the
    // queue folder.
    queue.moveToFailed(queue.enqueue(r));
    queue.moveToFailed(queue.enqueue(r));
    const QStringList failed = names(queue.failedDirectory());
    ASSERT_EQ(failed.size(), 2);
    EXPECT_TRUE(failed.contains(r.fileName()));
    const QString other = failed.at(0) == r.fileName() ? failed.at(1) : failed.at(0);
    EXPECT_TRUE(other.endsWith(QLatin1Char('-') + r.fileName()));
    // The second file gets a UUID of 36 characters and a hyphen in front of its own name. That
    // name is 41 characters long, so the total is 78.
    EXPECT_EQ(other.size(), 36 + 1 + r.fileName().size());

    const QString queued = queue.enqueue(r);
    queue.remove(queued);
    EXPECT_FALSE(QFileInfo::exists(queued));
    // Removing a file that is no longer there is reported as an error, not ignored.
    EXPECT_THROW(queue.remove(queued), SharedFileError);
}

// A folder that happens to be named like a request is no request: set aside once, like any unreadable
// file, and gone from the queue for every later drain.
TEST(WidgetActionQueueTest, AFolderNamedLikeARequestIsSetAsideOnce) {
    TempDir dir;
    const WidgetActionQueue queue(dir.path());
    const QString folder = QDir(queue.queueDirectory()).filePath(QStringLiteral("odd.json"));
    // The inner folder lets the test see that the whole tree is moved, not just an empty shell.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
    std::vector<WidgetActionQueue::Item> items = queue.load();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FALSE(items[0].request);
    queue.moveToFailed(items[0].path);
    EXPECT_TRUE(queue.load().empty());
    EXPECT_TRUE(QFileInfo(QDir(queue.failedDirectory()).filePath(QStringLiteral("odd.json/inside"))).isDir());

    // A second such folder of the same name goes beside the first.
    ASSERT_TRUE(QDir().mkpath(folder));
    // The call to at throws on an empty list, so a folder that was not picked up fails the test
    // here. The temporary vector lives until the call has finished, which keeps its path valid.
    queue.moveToFailed(queue.load().at(0).path);
    EXPECT_TRUE(queue.load().empty());
    EXPECT_EQ(QDir(queue.failedDirectory()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

TEST(WidgetActionQueueTest, RequestFormReadsEitherCase) {
    struct Case {
        QByteArray json;
        bool reads;
    };
    // The id may come in either case and unknown keys are ignored. A missing time, a malformed id
    // and a time with half a second are each refused.
    const std::vector<Case> cases = {
        {R"({"id":"0a1b2c3d-0000-4000-8000-00000000abcd","requestedAt":"2025-03-04T08:00:00Z","taskId":"t"})",
         true},
        {R"({"id":"0A1B2C3D-0000-4000-8000-00000000ABCD","requestedAt":"2025-03-04T08:00:00Z","taskId":"t","x":1})",
         true},
        {R"({"id":"0A1B2C3D-0000-4000-8000-00000000ABCD","taskId":"t"})", false},
        {R"({"id":"nope","requestedAt":"2025-03-04T08:00:00Z","taskId":"t"})", false},
        {R"({"id":"0A1B2C3D-0000-4000-8000-00000000ABCD","requestedAt":"2025-03-04T08:00:00.5Z","taskId":"t"})",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.constData());
        bool read = true;
        // Decoding reports a bad request by throwing, and the flag turns that into a value that
        // can be compared with the case.
        try {
            WidgetCompletionRequest::decode(c.json);
        } catch (const std::exception&) {
            read = false;
        }
        EXPECT_EQ(read, c.reads);
    }
}

TEST(WidgetActionQueueTest, ClaimedRequestsLeaveTheQueueYetStayHiddenFromTheWidget) {
    TempDir dir;
    const WidgetActionQueue queue(dir.file(QStringLiteral("widget-actions")));
    const QString id = QStringLiteral("5b1c6a0e-8f7d-4c9e-9a51-0c1d2e3f4a5b");
    widgetWrites(queue.queueDirectory(), id, QStringLiteral("t1"), QStringLiteral("2025-03-04T08:00:00Z"));
    const std::vector<WidgetActionQueue::Item> waiting = queue.load();
    ASSERT_EQ(waiting.size(), 1u);

    // Claiming keeps the file name and changes the folder, so the request can later go back under
    // the name it had.
    const QString claimed = queue.claim(waiting.front().path);
    EXPECT_EQ(claimed, QDir(queue.claimedDirectory()).filePath(id + QStringLiteral(".json")));
    EXPECT_TRUE(queue.load().empty());
    const std::vector<WidgetActionQueue::Item> taken = queue.loadClaimed();
    ASSERT_EQ(taken.size(), 1u);
    ASSERT_TRUE(taken.front().request);
    EXPECT_EQ(taken.front().request->taskId, ID<TaskItem>("t1"));
    // Pending ids cover claimed requests as well. Otherwise the task would show up in the widget
    // again between being claimed and being completed.
    EXPECT_EQ(queue.pendingTaskIds(), (QSet<ID<TaskItem>>{ID<TaskItem>("t1")}));

    // Back in the queue for a later drain; a name already waiting there is never overwritten.
    queue.unclaim(claimed);
    EXPECT_TRUE(names(queue.claimedDirectory()).isEmpty());
    EXPECT_EQ(names(queue.queueDirectory()), QStringList{id + QStringLiteral(".json")});
    const QString again = queue.claim(queue.load().front().path);
    // The name is free in the queue while the first request is claimed, so a second one with the
    // same id can take it.
    widgetWrites(queue.queueDirectory(), id, QStringLiteral("t2"), QStringLiteral("2025-03-04T08:00:01Z"));
    EXPECT_THROW(queue.unclaim(again), SharedFileError);
    // The refused return loses neither request: t1 stays claimed and t2 stays queued.
    EXPECT_EQ(queue.loadClaimed().size(), 1u);
    EXPECT_EQ(queue.load().front().request->taskId, ID<TaskItem>("t2"));
}
