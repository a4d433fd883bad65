// The Logbook's reads of a workspace store (the counts of every period, the date sections of each and the
// parents' manifests) against their plain definitions, for tasks completed at and beside every boundary
// of the periods and sections and every change of the zone's clock near now.
#include "VorlenkCore/Lists/Logbook/LogbookGrouping.h"
#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace vorlenk {
namespace {

using F = LogbookDateFilter;

// The instants the tasks of a case are completed at: the first instants of the months, weeks and days
// around now, of this year, the last and the next, every change of the zone's clock in the months
// around, and now; each also a second, an hour, a day and about three days to either side.
std::vector<QDateTime> periodProbeInstants(const Calendar& calendar, const QDateTime& now) {
    const QDate today = calendar.dateOf(now);
    std::vector<QDateTime> edges{now};
    const auto addDay = [&](const QDate& day) {
        if (const auto start = calendar.startOfDay(Calendar::yearOf(day), day.month(), day.day()))
            edges.push_back(*start);
    };
    const QDate monthFirst(today.year(), today.month(), 1);
    for (int month = -14; month <= 2; ++month)
        addDay(monthFirst.addMonths(month));
    for (int day = -9; day <= 9; ++day)
        addDay(today.addDays(day));
    for (int year = -1; year <= 1; ++year)
        addDay(QDate(today.year() + year, 1, 1));
    for (const QTimeZone::OffsetData& change :
         calendar.timeZone.transitions(now.addMonths(-15), now.addMonths(3)))
        edges.push_back(change.atUtc);
    constexpr qint64 hour = 3600;
    constexpr qint64 steps[] = {0,
                                1,
                                -1,
                                hour,
                                -hour,
                                25 * hour,
                                -25 * hour,
                                72 * hour,
                                -72 * hour,
                                72 * hour - 1,
                                72 * hour + 1,
                                -(72 * hour - 1),
                                -(72 * hour + 1)};
    std::vector<QDateTime> instants;
    for (const QDateTime& edge : edges) {
        for (const qint64 step : steps)
            instants.push_back(edge.addSecs(step).toUTC());
    }
    return instants;
}

bool plainCascaded(const TaskItem& task, const TaskRows& logged) {
    if (!task.parentId || !task.completedAt)
        return false;
    const auto parent =
        std::ranges::find_if(logged, [&](const TaskItem& t) { return t.id == *task.parentId; });
    return parent != logged.end() && parent->completedAt && *parent->completedAt == *task.completedAt;
}

// The sections as first written: every row tried against the period's instants, the cascaded subtasks
// looked up one by one, each row's section found by comparing instants, newest first by a stable sort.
std::vector<LogbookGroup> plainSections(const WorkspaceSnapshot& snapshot, F filter, const QDateTime& now,
                                        const Calendar& calendar) {
    const LogbookDateContext context(now, calendar);
    std::vector<LogbookRow> rows;
    for (const TaskItem& task : snapshot.loggedTasks) {
        if (LogbookQuery::isInLogbook(task) &&
            LogbookQuery::matches(std::optional<QDateTime>(task.completedAt), filter, context, calendar) &&
            !plainCascaded(task, snapshot.loggedTasks))
            rows.push_back(LogbookRow::task(task));
    }
    for (const Project& project : snapshot.projects) {
        if (LogbookQuery::isInLogbook(project) &&
            LogbookQuery::matches(project.completedAt, filter, context, calendar))
            rows.push_back(LogbookRow::project(project));
    }
    const LogbookGrouping::Boundaries boundaries(now, calendar);
    std::vector<LogbookGroup> sections;
    for (const LogbookBucket kind : allLogbookBuckets) {
        LogbookGroup section{kind, {}};
        for (const LogbookRow& row : rows) {
            if (row.completedAt() && LogbookGrouping::bucket(*row.completedAt(), boundaries) == kind)
                section.rows.push_back(row);
        }
        std::ranges::stable_sort(section.rows, [](const LogbookRow& a, const LogbookRow& b) {
            return *a.completedAt() > *b.completedAt();
        });
        if (!section.rows.empty())
            sections.push_back(std::move(section));
    }
    return sections;
}

// Named, so that a failure reads.
std::map<std::string, qint64> named(const std::map<F, qint64>& counts) {
    std::map<std::string, qint64> result;
    for (const auto& [filter, count] : counts)
        result[toRaw(filter).toStdString()] = count;
    return result;
}

std::map<F, qint64> plainCounts(const WorkspaceSnapshot& snapshot, const QDateTime& now,
                                const Calendar& calendar) {
    const LogbookDateContext context(now, calendar);
    std::map<F, qint64> counts;
    for (const F filter : allLogbookDateFilters) {
        qint64& count = counts[filter];
        for (const TaskItem& task : snapshot.loggedTasks)
            count += LogbookQuery::isInLogbook(task) && task.completedAt &&
                     LogbookQuery::matches(*task.completedAt, filter, context, calendar);
        for (const Project& project : snapshot.projects)
            count += LogbookQuery::isInLogbook(project) && project.completedAt &&
                     LogbookQuery::matches(*project.completedAt, filter, context, calendar);
    }
    return counts;
}

std::vector<std::string> rendered(const std::vector<LogbookGroup>& sections) {
    std::vector<std::string> lines;
    for (const LogbookGroup& section : sections) {
        lines.push_back(toRaw(section.bucket).toStdString());
        for (const LogbookRow& row : section.rows)
            lines.push_back(
                (row.id() + u' ' + row.completedAt()->toUTC().toString(Qt::ISODate)).toStdString());
    }
    return lines;
}

std::vector<std::string> rendered(const QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>& manifests) {
    std::vector<std::string> lines;
    for (auto it = manifests.cbegin(); it != manifests.cend(); ++it) {
        QStringList entries;
        for (const LogbookManifestEntry& entry : it.value())
            entries << entry.id().rawValue + (entry.isOutOfRange ? u'-' : u'+');
        lines.push_back((it.key().rawValue + QStringLiteral(": ") + entries.join(u' ')).toStdString());
    }
    std::ranges::sort(lines);
    return lines;
}

// Every read of the store for a workspace whose tasks are completed at the probe instants: most of them
// top-level, every fifth a subtask of the task before it (every tenth completed with it, so shown only
// under it), with logged projects, and rows the Logbook leaves out or shows without a date.
void expectPlainReads(const QTimeZone& zone, const QDateTime& now) {
    const Calendar calendar = Calendar::gregorian(zone);
    test::WorkspaceFixture workspace;
    const std::vector<QDateTime> instants = periodProbeInstants(calendar, now);
    workspace.database->writer().write([&](Connection& db) {
        const auto save = [&](const auto& record) {
            TableRows::save(db, Synced<std::remove_cvref_t<decltype(record)>>{
                                    record, SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
        };
        const auto logged = [](const QString& id, const std::optional<QDateTime>& completedAt) {
            TaskItem task = test::WorkspaceFixture::task("x");
            task.id = ID<TaskItem>(id);
            task.isCompleted = task.isLogged = true;
            task.completedAt = completedAt;
            return task;
        };
        for (size_t index = 0; index < instants.size(); ++index) {
            TaskItem task =
                logged(QStringLiteral("t%1").arg(index, 4, 10, QLatin1Char('0')), instants[index]);
            if (index % 5 == 4) {
                task.parentId = ID<TaskItem>(QStringLiteral("t%1").arg(index - 1, 4, 10, QLatin1Char('0')));
                if (index % 10 == 9)
                    task.completedAt = instants[index - 1];
            }
            save(task);
        }
        save(logged(QStringLiteral("undated"), std::nullopt));
        TaskItem trashed = logged(QStringLiteral("trashed"), now);
        trashed.isTrashed = true;
        save(trashed);
        TaskItem series = logged(QStringLiteral("series"), now);
        series.isTemplate = true;
        save(series);
        TaskItem open = logged(QStringLiteral("unlogged"), now);
        open.isLogged = false;
        save(open);
        for (size_t index = 0; index < instants.size(); index += 7) {
            Project project = test::WorkspaceFixture::project("x");
            project.id = ID<Project>(QStringLiteral("p%1").arg(index, 4, 10, QLatin1Char('0')));
            project.isCompleted = project.isLogged = true;
            project.completedAt = instants[index];
            project.isTrashed = index % 3 == 2;
            save(project);
        }
        Project undated = test::WorkspaceFixture::project("undated-project");
        undated.isCompleted = undated.isLogged = true;
        save(undated);
    });
    WorkspaceStore store(workspace.database, calendar, std::make_shared<ManualClock>(now, zone));
    store.sweepTrashAndLoad();
    const WorkspaceSnapshot& snapshot = store.snapshot();
    ASSERT_GT(snapshot.loggedTasks.size(), instants.size());

    EXPECT_EQ(named(store.logbookCounts()), named(plainCounts(snapshot, now, calendar)));
    const LogbookDateContext context(now, calendar);
    for (const F filter : allLogbookDateFilters) {
        SCOPED_TRACE(toRaw(filter).toStdString());
        const std::vector<LogbookGroup> sections = store.logbook(filter);
        const std::vector<LogbookGroup> plain = plainSections(snapshot, filter, now, calendar);
        EXPECT_EQ(rendered(sections), rendered(plain));
        EXPECT_TRUE(sections == plain) << "the rows hold the tasks and projects whole";
        const auto plainManifests =
            LogbookHierarchy::manifests(snapshot.loggedTasks, [&](const TaskItem& task) {
                return LogbookQuery::matches(std::optional<QDateTime>(task.completedAt), filter, context,
                                             calendar);
            });
        EXPECT_EQ(rendered(store.logbookManifests(filter)), rendered(plainManifests));
    }
}

QDateTime wallClock(const QTimeZone& zone, int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), zone).toUTC();
}

TEST(WorkspaceStoreLogbookPeriodsTest, CountsSectionsAndManifestsMatchTheirPlainDefinitions) {
    const QTimeZone berlin("Europe/Berlin");
    const QTimeZone saoPaulo("America/Sao_Paulo");
    const QTimeZone apia("Pacific/Apia");
    const QTimeZone utc = QTimeZone::utc();
    // Summer time ends at half past midnight on 1 March, the clock going back to 23:30 on the last day of
    // February: the half hour after midnight is dated March, the hour after it February again.
    const QTimeZone backPastMidnight("<-03>3<-02>,J305/0,J60/0:30");
    ASSERT_TRUE(backPastMidnight.isValid());
    const struct {
        const char* name;
        QTimeZone zone;
        QDateTime now;
    } cases[] = {
        {"Berlin, days after the spring change", berlin, wallClock(berlin, 2024, 4, 3, 12)},
        {"Berlin, just into November after the autumn change", berlin, wallClock(berlin, 2024, 11, 1, 0, 30)},
        {"Berlin, the first instant of a year", berlin, wallClock(berlin, 2025, 1, 1)},
        {"Sao Paulo, the day whose midnight is skipped", saoPaulo, wallClock(saoPaulo, 2018, 11, 4, 12)},
        // 02:30 UTC on 18 February 2018 is the repeated 23:30 of the 17th.
        {"Sao Paulo, the repeated hour before midnight", saoPaulo,
         QDateTime(QDate(2018, 2, 18), QTime(2, 30), utc)},
        {"Sao Paulo, summer time ending at midnight on 1 March 1964", saoPaulo,
         wallClock(saoPaulo, 1964, 3, 1, 10)},
        {"Apia, the day after the skipped 30 December", apia, wallClock(apia, 2011, 12, 31, 9)},
        {"Apia, early January after the skipped day", apia, wallClock(apia, 2012, 1, 2, 10)},
        {"UTC, the first instant of a month", utc, QDateTime(QDate(2024, 3, 1), QTime(0, 0), utc)},
        {"UTC, the last second of a year", utc, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), utc)},
        {"clock back past midnight, early March", backPastMidnight,
         QDateTime(QDate(2023, 3, 2), QTime(12, 0), utc)},
        {"clock back past midnight, late February", backPastMidnight,
         QDateTime(QDate(2023, 2, 27), QTime(12, 0), utc)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectPlainReads(c.zone, c.now);
    }
}

} // namespace
} // namespace vorlenk
