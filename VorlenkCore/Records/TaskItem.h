#pragma once

#include "Platform/Json/JsonValue.h"
#include "Platform/Util/CompactOptional.h"
#include "Platform/Util/SharedDefault.h"
#include "Platform/Util/SharedList.h"
#include "Platform/Util/SharedOptional.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskRareFields.h"
#include "VorlenkCore/Records/TaskType.h"
#include "VorlenkCore/Values/GtdStatus.h"
#include "VorlenkCore/Values/GtdStatusFlags.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace vorlenk {

struct Project;
struct Area;
struct Tag;

// The task: everything the system knows about one task or list header. Other records are named only
// by identifier.
//
// What the writers keep true, and readers may rely on:
// - The six status flags (inbox, today, anytime, someday, waiting for, delegated) exclude each other as
//   written: a move to a status sets its flag alone (GtdStatusFlags::only). A row from the server or an
//   old file may carry several; readers then take them in the precedence of GtdPlacement::ownList.
// - isLogged implies isCompleted: only a completed task whose subtasks and parent are done is swept into
//   the Logbook, and the sweep gives it a completedAt when it had none.
// - isTrashed goes with trashedAt and trashedBatchId; restoring clears all three together.
// - A series template (isTemplate) holds the repeat rule in `recurrence`, is never open and never shown
//   as a task; its occurrences name it in templateId with their instanceNumber and occurrenceDate. Only
//   templates carry a rule, its two revisions (ruleRev, ruleAckedRev) and ruleCreatePending.
// - A header (TaskType::header) is a heading that groups tasks; it is never open and never counted.
struct TaskItem {
    ID<TaskItem> id{};
    QString title{};
    // Markdown with checkbox lines. Held out of line like the rare fields below: most tasks have no
    // notes and no start or due day, and inline each would take a whole value's room (a day 32 bytes)
    // while absent.
    SharedOptional<QString> notes{};
    // 0 to 1, what the completion ring shows for a task without subtasks: 1 when completed.
    double completion = 0;
    // When it was completed or swept into the Logbook; none while open.
    CompactOptional<QDateTime> completedAt{};
    // The day it is deferred to (Upcoming lists it until then), and its deadline.
    SharedOptional<DayDate> startDate{};
    SharedOptional<DayDate> dueDate{};
    // The flags and the type sit together: apart, each would be padded out to eight bytes.
    bool isCompleted = false;
    bool isFlagged = false;
    // The six status flags: one at most as written (see above).
    bool isInInbox = false;
    bool isInToday = false;
    bool isAnytime = false;
    bool isInSomedayMaybe = false;
    bool isWaitingFor = false;
    bool isDelegated = false;
    // Swept into the Logbook; only ever with isCompleted.
    bool isLogged = false;
    // In the Trash, with trashedAt and trashedBatchId.
    bool isTrashed = false;
    // A series template: the hidden row holding a repeating task's rule.
    bool isTemplate = false;
    // A template made here in an account workspace whose series the server has not created yet: its
    // first rule push creates the series instead of changing one. Cleared by the server's reply.
    bool ruleCreatePending = false;
    TaskType type = TaskType::task;
    // The fields most tasks never set (trashedAt, trashedBatchId, templateId, instanceNumber, recurrence,
    // occurrenceDate, the logged names, copyAttachmentsFrom, optionsJSON, ruleRev and ruleAckedRev), held
    // together out of line: one pointer of the task's room while none is set. Read as rare->trashedAt,
    // written through rare.set or rare.edit().
    SharedDefault<TaskRareFields> rare{};
    // The task's area, project and parent task (a subtask's); none of them for a loose Inbox task. Held
    // out of line, as the reads share one stored id among all the tasks naming it: inline, each task
    // would take a whole text's room for each of them.
    SharedOptional<ID<Area>> areaId{};
    SharedOptional<ID<Project>> projectId{};
    SharedOptional<ID<TaskItem>> parentId{};
    // Its tags, held out of line: most tasks have none, and the reads share one stored list among all the
    // tasks naming the same tags.
    SharedList<ID<Tag>> tagIds{};
    // Its manual place among its siblings: a null text stands for none, in the room of the text alone.
    CompactOptional<LexoRank> order{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Keys and column names, in their stored order.
    struct Field {
        static constexpr QLatin1String id{"id"};
        static constexpr QLatin1String title{"title"};
        static constexpr QLatin1String notes{"notes"};
        static constexpr QLatin1String isCompleted{"isCompleted"};
        static constexpr QLatin1String completion{"completion"};
        static constexpr QLatin1String completedAt{"completedAt"};
        static constexpr QLatin1String startDate{"startDate"};
        static constexpr QLatin1String dueDate{"dueDate"};
        static constexpr QLatin1String isFlagged{"isFlagged"};
        static constexpr QLatin1String isInInbox{"isInInbox"};
        static constexpr QLatin1String isInToday{"isInToday"};
        static constexpr QLatin1String isAnytime{"isAnytime"};
        static constexpr QLatin1String isInSomedayMaybe{"isInSomedayMaybe"};
        static constexpr QLatin1String isWaitingFor{"isWaitingFor"};
        static constexpr QLatin1String isDelegated{"isDelegated"};
        static constexpr QLatin1String isLogged{"isLogged"};
        static constexpr QLatin1String isTrashed{"isTrashed"};
        static constexpr QLatin1String trashedAt{"trashedAt"};
        static constexpr QLatin1String trashedBatchId{"trashedBatchId"};
        static constexpr QLatin1String isTemplate{"isTemplate"};
        static constexpr QLatin1String templateId{"templateId"};
        static constexpr QLatin1String instanceNumber{"instanceNumber"};
        static constexpr QLatin1String recurrence{"recurrence"};
        static constexpr QLatin1String occurrenceDate{"occurrenceDate"};
        static constexpr QLatin1String areaId{"areaId"};
        static constexpr QLatin1String projectId{"projectId"};
        static constexpr QLatin1String parentId{"parentId"};
        static constexpr QLatin1String tagIds{"tagIds"};
        static constexpr QLatin1String order{"order"};
        static constexpr QLatin1String type{"type"};
        static constexpr QLatin1String loggedAreaName{"loggedAreaName"};
        static constexpr QLatin1String loggedProjectName{"loggedProjectName"};
        static constexpr QLatin1String loggedParentTitle{"loggedParentTitle"};
        static constexpr QLatin1String copyAttachmentsFrom{"copyAttachmentsFrom"};
        static constexpr QLatin1String optionsJSON{"optionsJSON"};
        static constexpr QLatin1String ruleRev{"ruleRev"};
        static constexpr QLatin1String ruleAckedRev{"ruleAckedRev"};
        static constexpr QLatin1String ruleCreatePending{"ruleCreatePending"};
        static constexpr QLatin1String createdAt{"createdAt"};
        static constexpr QLatin1String updatedAt{"updatedAt"};
    };
    static constexpr std::array<QLatin1String, 40> fields{Field::id,
                                                          Field::title,
                                                          Field::notes,
                                                          Field::isCompleted,
                                                          Field::completion,
                                                          Field::completedAt,
                                                          Field::startDate,
                                                          Field::dueDate,
                                                          Field::isFlagged,
                                                          Field::isInInbox,
                                                          Field::isInToday,
                                                          Field::isAnytime,
                                                          Field::isInSomedayMaybe,
                                                          Field::isWaitingFor,
                                                          Field::isDelegated,
                                                          Field::isLogged,
                                                          Field::isTrashed,
                                                          Field::trashedAt,
                                                          Field::trashedBatchId,
                                                          Field::isTemplate,
                                                          Field::templateId,
                                                          Field::instanceNumber,
                                                          Field::recurrence,
                                                          Field::occurrenceDate,
                                                          Field::areaId,
                                                          Field::projectId,
                                                          Field::parentId,
                                                          Field::tagIds,
                                                          Field::order,
                                                          Field::type,
                                                          Field::loggedAreaName,
                                                          Field::loggedProjectName,
                                                          Field::loggedParentTitle,
                                                          Field::copyAttachmentsFrom,
                                                          Field::optionsJSON,
                                                          Field::ruleRev,
                                                          Field::ruleAckedRev,
                                                          Field::ruleCreatePending,
                                                          Field::createdAt,
                                                          Field::updatedAt};
    static constexpr QLatin1String tableName{"task"};

    // A task the user creates: fresh identifier, the one status flag of `status`, created and
    // updated now, everything else empty.
    static TaskItem makeNew(const QString& title, GtdStatus status,
                            const std::optional<ID<Project>>& projectId,
                            const std::optional<ID<Area>>& areaId, const std::vector<ID<Tag>>& tagIds,
                            const std::optional<LexoRank>& order, const QDateTime& now);

    // Not completed, logged, a template, trashed nor a header: a task still to do.
    bool isOpen() const {
        return !isCompleted && !isLogged && !isTemplate && !isTrashed && type != TaskType::header;
    }

    GtdStatusFlags statusFlags() const;
    // Sets all six status fields from the value.
    void setStatusFlags(const GtdStatusFlags& flags);

    JsonObject toJson() const;
    // Throws JsonError naming the key at fault; keys other than the forty are ignored.
    static TaskItem fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const TaskItem& other) const = default;
};

} // namespace vorlenk
