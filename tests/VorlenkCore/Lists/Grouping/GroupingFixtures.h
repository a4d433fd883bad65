/*
 * Builds small areas, projects and tasks for the grouping tests, with each record's name or title
 * equal to its id, and turns lists into plain strings for comparison. The functions are inline
 * because several test files include this header.
 */
#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <QTimeZone>
#include <functional>
#include <vector>

namespace vorlenk::fixtures {

// An optional comes back, which fits the optional order of the records directly.
inline std::optional<LexoRank> rank(const char* text) {
    return LexoRank::fromRaw(QString::fromUtf8(text));
}

// A fixed UTC time keeps results independent of the machine's time zone. The minute must lie
// within 0 to 59, or QTime is invalid.
inline QDateTime created(int minute) {
    return QDateTime(QDate(2024, 1, 1), QTime(9, minute), QTimeZone::utc());
}

inline TaskItem task(const char* id, std::function<void(TaskItem&)> edit = {}) {
    // Tasks start out in Anytime; the edit runs last and can clear that flag.
    TaskItem t{.id = ID<TaskItem>(id), .title = QString::fromUtf8(id), .isAnytime = true};
    if (edit) {
        edit(t);
    }
    return t;
}

inline TaskItem taskIn(const char* id, const char* project, const char* area = nullptr) {
    // A null project or area leaves that field unset.
    return task(id, [&](TaskItem& t) {
        if (project) {
            t.projectId = ID<Project>(project);
        }
        if (area) {
            t.areaId = ID<Area>(area);
        }
    });
}

inline Project project(const char* id, const char* area = nullptr, std::function<void(Project&)> edit = {}) {
    Project p{.id = ID<Project>(id), .name = QString::fromUtf8(id), .createdAt = created(0)};
    if (area) {
        p.areaId = ID<Area>(area);
    }
    if (edit) {
        edit(p);
    }
    return p;
}

inline Area area(const char* id, std::optional<LexoRank> order = {}, int minute = 0) {
    return Area{
        .id = ID<Area>(id), .name = QString::fromUtf8(id), .order = order, .createdAt = created(minute)};
}

inline std::vector<QString> ids(const std::vector<TaskItem>& tasks) {
    std::vector<QString> out;
    for (const TaskItem& t : tasks) {
        out.push_back(t.id.rawValue);
    }
    return out;
}

inline std::vector<QString> texts(std::initializer_list<const char*> items) {
    std::vector<QString> out;
    for (const char* item : items) {
        out.push_back(QString::fromUtf8(item));
    }
    return out;
}

} // namespace vorlenk::fixtures
