#pragma once

#include "Platform/Json/JsonValue.h"
#include "Platform/Util/CompactOptional.h"
#include "Platform/Util/SharedOptional.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskType.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"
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
struct TaskItem {
    ID<TaskItem> id{};
    QString title{};
    // Held out of line like the rare fields below: most tasks have no notes and no start or due day, and
    // inline each would take a whole value's room (a day 32 bytes) while absent.
    SharedOptional<QString> notes{};
    double completion = 0;
    std::optional<QDateTime> completedAt{};
    SharedOptional<DayDate> startDate{};
    SharedOptional<DayDate> dueDate{};
    // The flags and the type sit together: apart, each would be padded out to eight bytes.
    bool isCompleted = false;
    bool isFlagged = false;
    bool isInInbox = false;
    bool isInToday = false;
    bool isAnytime = false;
    bool isInSomedayMaybe = false;
    bool isWaitingFor = false;
    bool isDelegated = false;
    bool isLogged = false;
    bool isTrashed = false;
    bool isTemplate = false;
    bool ruleCreatePending = false;
    TaskType type = TaskType::task;
    // The fields most tasks never set are held out of line: a pointer each while absent.
    SharedOptional<QDateTime> trashedAt{};
    SharedOptional<QString> trashedBatchId{};
    SharedOptional<ID<TaskItem>> templateId{};
    SharedOptional<qint64> instanceNumber{};
    // Only series templates have a rule, and it is large: held out of line and shared between copies.
    SharedOptional<RecurrenceRule> recurrence{};
    SharedOptional<DayDate> occurrenceDate{};
    // Identifiers and the rank are texts: a null text stands for none, in the room of the text alone.
    CompactOptional<ID<Area>> areaId{};
    CompactOptional<ID<Project>> projectId{};
    CompactOptional<ID<TaskItem>> parentId{};
    std::vector<ID<Tag>> tagIds{};
    CompactOptional<LexoRank> order{};
    SharedOptional<QString> loggedAreaName{};
    SharedOptional<QString> loggedProjectName{};
    SharedOptional<QString> loggedParentTitle{};
    SharedOptional<AttachmentCopySource> copyAttachmentsFrom{};
    SharedOptional<QString> optionsJSON{};
    qint64 ruleRev = 0;
    qint64 ruleAckedRev = 0;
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
