#include "AccountSyncFixture.h"
#include "support/LogCapture.h"

namespace vorlenk {

namespace {

// A server page holding rows this computer cannot read beside rows it can.
class UnreadableRowTest : public test::AccountSyncFixture {
protected:
    // The server's row with one member replaced, as another client could have left it.
    void spoil(const QString& kind, const QString& id, const QString& member, const JsonValue& value) {
        JsonObject row = server.row(kind, id).value_or(JsonObject());
        ASSERT_FALSE(row.isEmpty()) << id.toStdString();
        row.insert(member, value);
        row.remove(QStringLiteral("updatedAt"));
        row.remove(QStringLiteral("reminders"));
        server.putRow(kind, row);
    }
    void renameOnServer(const QString& id, const QString& title) {
        JsonObject row = *server.row(QStringLiteral("tasks"), id);
        row.insert(QStringLiteral("title"), title);
        row.remove(QStringLiteral("updatedAt"));
        row.remove(QStringLiteral("reminders"));
        server.putRow(QStringLiteral("tasks"), row);
    }
    QString addProject(const Device& on, const QString& name) {
        Project project;
        project.id = ID<Project>(newId());
        project.name = name;
        project.createdAt = clock->now();
        project.updatedAt = clock->now();
        on.database->writer().write([&](Connection& db) {
            SyncedKind<Project>::save(db, {project, SyncMeta::fresh(clock->now())});
        });
        return project.id.rawValue;
    }
    static bool isError(const SyncStatus& status) {
        return std::holds_alternative<SyncStatus::Error>(status.value);
    }
    static QString errorText(const SyncStatus& status) {
        const auto* error = std::get_if<SyncStatus::Error>(&status.value);
        return error ? error->message : QString();
    }
};

} // namespace

// A delta page with a task whose title is a number, one whose completion is a word and a project whose
// order is an object, before a rename this computer can read: the rename arrives, the cursor moves past
// the page, the log names each row skipped by kind and id (never by title), and the status says which
// changes could not be read. The next sync asks from where the page ended, not for the same page.
TEST_F(UnreadableRowTest, ARowThatCannotBeReadHoldsBackNoOtherAndIsToldInTheStatusAndTheLog) {
    const QString numbered = addTask(a, QStringLiteral("Numbered title"));
    const QString worded = addTask(a, QStringLiteral("Worded completion"));
    const QString renamed = addTask(a, QStringLiteral("Renamed there"));
    const QString project = addProject(a, QStringLiteral("Garden"));
    ASSERT_EQ(syncNow(a), (PushComplete{4, 0}));
    ASSERT_TRUE(syncNow(b));
    ASSERT_TRUE(task(b, renamed));

    clock->advance(60'000);
    spoil(QStringLiteral("tasks"), numbered, QStringLiteral("title"), JsonValue(42));
    spoil(QStringLiteral("tasks"), worded, QStringLiteral("isCompleted"), JsonValue(QStringLiteral("yes")));
    spoil(QStringLiteral("projects"), project, QStringLiteral("order"), JsonValue(JsonObject()));
    renameOnServer(renamed, QStringLiteral("Renamed on the server"));
    const SyncCursorRecord before = cursor(b);

    test::LogCapture log;
    server.clearRequests();
    ASSERT_TRUE(syncNow(b));
    EXPECT_EQ(task(b, renamed)->model.title, QStringLiteral("Renamed on the server"));
    EXPECT_EQ(task(b, numbered)->model.title, QStringLiteral("Numbered title")) << "left as it was";
    EXPECT_FALSE(task(b, worded)->model.isCompleted);
    EXPECT_NE(cursor(b).lastSyncTime, before.lastSyncTime) << "the cursor moves past the page";

    const SyncStatus status = b.engine->status();
    ASSERT_TRUE(isError(status));
    EXPECT_TRUE(errorText(status).contains(QStringLiteral("3 changes from the server could not be read")))
        << errorText(status).toStdString();
    for (const QString& named : {QStringLiteral("tasks ") + numbered, QStringLiteral("tasks ") + worded,
                                 QStringLiteral("projects ") + project}) {
        EXPECT_EQ(log.containing(named).size(), 1) << named.toStdString() << "\n"
                                                   << log.captured().join(u'\n').toStdString();
    }
    for (const char* title : {"Numbered title", "Worded completion", "Garden"})
        EXPECT_TRUE(log.containing(QString::fromLatin1(title)).isEmpty()) << title;

    // Nothing new: the next sync reads an empty page from where this one ended, and says it is synced.
    const auto asked = server.requests(QStringLiteral("GET"), QStringLiteral("sync/changes"));
    ASSERT_EQ(asked.size(), 1u);
    server.clearRequests();
    clock->advance(1'000);
    renameOnServer(renamed, QStringLiteral("Renamed once more"));
    ASSERT_TRUE(syncNow(b));
    const auto next = server.requests(QStringLiteral("GET"), QStringLiteral("sync/changes"));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_NE(next.front().query.queryItemValue(QStringLiteral("since")),
              asked.front().query.queryItemValue(QStringLiteral("since")));
    EXPECT_EQ(task(b, renamed)->model.title, QStringLiteral("Renamed once more"));
    EXPECT_TRUE(std::holds_alternative<SyncStatus::Synced>(b.engine->status().value));
}

// A full download holding a row this computer cannot read keeps that row's local copy: a row that did not
// read is no row the server lacks.
TEST_F(UnreadableRowTest, AFullDownloadKeepsTheLocalCopyOfARowItCannotRead) {
    const QString numbered = addTask(a, QStringLiteral("Numbered title"));
    const QString plain = addTask(a, QStringLiteral("Plain"));
    ASSERT_EQ(syncNow(a), (PushComplete{2, 0}));
    ASSERT_TRUE(syncNow(b));
    clock->advance(60'000);
    spoil(QStringLiteral("tasks"), numbered, QStringLiteral("title"), JsonValue(42));
    renameOnServer(plain, QStringLiteral("Plain, renamed"));

    ASSERT_TRUE(syncNow(b, true));
    ASSERT_TRUE(task(b, numbered)) << "kept";
    EXPECT_EQ(task(b, numbered)->model.title, QStringLiteral("Numbered title"));
    EXPECT_EQ(task(b, plain)->model.title, QStringLiteral("Plain, renamed"));
    EXPECT_TRUE(isError(b.engine->status()));
}

} // namespace vorlenk
