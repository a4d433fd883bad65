/*
 * Gives each test a database file of its own, fixed times, and builders that pair a model with
 * sync metadata. The builders only return values: nothing is stored until a test hands the row to
 * save or saveAttachment, so a test can change fields in between. Stored rows are read back
 * through load, attachments or read, which use the database's reader, while saving and write go
 * through its writer.
 */
#pragma once

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Sync/Tables/EntityTable.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {

// A workspace file in a temporary folder and small builders of synced rows, for the sync table tests.
class SyncWriterFixture : public ::testing::Test {
protected:
    // All times fall on one UTC day, so they compare by hour alone: rows are created at 8, last
    // synced at 9, and now is 12. For example, at(11, 30) lies half an hour before now.
    static QDateTime at(int hour, int minute = 0, int second = 0) {
        return QDateTime(QDate(2025, 3, 1), QTime(hour, minute, second), QTimeZone::utc());
    }
    const QDateTime created = at(8);
    const QDateTime now = at(12);

    // Declared before database, whose path comes from it. Members are destroyed in reverse, so the
    // folder outlasts the fixture's hold on the database.
    TempDir dir;
    std::shared_ptr<AppDatabase> database =
        AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::qa);

    // A synced row was last synced at some time: at nine unless given.
    static SyncMeta meta(SyncState state, qint64 failures = 0, std::optional<QDateTime> inflightSince = {},
                         std::optional<QDateTime> lastSyncedAt = {},
                         std::optional<QDateTime> modifiedAt = {}) {
        // Only the synced state gets the default time. A row built as updated or created has no
        // last sync time unless the caller passes one, and tests of merging depend on that
        // difference.
        if (state == SyncState::synced && !lastSyncedAt)
            lastSyncedAt = at(9);
        // The last error is left empty; a test that needs one sets it on the returned row.
        return SyncMeta{state, lastSyncedAt, modifiedAt, inflightSince, failures, std::nullopt};
    }

    Synced<TaskItem> task(const QString& id, SyncState state = SyncState::synced,
                          const QString& title = {}) const {
        TaskItem item;
        item.id = ID<TaskItem>(id);
        // An empty title falls back to the id, so a task with a truly empty title has to be given
        // it on the returned model.
        item.title = title.isEmpty() ? id : title;
        item.createdAt = created;
        item.updatedAt = created;
        return {item, meta(state)};
    }
    Synced<Area> area(const QString& id, SyncState state = SyncState::synced) const {
        Area item;
        item.id = ID<Area>(id);
        item.name = id;
        item.createdAt = created;
        item.updatedAt = created;
        return {item, meta(state)};
    }
    Synced<Project> project(const QString& id, SyncState state = SyncState::synced) const {
        Project item;
        item.id = ID<Project>(id);
        item.name = id;
        item.createdAt = created;
        item.updatedAt = created;
        return {item, meta(state)};
    }
    Synced<Tag> tag(const QString& id, SyncState state = SyncState::synced) const {
        Tag item;
        item.id = ID<Tag>(id);
        item.name = id;
        item.createdAt = created;
        item.updatedAt = created;
        return {item, meta(state)};
    }
    Synced<Plan> plan(const QString& id, SyncState state = SyncState::synced) const {
        Plan item;
        item.id = ID<Plan>(id);
        item.name = id;
        item.createdAt = created;
        item.updatedAt = created;
        return {item, meta(state)};
    }
    Synced<Reminder> reminder(const QString& id, const QString& taskId,
                              SyncState state = SyncState::synced) const {
        Reminder item;
        item.id = ID<Reminder>(id);
        item.taskId = ID<TaskItem>(taskId);
        item.scheduledAt = at(18);
        // Carries the id the reminder was built with, so a test can still recognise the row after
        // its id has changed.
        item.message = QStringLiteral("ring ") + id;
        item.createdAt = created;
        item.updatedAt = created;
        return {item, meta(state)};
    }
    Synced<Attachment> attachment(const QString& id, const AttachmentOwner& owner,
                                  std::optional<QString> remoteId,
                                  SyncState state = SyncState::synced) const {
        Attachment item;
        item.id = ID<Attachment>(id);
        item.remoteId = std::move(remoteId);
        // At most one of the two owner fields is set. An owner that is neither a task nor a
        // project leaves both empty.
        if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value))
            item.taskId = task->id;
        if (const auto* project = std::get_if<AttachmentOwner::Project>(&owner.value))
            item.projectId = project->id;
        item.filename = id + QStringLiteral(".pdf");
        item.createdAt = created;
        item.updatedAt = created;
        // The sync time is passed explicitly, so an attachment has 08:00 in any state. This
        // differs from the other builders, where a created row has no sync time and a synced one
        // has 09:00.
        return {item, meta(state, 0, {}, created)};
    }

    // The table is chosen by the model type through SyncedKind. Attachments go through
    // saveAttachment instead.
    template <class Model> void save(const Synced<Model>& row) {
        database->writer().write([&](Connection& db) { SyncedKind<Model>::save(db, row); });
    }
    void saveAttachment(const Synced<Attachment>& row) {
        database->writer().write([&](Connection& db) { TableRows::save(db, row); });
    }
    // An id without a row gives an empty optional. Tests that dereference the result directly rely
    // on the row being there.
    template <class Model> std::optional<Synced<Model>> load(const QString& id) {
        return database->reader().read([&](Connection& db) { return SyncWriter::fetch<Model>(db, id); });
    }
    // The plain auto return type hands the body's result back as a value, even if the body returns
    // a reference.
    template <class F> auto write(F&& body) {
        return database->writer().write([&](Connection& db) { return body(db); });
    }
    template <class F> auto read(F&& body) {
        return database->reader().read([&](Connection& db) { return body(db); });
    }
    std::vector<Synced<Attachment>> attachments() {
        return read([](Connection& db) { return TableRows::fetchAll<Synced<Attachment>>(db); });
    }
    static EntityTable table(EntityKind kind) { return EntityTable::registry().value(kind); }

    static SyncPageWire page(const QString& json) {
        return SyncPageWire::fromJson(CanonicalJson::parseObject(json));
    }
};

} // namespace vorlenk::test
