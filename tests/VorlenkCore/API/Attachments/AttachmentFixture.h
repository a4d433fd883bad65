/*
 * Gives attachment tests a temporary folder with a database and a byte store, a test server, and
 * an HTTP client on a manual clock. The members are built in the order they are declared, ending
 * with the service that joins them. Rows, stored files and server copies are set up by separate
 * helpers, so a test can make the three disagree. Teardown stops the service and waits for its
 * drain before the members go.
 */
#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/API/Attachments/AttachmentService.h"
#include "VorlenkCore/API/Attachments/ClientAttachmentAPI.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "support/EventLoop.h"
#include "support/FixedBearerToken.h"
#include "support/RunTask.h"
#include "support/TempDir.h"
#include "support/TestServer.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {

// A real workspace file, a real attachment folder and the test server, with an attachment service
// over the HTTP client between them. The workspace starts attached to an account.
class AttachmentFixture : public ::testing::Test {
protected:
    AttachmentFixture() {
        // The client receives the address of a member declared before it, so the token outlives
        // the fixture's own hold on the client.
        client->setTokenProvider(&token);
        setMode(WorkspaceMode::account);
    }
    ~AttachmentFixture() override {
        // A drain still running would use the database, store and server that are destroyed next.
        // Stopping comes first, so the wait is for work already told to end.
        service->stop();
        waitUntil([&] { return !service->isDraining(); });
    }

    // Every time lies on one UTC day, so tests compare by hour alone: rows are created at 8 by
    // default and the clock starts at 9.
    static QDateTime at(int hour, int minute = 0) {
        return QDateTime(QDate(2024, 5, 1), QTime(hour, minute), QTimeZone::utc());
    }

    void setMode(WorkspaceMode mode) {
        database->updateWorkspace([mode](WorkspaceRecord& record) { record.mode = mode; });
    }

    // A row as the table holds it, in the given sync state.
    void put(const Attachment& attachment, SyncState state = SyncState::synced, qint64 failures = 0) {
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Attachment>{attachment, SyncMeta{state, {}, at(8), {}, failures, {}}});
        });
    }
    // Gives nullopt when the table has no such row, which tests use to show that nothing was
    // written.
    std::optional<Synced<Attachment>> row(const ID<Attachment>& id) const {
        return database->reader().read([&](Connection& db) { return AttachmentQueries::fetchOne(db, id); });
    }
    // Builds a value without saving it. A remoteId of nullopt means the server has no copy. The
    // size is taken as given, not from any stored bytes, and task t1 is named without a row being
    // made for it.
    static Attachment attachment(const char* id, const QString& filename, std::optional<QString> remoteId,
                                 qint64 size = 0) {
        Attachment a;
        a.id = ID<Attachment>(id);
        a.remoteId = std::move(remoteId);
        a.taskId = ID<TaskItem>("t1");
        a.filename = filename;
        a.mimeType = QStringLiteral("text/plain");
        a.size = size;
        a.createdAt = at(8);
        a.updatedAt = at(8);
        return a;
    }
    // A file the server keeps under remoteId.
    void serverHas(const QString& remoteId, const QByteArray& bytes, const QString& filename = "a.txt") {
        server.putAttachment({remoteId, QStringLiteral("taskId"), QStringLiteral("t1"), filename,
                              QStringLiteral("text/plain"), bytes});
    }
    // A missing file and an empty one both give an empty array; filesOnDisk() tells them apart.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
        return path;
    }
    // Every file under the attachments folder, relative to it, sorted.
    QStringList filesOnDisk() const {
        QStringList names;
        const QDir root(store.root());
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Hidden files are listed too, so a temporary file left behind under a dotted name
            // would be noticed.
            for (const QString& file : QDir(root.filePath(folder)).entryList(QDir::Files | QDir::Hidden)) {
                names.append(folder + u'/' + file);
            }
        }
        names.sort();
        return names;
    }
    // The client sends a request again when its connection drops before any answer, so a drop that is
    // to reach the caller has to last.
    static TestServer::Fault dropAlways() {
        TestServer::Fault fault = TestServer::Fault::drop();
        fault.times = -1;
        return fault;
    }
    void drain() { runTask(service->drainPending(stop.get_token())); }
    void settleDrains() {
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(waitUntil([&] { return !service->isDraining(); }));
    }

    TempDir dir;
    TestServer server;
    FixedBearerToken token{QStringLiteral("token-1"), QStringLiteral("token-1")};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(9));
    std::shared_ptr<APIClient> client = std::make_shared<APIClient>(
        server.baseUrl(), clock, ClientIdentity::make("linux", "1.4.2", "debian", "12", "x86_64"),
        std::chrono::milliseconds(5000));
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod);
    AttachmentByteStore store{dir.file(QStringLiteral("Attachments"))};
    std::shared_ptr<AttachmentService> service =
        AttachmentService::make(database, store, std::make_shared<ClientAttachmentAPI>(client), clock);
    // A stop cannot be taken back: after request_stop(), every token from this source is already
    // stopped, including those used by later calls in the same test.
    std::stop_source stop;
};

} // namespace vorlenk::test
