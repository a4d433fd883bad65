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

    // A task of the spread the list and read-model benchmarks share: every other task in one of
    // `projects` projects and one in ten of the rest in one of `areas` areas; a deadline in March on
    // every fifth, a start date in April on every 17th, one of `tags` tags on every fourth; every eighth a
    // subtask of the one before it, every 23rd logged; ranked by its number and made that many seconds
    // before `now`. A benchmark sets the lists and what else it needs on top.
    TaskItem spreadTask(int i, int projects, int areas, int tags) const {
        TaskItem task;
        task.id = taskId(i);
        task.title = QStringLiteral("Call the supplier about order %1").arg(i);
        if (i % 2 == 0)
            task.projectId = projectId(i % projects);
        else if (i % 5 == 1)
            task.areaId = areaId(i % areas);
        if (i % 5 == 0)
            task.dueDate = DayDate{2026, 3, 1 + i % 28};
        if (i % 17 == 0)
            task.startDate = DayDate{2026, 4, 1 + i % 28};
        if (i % 4 == 0)
            task.tagIds = {tagId(i % tags)};
        if (i % 8 == 0 && i > 0)
            task.parentId = taskId(i - 1);
        if (i % 23 == 0)
            task.isLogged = task.isCompleted = true;
        task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i, 6, 36, QLatin1Char('0')));
        task.createdAt = now.addSecs(-i);
        task.updatedAt = task.createdAt;
        return task;
    }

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
