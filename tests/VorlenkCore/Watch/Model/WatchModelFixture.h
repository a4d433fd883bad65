#pragma once

#include "VorlenkCore/Values/LexoRank.h"
#include "VorlenkCore/Watch/Model/WatchBrowse.h"

#include <QTimeZone>

namespace vorlenk::watchtest {

// A Sunday, and the day Berlin moves its clocks forward.
inline const DayDate today{2025, 3, 30};

inline Calendar berlin() {
    return Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);
}

inline QDateTime created(int n) {
    return QDateTime(QDate(2025, 1, 1), QTime(12, 0), Qt::UTC).addSecs(n);
}

inline WatchTask task(const char* id, int n = 0) {
    WatchTask t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(id);
    t.createdAt = created(n);
    return t;
}

inline WatchProject project(const char* id, const char* name, std::optional<ID<Area>> area = std::nullopt) {
    Project p;
    p.id = ID<Project>(id);
    p.name = QString::fromUtf8(name);
    p.areaId = std::move(area);
    p.order = LexoRank::fromRaw(QStringLiteral("0|") + QString::fromUtf8(id));
    return {p, {}};
}

inline Area area(const char* id, const char* name) {
    Area a;
    a.id = ID<Area>(id);
    a.name = QString::fromUtf8(name);
    a.order = LexoRank::fromRaw(QStringLiteral("0|") + QString::fromUtf8(id));
    return a;
}

// Areas Home (a1) and Travel (a2); projects Garden (p1, in Home), Taxes (p2, no area) and Trip (p3, in
// Travel); a due-soon window of one day.
inline WatchWorkspace fixture(std::vector<WatchTask> tasks) {
    WatchWorkspace w;
    w.header.today = today;
    w.header.dueSoonDays = 1;
    w.header.projects = {project("p1", "Garden", ID<Area>("a1")), project("p2", "Taxes"),
                         project("p3", "Trip", ID<Area>("a2"))};
    w.header.areas = {area("a1", "Home"), area("a2", "Travel")};
    w.tasks = std::move(tasks);
    w.header.taskCount = qint64(w.tasks.size());
    return w;
}

inline std::vector<QString> sectionIds(const WatchBrowsePage& page) {
    std::vector<QString> ids;
    for (const auto& s : page.sections)
        ids.push_back(s.id);
    return ids;
}

inline std::vector<QString> rowIds(const WatchBrowsePage& page) {
    std::vector<QString> ids;
    for (const auto& id : page.rowIds())
        ids.push_back(id.rawValue);
    return ids;
}

// n tasks "<prefix>00", "<prefix>01", … with the given change applied to each.
template <class Change> std::vector<WatchTask> many(const char* prefix, int n, Change change) {
    std::vector<WatchTask> tasks;
    for (int i = 0; i < n; ++i) {
        WatchTask t = task(qPrintable(QStringLiteral("%1%2").arg(prefix).arg(i, 2, 10, QLatin1Char('0'))), i);
        change(t);
        tasks.push_back(t);
    }
    return tasks;
}

} // namespace vorlenk::watchtest
