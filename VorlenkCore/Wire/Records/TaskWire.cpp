/*
 * Turns a server task object into a TaskWire and answers questions about its recurring series.
 * fromJson needs only the id and decodes embedded tags, reminders and attachments on the spot, but
 * keeps recurrence, options and the spawned instance as AnyJSON. recurrenceRule and
 * spawnedInstanceWire decode two of those later, on request, and again at each call. They treat
 * bad data differently: the first hides it, the second lets the error out.
 */
#include "VorlenkCore/Wire/Records/TaskWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

// Tags, reminders and attachments become nested wires, while subtasks is only a list of texts. A
// recurrence that does not fit RecurrenceRule does not fail the task here, because it is stored
// undecoded.
TaskWire TaskWire::fromJson(const JsonObject& object, const QString& path) {
    return TaskWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .title = jsonOptional<QString>(object, u"title"_s, path),
        .notes = jsonOptional<QString>(object, u"notes"_s, path),
        .isCompleted = jsonOptional<bool>(object, u"isCompleted"_s, path),
        .completion = jsonOptional<double>(object, u"completion"_s, path),
        .completedAt = WireJson::optionalInstant(object, u"completedAt"_s, path),
        .startDate = jsonOptional<QString>(object, u"startDate"_s, path),
        .dueDate = jsonOptional<QString>(object, u"dueDate"_s, path),
        .isFlagged = jsonOptional<bool>(object, u"isFlagged"_s, path),
        .isInInbox = jsonOptional<bool>(object, u"isInInbox"_s, path),
        .isInToday = jsonOptional<bool>(object, u"isInToday"_s, path),
        .isAnytime = jsonOptional<bool>(object, u"isAnytime"_s, path),
        .isInSomedayMaybe = jsonOptional<bool>(object, u"isInSomedayMaybe"_s, path),
        .isWaitingFor = jsonOptional<bool>(object, u"isWaitingFor"_s, path),
        .isDelegated = jsonOptional<bool>(object, u"isDelegated"_s, path),
        .isLogged = jsonOptional<bool>(object, u"isLogged"_s, path),
        .isTrashed = jsonOptional<bool>(object, u"isTrashed"_s, path),
        .trashedAt = WireJson::optionalInstant(object, u"trashedAt"_s, path),
        .trashedBatchId = jsonOptional<QString>(object, u"trashedBatchId"_s, path),
        .isTemplate = jsonOptional<bool>(object, u"isTemplate"_s, path),
        .isRecurring = jsonOptional<bool>(object, u"isRecurring"_s, path),
        .templateId = jsonOptional<QString>(object, u"templateId"_s, path),
        .instanceNumber = jsonOptional<qint64>(object, u"instanceNumber"_s, path),
        .occurrenceDate = jsonOptional<QString>(object, u"occurrenceDate"_s, path),
        .recurrence = jsonOptional<AnyJSON>(object, u"recurrence"_s, path),
        .areaId = jsonOptional<QString>(object, u"areaId"_s, path),
        .projectId = jsonOptional<QString>(object, u"projectId"_s, path),
        .parentId = jsonOptional<QString>(object, u"parentId"_s, path),
        .tags = jsonOptional<std::vector<TagEmbedWire>>(object, u"tags"_s, path),
        .subtasks = jsonOptional<std::vector<QString>>(object, u"subtasks"_s, path),
        .order = jsonOptional<QString>(object, u"order"_s, path),
        .type = jsonOptional<QString>(object, u"type"_s, path),
        .loggedAreaName = jsonOptional<QString>(object, u"loggedAreaName"_s, path),
        .loggedProjectName = jsonOptional<QString>(object, u"loggedProjectName"_s, path),
        .loggedParentTitle = jsonOptional<QString>(object, u"loggedParentTitle"_s, path),
        .options = jsonOptional<AnyJSON>(object, u"options"_s, path),
        .reminders = jsonOptional<std::vector<ReminderWire>>(object, u"reminders"_s, path),
        .attachments = jsonOptional<std::vector<AttachmentWire>>(object, u"attachments"_s, path),
        .createdAt = WireJson::optionalInstant(object, u"createdAt"_s, path),
        .updatedAt = WireJson::optionalInstant(object, u"updatedAt"_s, path),
        .spawnedInstance = jsonOptional<AnyJSON>(object, u"spawnedInstance"_s, path),
        .removedInstanceId = jsonOptional<QString>(object, u"removedInstanceId"_s, path),
    };
}

// Tests presence, not value: a wire with "isTemplate": false counts, while one with only
// "isRecurring": true or a recurrence does not. Since null reads as absent, a null templateId does
// not count either.
bool TaskWire::carriesSeriesBlock() const {
    return isTemplate.has_value() || templateId.has_value() || instanceNumber.has_value();
}

// None can mean absent, null or undecodable, so a caller that must tell these apart has to look at
// recurrence itself.
std::optional<RecurrenceRule> TaskWire::recurrenceRule() const {
    if (!recurrence || recurrence->isNull()) {
        return std::nullopt;
    }
    try {
        return recurrence->decode<RecurrenceRule>();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// A struct cannot hold an optional of its own type by value, so the nested task is kept as JSON
// and decoded here. Unlike in recurrenceRule, a JsonError reaches the caller: a spawned instance
// without an id throws instead of looking like no instance.
std::optional<TaskWire> TaskWire::spawnedInstanceWire() const {
    if (!spawnedInstance || spawnedInstance->isNull()) {
        return std::nullopt;
    }
    // The path argument places errors under spawnedInstance rather than at the root of the nested
    // task.
    return spawnedInstance->decode<TaskWire>(QStringLiteral("spawnedInstance"));
}

} // namespace vorlenk
