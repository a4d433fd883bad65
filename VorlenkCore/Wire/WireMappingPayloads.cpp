#include "VorlenkCore/Wire/WireMapping.h"

namespace vorlenk {

namespace {

// Either kind of optional identifier.
template <class OptionalID> std::optional<QString> rawText(const OptionalID& id) {
    return id ? std::optional(id->rawValue) : std::nullopt;
}

template <class OptionalRank> std::optional<QString> rankText(const OptionalRank& rank) {
    return rank ? std::optional(rank->rawValue()) : std::nullopt;
}

// A negative limit means no limit. With a limit of 200, 250 ids give the first 200 and 3 ids give
// all 3.
template <class Target>
std::vector<QString> rawTexts(const std::vector<ID<Target>>& ids, qsizetype limit = -1) {
    const qsizetype count = limit < 0 ? qsizetype(ids.size()) : std::min(qsizetype(ids.size()), limit);
    std::vector<QString> texts;
    texts.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        texts.push_back(ids[i].rawValue);
    }
    return texts;
}

std::optional<CopyAttachmentsFromWire> copySource(const std::optional<AttachmentCopySource>& source) {
    return source ? std::optional(CopyAttachmentsFromWire::from(*source)) : std::nullopt;
}

} // namespace

// Serves creates and updates alike; isCreate affects only the series slot. The inbox, anytime and
// template flags and the repeat rule are read from the wire but not set in this body.
TaskWritePayload WireMapping::payload(const TaskItem& task, bool isCreate, const Calendar& calendar) {
    TaskWritePayload payload;
    payload.title = task.title;
    // Absent notes go out as empty text, which nonEmpty in the record mapping turns into none
    // again.
    payload.notes = task.notes.value_or(QString());
    payload.isCompleted = task.isCompleted;
    payload.completion = task.completion;
    payload.startDate = wireDay(task.startDate);
    payload.dueDate = wireDay(task.dueDate);
    payload.isFlagged = task.isFlagged;
    payload.isInToday = task.isInToday;
    payload.isInSomedayMaybe = task.isInSomedayMaybe;
    payload.isWaitingFor = task.isWaitingFor;
    payload.isDelegated = task.isDelegated;
    payload.isLogged = task.isLogged;
    payload.isTrashed = task.isTrashed;
    payload.trashedBatchId = task.rare->trashedBatchId;
    payload.areaId = rawText(task.areaId);
    payload.projectId = rawText(task.projectId);
    payload.parentId = rawText(task.parentId);
    payload.tagIds = rawTexts(task.tagIds.values(), maxTagIds);
    payload.order = rankText(task.order);
    payload.type = toRaw(task.type);
    payload.copyAttachmentsFrom = copySource(task.rare->copyAttachmentsFrom);
    // The day depends on the calendar: an instant of 23:30 UTC falls on the next day when the
    // calendar is two hours ahead. A task that is not completed sends no day, even if it still
    // holds a completion time.
    if (task.isCompleted && task.completedAt) {
        payload.completedOn = DayDate::fromInstant(*task.completedAt, calendar).description();
    }
    // Only the create of an occurrence tells the server which series slot it fills.
    if (isCreate && !task.isTemplate && task.rare->templateId && task.rare->occurrenceDate) {
        // Only the template id is lowered; the other ids of this body go out as stored.
        payload.templateId = task.rare->templateId->rawValue.toLower();
        payload.occurrenceDate = wireDay(task.rare->occurrenceDate);
    }
    // Text that does not parse yields no options and does not stop the push of the other members.
    if (task.rare->optionsJSON) {
        payload.options = AnyJSON::fromJsonString(*task.rare->optionsJSON);
    }
    return payload;
}

// Due and start go out as bare days, the review and completion times as full instants. The
// initialisers here must follow the declaration order of the payload, and a member not named keeps
// its default, so a new payload member has to be added by hand.
ProjectWritePayload WireMapping::payload(const Project& project) {
    return ProjectWritePayload{
        .name = project.name,
        .description = project.description,
        .notes = project.notes.value_or(QString()),
        .areaId = rawText(project.areaId),
        .order = rankText(project.order),
        .reviewInterval = project.reviewInterval,
        .lastReviewedAt = project.lastReviewedAt,
        .isFlagged = project.isFlagged,
        .dueDate = wireDay(project.dueDate),
        .startDate = wireDay(project.startDate),
        .isCompleted = project.isCompleted,
        .completedAt = project.completedAt,
        .isLogged = project.isLogged,
        .isTrashed = project.isTrashed,
        .trashedBatchId = project.trashedBatchId,
        .copyAttachmentsFrom = copySource(project.copyAttachmentsFrom),
    };
}

AreaWritePayload WireMapping::payload(const Area& area) {
    return AreaWritePayload{
        .name = area.name,
        .notes = area.notes.value_or(QString()),
        .order = rankText(area.order),
        .areaType = toRaw(area.areaType),
        .cueColor = area.cueColor,
    };
}

TagWritePayload WireMapping::payload(const Tag& tag) {
    return TagWritePayload{
        .name = tag.name,
        .colorStyleClass = tag.colorStyleClass,
        .customColor = tag.customColor,
        .parentId = rawText(tag.parentId),
        .shortcutKey = tag.shortcutKey,
    };
}

// Rules that do not parse are sent as an object with an empty rules array, so the body still
// carries rules. A missing sort order is sent as 0, so the server cannot tell the two apart.
CollectionWritePayload WireMapping::payload(const TaskCollection& collection) {
    return CollectionWritePayload{
        .name = collection.name,
        .icon = collection.icon,
        .filterRules =
            AnyJSON::fromJsonString(collection.filterRulesJSON)
                .value_or(AnyJSON(AnyJSON::Object{{QStringLiteral("rules"), AnyJSON(AnyJSON::Array{})}})),
        .matchLogic = toRaw(collection.matchLogic),
        .sortOrder = collection.sortOrder.value_or(0),
    };
}

// Options that do not parse become an empty object. Both id lists go out whole and in stored
// order, without the cap that a task's tags have.
PlanWritePayload WireMapping::payload(const Plan& plan) {
    return PlanWritePayload{
        .name = plan.name,
        .glyph = plan.glyph,
        .options = AnyJSON::fromJsonString(plan.optionsJSON).value_or(AnyJSON(AnyJSON::Object{})),
        .sortOrder = plan.sortOrder,
        .isActive = plan.isActive,
        .taskIds = rawTexts(plan.taskIds),
        .projectIds = rawTexts(plan.projectIds),
    };
}

// The only body here that carries the record's own id. It does not name the task the reminder
// belongs to.
ReminderWritePayload WireMapping::payload(const Reminder& reminder) {
    return ReminderWritePayload{
        .id = reminder.id.rawValue,
        .scheduledAt = ReminderWritePayload::timestamp(reminder.scheduledAt),
        .message = reminder.message,
        .isSent = reminder.isSent,
    };
}

} // namespace vorlenk
