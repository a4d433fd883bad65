#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/FollowUps/CreateTaskAction.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;
struct Tag;

// Turning a completed task's follow-up actions into new tasks. Pure: the calendar and the present
// moment come in as arguments; only the new task's identifier is made up here.
namespace FollowUps {

// The most user-perceived characters a follow-up title keeps.
inline constexpr qsizetype titleMax = 255;
inline const std::array<QString, 6> tokens{QStringLiteral("{title}"),   QStringLiteral("{notes}"),
                                           QStringLiteral("{project}"), QStringLiteral("{area}"),
                                           QStringLiteral("{due}"),     QStringLiteral("{completedDate}")};

// What a follow-up draws from the completed task.
struct Source {
    ID<TaskItem> id{};
    QString title{};
    std::optional<QString> notes{};
    std::optional<ID<Project>> projectId{};
    std::optional<ID<Area>> areaId{};
    std::vector<ID<Tag>> tagIds{};
    std::optional<DayDate> dueDate{};
    std::optional<QString> projectName{};
    std::optional<QString> areaName{};

    static Source of(const TaskItem& task, const std::optional<QString>& projectName,
                     const std::optional<QString>& areaName);

    bool operator==(const Source&) const = default;
};

// The day for {due} and {completedDate}: day number and abbreviated month in the locale's own form (its
// "dMMM" pattern), with the year ("dMMMy") when it is not the year of `now` in the calendar.
QString dayText(const DayDate& day, const Calendar& calendar, const QDateTime& now,
                const QLocale& locale = QLocale());
// Replaces the six tokens (exact names only), collapses runs of blanks, trims lines and the whole text.
QString expand(const QString& templateText, const Source& source, const std::optional<QDateTime>& completedAt,
               const Calendar& calendar, const QDateTime& now);
// The completion day in the calendar moved by the offset.
DayDate dueDate(qint64 offsetDays, const QDateTime& completedAt, const Calendar& calendar);
// {"origin":{"at":…,"taskId":…,"type":"onComplete"}} as compact canonical text.
QString originOptionsJSON(const QString& taskId, const QDateTime& at);
// The new follow-up task, with a fresh identifier, created and updated at the completion time.
TaskItem build(const CreateTaskAction& action, const Source& source, const QDateTime& completedAt,
               const Calendar& calendar, const QDateTime& now);
// Whether the follow-up still has the title, notes and six status flags the action would give it.
bool isUnmodified(const TaskItem& followUp, const CreateTaskAction& action, const Source& source,
                  const QDateTime& completedAt, const Calendar& calendar, const QDateTime& now);

} // namespace FollowUps

} // namespace vorlenk
