#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Records/TaskType.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

struct Project;
struct Area;
struct Tag;

// One task as the watch workspace carries it: what the watch needs to list it, place it in the GTD
// lists, show its context and counts, and rebuild a task record the shared list rules run on. Notes
// travel only as a short plain-text excerpt; trash, template, repeat rule, options and rule revisions do
// not travel.
struct WatchTask {
    ID<TaskItem> id{};
    TaskType type = TaskType::task;
    QString title{};
    std::optional<ID<TaskItem>> parentId{};
    std::optional<ID<Project>> projectId{};
    std::optional<ID<Area>> areaId{};
    std::optional<LexoRank> order{};
    bool isInInbox = false;
    bool isInToday = false;
    bool isAnytime = false;
    bool isInSomedayMaybe = false;
    bool isWaitingFor = false;
    bool isDelegated = false;
    bool isCompleted = false;
    bool isLogged = false;
    std::optional<DayDate> startDate{};
    std::optional<DayDate> dueDate{};
    bool isFlagged = false;
    double completion = 0;
    std::optional<QDateTime> completedAt{};
    std::vector<ID<Tag>> tagIds{};
    std::optional<ID<TaskItem>> templateId{};
    QDateTime createdAt{};
    std::optional<QString> notesExcerpt{};
    std::optional<QString> loggedAreaName{};
    std::optional<QString> loggedProjectName{};
    std::optional<QString> loggedParentTitle{};
    // Absent rather than 0 when there are none.
    std::optional<qint64> attachmentCount{};
    // Reminders not yet sent, past ones included; absent when there are none.
    std::optional<qint64> reminderCount{};
    std::optional<QDateTime> nextReminderAt{};

    // The task's own reminders are passed; only unsent ones count.
    static WatchTask make(const TaskItem& task, const std::optional<QString>& notesExcerpt,
                          qint64 attachmentCount, const std::vector<const Reminder*>& reminders);

    // The task record rebuilt: notes from the excerpt, updated when created, not trashed, not a template,
    // no repeat rule, no options.
    TaskItem taskItem() const;

    // Whether the task can be in the list at all, from its type, start day and status flags; the full
    // membership rules decide the rest.
    bool mayBeIn(GtdList list) const;

    bool operator==(const WatchTask&) const = default;
};

size_t qHash(const WatchTask& task, size_t seed = 0);

// The file's form: the field names as keys, optional fields only when present, instants as seconds
// since 2001-01-01 UTC. Missing required keys and values of the wrong kind fail; unknown keys are
// ignored.
template <> struct JsonCodec<WatchTask> {
    static JsonValue encode(const WatchTask& task);
    // The canonical text of encode(), appended to `out` without building the value first: the file
    // writes tens of thousands of tasks. Throws JsonError, without a path, for a completion that is
    // not finite.
    static void write(QByteArray& out, const WatchTask& task);
    static WatchTask decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
