/*
 * Fills a new database with a generated workspace whose shape follows from the task count alone,
 * while due, start and completion dates are counted from the moment of writing. The counting
 * methods give the sizes that write() loops over and uses as moduli. Areas, projects and tags are
 * inserted before the tasks that name them. Each task's list and state follow from its number,
 * first by the Logbook share, then by its place in its thousand. isOpen() repeats that choice
 * without reading the file, so the two must change together.
 */
#include "BenchWorkspace.h"

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"

#include <QTimeZone>
#include <algorithm>
#include <optional>

namespace vorlenk::bench {

namespace {

const QDateTime created(QDate(2023, 1, 5), QTime(8, 30), QTimeZone::utc());

// Whether the `n`th of `count` items is one of the `share` spread evenly among them: exactly `share`
// of them are.
bool inShare(qint64 n, qint64 share, qint64 count) {
    // The running total n * share / count, rounded down, steps up by one at each chosen item. With
    // 5,316 of 20,000, item 3 is the first: 15948 / 20000 is 0 and 21264 / 20000 is 1. Needs count
    // above 0 and share no larger than count.
    return (n + 1) * share / count != n * share / count;
}

// Of every thousand tasks of Anytime, those from this one on are completed this week.
constexpr int completedFromBucket = 990;

DayDate dayFromToday(int days) {
    const QDate date = QDate::currentDate().addDays(days);
    return DayDate{date.year(), date.month(), date.day()};
}

} // namespace

int BenchWorkspace::projects() const {
    // At least 1 for a workspace with any tasks, since write() takes remainders by it: 150 tasks
    // give 150 / 200 = 0, raised to 1.
    return tasks == 0 ? 0 : std::max(1, tasks / 200);
}

int BenchWorkspace::areas() const {
    return tasks == 0 ? 0 : std::max(1, projects() / 10);
}

int BenchWorkspace::logged() const {
    // Widened before multiplying, as the product passes the range of a 32-bit int from 403,967
    // tasks on.
    return int(qint64(tasks) * 5316 / 20000);
}

bool BenchWorkspace::isOpen(int n) const {
    // The range check comes first, so with 0 tasks inShare() never divides by zero.
    return n >= 0 && n < tasks && !inShare(n, logged(), tasks) && n % 1000 < completedFromBucket;
}

QString BenchWorkspace::taskId(int n) {
    return QStringLiteral("bench-task-%1").arg(n);
}

QString BenchWorkspace::projectId(int n) {
    return QStringLiteral("bench-project-%1").arg(n);
}

void BenchWorkspace::write(const QString& path) const {
    if (tasks == 0)
        return;
    const SyncMeta synced{SyncState::synced, created, created, {}, 0, {}};
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto database = AppDatabase::atPath(path, APIEnvironment::prod);
    database->writer().write([&](Connection& db) {
        for (int a = 0; a < areas(); ++a) {
            Area area;
            area.id = ID<Area>(QStringLiteral("bench-area-%1").arg(a));
            area.name = QStringLiteral("Household %1").arg(a);
            area.createdAt = area.updatedAt = created;
            TableRows::insert(db, Synced<Area>{area, synced});
        }
        for (int p = 0; p < projects(); ++p) {
            Project project;
            project.id = ID<Project>(projectId(p));
            project.name = QStringLiteral("Errands batch %1").arg(p);
            if (p % 4 != 0)
                project.areaId = ID<Area>(QStringLiteral("bench-area-%1").arg(p % areas()));
            project.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(p, 6, 36, QLatin1Char('0')));
            project.createdAt = project.updatedAt = created;
            TableRows::insert(db, Synced<Project>{project, synced});
        }
        for (int t = 0; t < tags; ++t) {
            Tag tag;
            // The same id text is built again where tasks are tagged, and BigWorkspaceBench names
            // bench-tag-0 itself.
            tag.id = ID<Tag>(QStringLiteral("bench-tag-%1").arg(t));
            tag.name = QStringLiteral("label%1").arg(t);
            tag.createdAt = tag.updatedAt = created;
            TableRows::insert(db, Synced<Tag>{tag, synced});
        }
        const int inLogbook = logged();
        int loggedSoFar = 0;
        std::optional<TaskItem> previous;
        for (int n = 0; n < tasks; ++n) {
            TaskItem task;
            task.id = ID<TaskItem>(taskId(n));
            task.title = QStringLiteral("Pick up parcel number %1").arg(n);
            if (n % 5 < 3)
                task.projectId = ID<Project>(projectId(n % projects()));
            if (n % 5 == 0)
                task.tagIds = {ID<Tag>(QStringLiteral("bench-tag-%1").arg(n % tags))};
            const bool isLogged = inShare(n, inLogbook, tasks);
            const int bucket = n % 1000;
            if (isLogged) {
                // Back over the years, newest first, a few a day.
                task.isAnytime = true;
                task.isCompleted = task.isLogged = true;
                // Five hours apart from eight hours ago: 8, 13, 18 and so on, so 5,316 tasks reach
                // back about three years.
                task.completedAt = now.addSecs(-3600 * (8 + qint64(loggedSoFar) * 5));
                ++loggedSoFar;
            } else if (bucket < 3) {
                task.isInInbox = true;
            } else if (bucket < 7) {
                task.isInToday = true;
            } else if (bucket < 60) {
                task.isAnytime = true;
                task.startDate = dayFromToday(1 + n % 60);
            } else if (bucket < 160) {
                task.isInSomedayMaybe = true;
            } else if (bucket < 175) {
                task.isWaitingFor = true;
            } else {
                task.isAnytime = true;
                if (bucket >= completedFromBucket) {
                    task.isCompleted = true;
                    task.completedAt = now.addSecs(-3600 * (1 + n % 96));
                }
            }
            // From 10 days overdue to 79 days ahead: task 0 gets -10, task 17 gets 7.
            if (!isLogged && n % 17 == 0)
                task.dueDate = dayFromToday(n % 90 - 10);
            // A subtask of the open task written before it, in its list and project.
            if (n % 10 == 9 && !isLogged && !task.isCompleted && previous) {
                // Task 9 follows open task 8 and takes its start, 9 days ahead instead of its own
                // 10. Task 18 is logged, so task 19 stays top-level.
                task.parentId = previous->id;
                task.projectId = previous->projectId;
                task.isInInbox = previous->isInInbox;
                task.isInToday = previous->isInToday;
                task.isAnytime = previous->isAnytime;
                task.isInSomedayMaybe = previous->isInSomedayMaybe;
                task.isWaitingFor = previous->isWaitingFor;
                task.startDate = previous->startDate;
            }
            // Subtasks are never kept as a parent, so nesting stays one level deep.
            if (!isLogged && !task.isCompleted && !task.parentId)
                previous = task;
            else
                previous.reset();
            // Zero-padding keeps text order equal to number order: 35 ends in 0z, 36 in 10.
            task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(n, 7, 36, QLatin1Char('0')));
            task.createdAt = task.updatedAt = created.addSecs(n);
            TableRows::insert(db, Synced<TaskItem>{task, synced});
        }
    });
}

} // namespace vorlenk::bench
