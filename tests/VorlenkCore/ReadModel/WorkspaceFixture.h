#pragma once

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "support/TempDir.h"

#include <QTimeZone>
#include <memory>

namespace vorlenk::test {

// A workspace database in a real file with helpers that write rows in a chosen sync state.
class WorkspaceFixture {
public:
    WorkspaceFixture()
        : database(AppDatabase::atPath(dir.file(QStringLiteral("workspace.sqlite")), APIEnvironment::prod)) {}

    static QDateTime at(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc());
    }

    static TaskItem task(const char* id, const QDateTime& created = at(2024, 1, 1)) {
        TaskItem task;
        task.id = ID<TaskItem>(id);
        task.title = QString::fromUtf8(id);
        task.createdAt = created;
        task.updatedAt = created;
        return task;
    }

    static Project project(const char* id, const QDateTime& created = at(2024, 1, 1)) {
        Project project;
        project.id = ID<Project>(id);
        project.name = QString::fromUtf8(id);
        project.createdAt = created;
        project.updatedAt = created;
        return project;
    }

    // A task named by its id at `rank` in its list, but for every `unrankedEvery`th rank, which is left
    // without one (it sorts by creation), as for a property test's mixed workspace.
    static TaskItem sometimesRanked(const QString& id, int rank, int unrankedEvery) {
        TaskItem t = task("x");
        t.id = ID<TaskItem>(id);
        t.title = id;
        if (rank % unrankedEvery != 0)
            t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank, 4, 10, QLatin1Char('0')));
        return t;
    }

    // Synced areas "area-0", "area-1", … named by their ids, made on 1 January 2024.
    static void writeAreas(Connection& db, int count) {
        for (int a = 0; a < count; ++a) {
            Area area;
            area.id = ID<Area>(QStringLiteral("area-%1").arg(a));
            area.name = area.id.rawValue;
            area.createdAt = area.updatedAt = at(2024, 1, 1);
            TableRows::insert(db, Synced<Area>{area, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
        }
    }

    template <class Model> void put(const Model& model, SyncState state = SyncState::synced) {
        database->writer().write([&](Connection& db) {
            TableRows::save(db, Synced<Model>{model, SyncMeta{state, {}, {}, {}, 0, {}}});
        });
    }

    TempDir dir;
    std::shared_ptr<AppDatabase> database;
};

inline std::optional<LexoRank> rank(const char* text) {
    return LexoRank::fromRaw(QString::fromUtf8(text));
}

} // namespace vorlenk::test
