#pragma once

#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"

#include <QDateTime>
#include <functional>

namespace vorlenk::bench {

// The rows a benchmark that seeds its own workspace shares with the others that do: areas, projects and
// tags numbered from 0 and named by their number, tasks' ids in one pattern, every row synced and made at
// `now`.
struct BenchRows {
    QDateTime now;

    SyncMeta synced() const { return SyncMeta{SyncState::synced, now, now, {}, 0, {}}; }

    static ID<TaskItem> taskId(int n) {
        return ID<TaskItem>(
            QStringLiteral("task-%1-5f0c2a8e-1d9b-4c53-9a0e").arg(n, 6, 10, QLatin1Char('0')));
    }
    static ID<Project> projectId(int n) { return ID<Project>(QStringLiteral("project-%1").arg(n)); }
    static ID<Area> areaId(int n) { return ID<Area>(QStringLiteral("area-%1").arg(n)); }
    static ID<Tag> tagId(int n) { return ID<Tag>(QStringLiteral("tag-%1").arg(n)); }

    void writeAreas(Connection& db, int count) const {
        for (int a = 0; a < count; ++a) {
            Area area;
            area.id = areaId(a);
            area.name = QStringLiteral("Area %1").arg(a);
            area.createdAt = area.updatedAt = now;
            TableRows::insert(db, Synced<Area>{area, synced()});
        }
    }

    // With areas, every third project from the first stands in none and each other in area n % areas;
    // `shape`, when given, changes a project before it is written.
    void writeProjects(Connection& db, int count, int areas,
                       const std::function<void(Project&)>& shape = {}) const {
        for (int p = 0; p < count; ++p) {
            Project project;
            project.id = projectId(p);
            project.name = QStringLiteral("Project %1").arg(p);
            if (areas > 0 && p % 3 != 0)
                project.areaId = areaId(p % areas);
            project.createdAt = project.updatedAt = now;
            if (shape)
                shape(project);
            TableRows::insert(db, Synced<Project>{project, synced()});
        }
    }

    void writeTags(Connection& db, int count) const {
        for (int t = 0; t < count; ++t) {
            Tag tag;
            tag.id = tagId(t);
            tag.name = QStringLiteral("Tag %1").arg(t);
            tag.createdAt = tag.updatedAt = now;
            TableRows::insert(db, Synced<Tag>{tag, synced()});
        }
    }
};

} // namespace vorlenk::bench
