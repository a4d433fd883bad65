/*
 * Turns each wire into a local record by starting from a fresh one and choosing, member by member,
 * between the wire's value, the existing record's and a default. The helpers at the top hold those
 * choices, and the mapping methods below mostly pick the helper that fits a member. The existing
 * record is only read, never changed, so anything not copied from it is gone from the result.
 * Members that depend on another one, such as the trash members on isTrashed, must be resolved
 * after it.
 */
#include "VorlenkCore/Wire/WireMapping.h"

namespace vorlenk {

namespace {

// The wire's value, else the existing record's member, else the default.
template <class T, class Record, class Member>
T sticky(const std::optional<T>& wire, const std::optional<Record>& existing, Member member, T fallback) {
    // Presence decides, not truth: a wire false replaces an existing true, and empty text replaces
    // an existing name.
    if (wire) {
        return *wire;
    }
    return existing ? (*existing).*member : fallback;
}

// The wire's value, else the existing record's member, absent when neither has one.
template <class T, class Record>
std::optional<T> stickyOptional(const std::optional<T>& wire, const std::optional<Record>& existing,
                                std::optional<T> Record::*member) {
    // Since wires read null and a missing key alike, the server cannot clear such a member; it can
    // only replace it with another value.
    if (wire) {
        return wire;
    }
    return existing ? (*existing).*member : std::nullopt;
}

// The compact text of a free-form member the wire carries.
std::optional<QString> jsonText(const std::optional<AnyJSON>& json) {
    return json ? std::optional(json->jsonString()) : std::nullopt;
}

// The case whose word the wire text is exactly; none for a missing or unknown word.
template <class Enum>
std::optional<Enum> word(const std::optional<QString>& text, std::optional<Enum> (*fromRaw)(QStringView)) {
    // Giving none for an unknown word lets sticky treat it like a missing one: a word this client
    // does not know keeps the existing case instead of resetting it to the default.
    return text ? fromRaw(*text) : std::nullopt;
}

// Empty text counts as absent, while text made only of blanks is kept as it is.
std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty() ? text : std::nullopt;
}

// The sticky rule for times, with the caller's fallbackDate as the default, so the mapping itself
// reads no clock.
template <class Record>
QDateTime stamp(const std::optional<QDateTime>& wire, const std::optional<Record>& existing,
                QDateTime Record::*member, const QDateTime& fallbackDate) {
    return sticky(wire, existing, member, fallbackDate);
}

// Only absence gives none; the text is not checked here, so even empty text yields a present id.
template <class Target> std::optional<ID<Target>> identifier(const std::optional<QString>& text) {
    return text ? std::optional(ID<Target>(*text)) : std::nullopt;
}

// Keeps the wire's order and any duplicates.
template <class Target> std::vector<ID<Target>> identifiers(const std::vector<QString>& texts) {
    std::vector<ID<Target>> ids;
    ids.reserve(texts.size());
    for (const QString& text : texts) {
        ids.emplace_back(text);
    }
    return ids;
}

// The wire's value when it carries one, else the existing record's, else none. A plain or a shared
// optional field alike.
template <class Field, class Value>
void takeOrKeep(Field& field, const std::optional<Value>& wire, const Field* existing) {
    // existing is null when there is no earlier record, and otherwise points to a field that may
    // itself be empty; in both cases the field ends up empty unless the wire has a value.
    if (wire)
        field = wire;
    else if (existing)
        field = *existing;
    else
        field.reset();
}

// A trashed record takes its trash time and batch from the wire, else keeps its own; one that is not
// trashed keeps neither.
template <class Record>
void resolveTrash(Record& record, const std::optional<QDateTime>& wireTrashedAt,
                  const std::optional<QString>& wireBatch, const std::optional<Record>& existing) {
    // The branch not taken is never instantiated, so each one may name members that the other kind
    // of record lacks.
    if constexpr (std::is_same_v<Record, TaskItem>) {
        // A task holds them with its other rare fields, stored only once it is trashed.
        if (!record.isTrashed) {
            record.rare.set(&TaskRareFields::trashedAt, std::nullopt);
            record.rare.set(&TaskRareFields::trashedBatchId, std::nullopt);
            return;
        }
        TaskRareFields& rare = record.rare.edit();
        takeOrKeep(rare.trashedAt, wireTrashedAt, existing ? &existing->rare->trashedAt : nullptr);
        takeOrKeep(rare.trashedBatchId, wireBatch, existing ? &existing->rare->trashedBatchId : nullptr);
    } else {
        // The flag outranks the wire's trash members: with isTrashed false, a trash time or batch
        // still present in the wire is dropped. With isTrashed true and no batch in the wire, an
        // existing batch stays.
        if (!record.isTrashed) {
            record.trashedAt.reset();
            record.trashedBatchId.reset();
            return;
        }
        takeOrKeep(record.trashedAt, wireTrashedAt, existing ? &existing->trashedAt : nullptr);
        takeOrKeep(record.trashedBatchId, wireBatch, existing ? &existing->trashedBatchId : nullptr);
    }
}

// Decides which repeat rule survives a pull, and the order of the checks is the rule. Without a
// local rule the wire's is taken as it is; a local rule the server has yet to confirm is kept
// whole; only then may the wire remove or replace it.
std::optional<RecurrenceRule> mergedRule(const TaskWire& wire, const std::optional<TaskItem>& existing) {
    std::optional<RecurrenceRule> incoming = wire.recurrenceRule();
    if (!existing || !existing->rare->recurrence) {
        return incoming;
    }
    // A ruleRev of 3 with a ruleAckedRev of 2 means an edit is still on its way, so the local rule
    // stays. At 3 and 3 the wire wins, unless the creation is pending.
    if (existing->rare->ruleAckedRev < existing->rare->ruleRev || existing->ruleCreatePending) {
        return existing->rare->recurrence;
    }
    // Must come after the pending check, or a wire written before the server knew the rule would
    // delete it.
    if (!incoming) {
        return std::nullopt;
    }
    // Only a mark that is present locally is carried over; without one, the incoming rule keeps
    // what it came with.
    if (existing->rare->recurrence->materialisedThrough) {
        incoming->materialisedThrough = existing->rare->recurrence->materialisedThrough;
    }
    return incoming;
}

} // namespace

// Starts from an empty task, not from a copy of the existing one. A new member that exists only
// locally must therefore be carried over explicitly, as the revisions near the end are, or each
// pull would reset it.
TaskItem WireMapping::task(const TaskWire& wire, const std::optional<TaskItem>& existing,
                           const QDateTime& fallbackDate) {
    TaskItem task;
    task.id = ID<TaskItem>(wire.id);
    task.title = sticky(wire.title, existing, &TaskItem::title, QString());
    task.notes = nonEmpty(wire.notes);
    task.isCompleted = sticky(wire.isCompleted, existing, &TaskItem::isCompleted, false);
    task.completion = sticky(wire.completion, existing, &TaskItem::completion, 0.0);
    // Comes from the wire alone, while isCompleted may come from the existing task. A completed
    // task can thus have no completion time, and the payload tests both before it sends a day.
    task.completedAt = wire.completedAt;
    task.startDate = day(wire.startDate);
    task.dueDate = day(wire.dueDate);
    task.isFlagged = sticky(wire.isFlagged, existing, &TaskItem::isFlagged, false);
    task.isInInbox = sticky(wire.isInInbox, existing, &TaskItem::isInInbox, false);
    task.isInToday = sticky(wire.isInToday, existing, &TaskItem::isInToday, false);
    task.isAnytime = sticky(wire.isAnytime, existing, &TaskItem::isAnytime, false);
    task.isInSomedayMaybe = sticky(wire.isInSomedayMaybe, existing, &TaskItem::isInSomedayMaybe, false);
    task.isWaitingFor = sticky(wire.isWaitingFor, existing, &TaskItem::isWaitingFor, false);
    task.isDelegated = sticky(wire.isDelegated, existing, &TaskItem::isDelegated, false);
    task.isLogged = sticky(wire.isLogged, existing, &TaskItem::isLogged, false);
    task.isTrashed = sticky(wire.isTrashed, existing, &TaskItem::isTrashed, false);
    // Reads task.isTrashed, so it has to follow the line that sets it.
    resolveTrash(task, wire.trashedAt, wire.trashedBatchId, existing);
    task.isTemplate = sticky(wire.isTemplate, existing, &TaskItem::isTemplate, false);
    // The series members are treated as one block. When the wire carries it, a template id, number
    // or day absent from it is cleared, and the rule goes through mergedRule. When it does not,
    // all four are kept as they were, so a wire without series data cannot detach an occurrence
    // from its template.
    if (wire.carriesSeriesBlock()) {
        task.rare.set(&TaskRareFields::templateId, identifier<TaskItem>(wire.templateId));
        task.rare.set(&TaskRareFields::instanceNumber, wire.instanceNumber);
        task.rare.set(&TaskRareFields::occurrenceDate, day(wire.occurrenceDate));
        task.rare.set(&TaskRareFields::recurrence, mergedRule(wire, existing));
    } else if (existing) {
        task.rare.set(&TaskRareFields::templateId, existing->rare->templateId);
        task.rare.set(&TaskRareFields::instanceNumber, existing->rare->instanceNumber);
        task.rare.set(&TaskRareFields::occurrenceDate, existing->rare->occurrenceDate);
        task.rare.set(&TaskRareFields::recurrence, existing->rare->recurrence);
    }
    task.areaId = identifier<Area>(wire.areaId);
    task.projectId = identifier<Project>(wire.projectId);
    task.parentId = identifier<TaskItem>(wire.parentId);
    // An empty list and an absent one differ: the first leaves the task without tags, the second
    // keeps the existing ones. Of each embedded tag only the id is used here.
    if (wire.tags) {
        for (const TagEmbedWire& tag : *wire.tags) {
            task.tagIds.emplace_back(tag.id);
        }
    } else if (existing) {
        task.tagIds = existing->tagIds;
    }
    task.order = LexoRank::fromRaw(wire.order);
    task.type = sticky(word(wire.type, taskTypeFromRaw), existing, &TaskItem::type, TaskType::task);
    task.rare.set(&TaskRareFields::loggedAreaName, wire.loggedAreaName);
    task.rare.set(&TaskRareFields::loggedProjectName, wire.loggedProjectName);
    task.rare.set(&TaskRareFields::loggedParentTitle, wire.loggedParentTitle);
    // There is no fallback to the existing task: absent options and a JSON null both leave the
    // field unset, whereas a plan keeps its options when the wire has none.
    if (wire.options && !wire.options->isNull()) {
        task.rare.set(&TaskRareFields::optionsJSON, wire.options->jsonString());
    }
    // These three are not in the wire. Without them the next mergedRule could no longer see that a
    // local rule is pending, and the wire's rule would replace it.
    if (existing) {
        task.rare.set(&TaskRareFields::ruleRev, existing->rare->ruleRev);
        task.rare.set(&TaskRareFields::ruleAckedRev, existing->rare->ruleAckedRev);
        task.ruleCreatePending = existing->ruleCreatePending;
    }
    task.createdAt = stamp(wire.createdAt, existing, &TaskItem::createdAt, fallbackDate);
    task.updatedAt = stamp(wire.updatedAt, existing, &TaskItem::updatedAt, fallbackDate);
    return task;
}

// Follows the task's rules for flags, days, container id and trash; here too resolveTrash needs
// isTrashed to be set first.
Project WireMapping::project(const ProjectWire& wire, const std::optional<Project>& existing,
                             const QDateTime& fallbackDate) {
    Project project;
    project.id = ID<Project>(wire.id);
    project.name = sticky(wire.name, existing, &Project::name, QString());
    project.description = nonEmpty(wire.description);
    project.notes = nonEmpty(wire.notes);
    project.areaId = identifier<Area>(wire.areaId);
    project.order = LexoRank::fromRaw(wire.order);
    // A missing interval keeps the local one, but a missing lastReviewedAt on the next line clears
    // the time.
    project.reviewInterval = stickyOptional(wire.reviewInterval, existing, &Project::reviewInterval);
    project.lastReviewedAt = wire.lastReviewedAt;
    project.isFlagged = sticky(wire.isFlagged, existing, &Project::isFlagged, false);
    project.dueDate = day(wire.dueDate);
    project.startDate = day(wire.startDate);
    project.isCompleted = sticky(wire.isCompleted, existing, &Project::isCompleted, false);
    project.completedAt = wire.completedAt;
    project.isLogged = sticky(wire.isLogged, existing, &Project::isLogged, false);
    project.isTrashed = sticky(wire.isTrashed, existing, &Project::isTrashed, false);
    resolveTrash(project, wire.trashedAt, wire.trashedBatchId, existing);
    project.isSomedayMaybe = sticky(wire.isSomedayMaybe, existing, &Project::isSomedayMaybe, false);
    project.createdAt = stamp(wire.createdAt, existing, &Project::createdAt, fallbackDate);
    project.updatedAt = stamp(wire.updatedAt, existing, &Project::updatedAt, fallbackDate);
    return project;
}

Area WireMapping::area(const AreaWire& wire, const std::optional<Area>& existing,
                       const QDateTime& fallbackDate) {
    Area area;
    area.id = ID<Area>(wire.id);
    area.name = sticky(wire.name, existing, &Area::name, QString());
    area.notes = nonEmpty(wire.notes);
    area.order = LexoRank::fromRaw(wire.order);
    // An unknown or missing type keeps the existing area's type; a new area becomes normal.
    area.areaType = sticky(word(wire.areaType, areaTypeFromRaw), existing, &Area::areaType, AreaType::normal);
    area.createdAt = stamp(wire.createdAt, existing, &Area::createdAt, fallbackDate);
    area.updatedAt = stamp(wire.updatedAt, existing, &Area::updatedAt, fallbackDate);
    area.cueColor = wire.cueColor;
    return area;
}

// Only the name and the stamps fall back to the existing tag. Colours, shortcut and parent are the
// wire's as they come, so a wire without a parent leaves the tag without one.
Tag WireMapping::tag(const TagWire& wire, const std::optional<Tag>& existing, const QDateTime& fallbackDate) {
    return Tag{
        .id = ID<Tag>(wire.id),
        .name = sticky(wire.name, existing, &Tag::name, QString()),
        .colorStyleClass = wire.colorStyleClass,
        .customColor = wire.customColor,
        .textColor = wire.textColor,
        .shortcutKey = wire.shortcutKey,
        .parentId = identifier<Tag>(wire.parentId),
        .createdAt = stamp(wire.createdAt, existing, &Tag::createdAt, fallbackDate),
        .updatedAt = stamp(wire.updatedAt, existing, &Tag::updatedAt, fallbackDate),
    };
}

TaskCollection WireMapping::collection(const CollectionWire& wire,
                                       const std::optional<TaskCollection>& existing,
                                       const QDateTime& fallbackDate) {
    TaskCollection collection;
    collection.id = ID<TaskCollection>(wire.id);
    collection.name = sticky(wire.name, existing, &TaskCollection::name, QString());
    collection.icon = wire.icon;
    // The rules are kept as text, so the wire's JSON is serialised here and parsed again by the
    // payload. A new collection whose wire has no rules gets the shared empty text.
    collection.filterRulesJSON = sticky(jsonText(wire.filterRules), existing,
                                        &TaskCollection::filterRulesJSON, TaskCollection::emptyRulesJSON);
    collection.matchLogic = sticky(word(wire.matchLogic, collectionMatchLogicFromRaw), existing,
                                   &TaskCollection::matchLogic, CollectionMatchLogic::all);
    // Has no default, unlike the sort order of a plan: a collection without one stays without, and
    // the payload then sends 0.
    collection.sortOrder = stickyOptional(wire.sortOrder, existing, &TaskCollection::sortOrder);
    collection.createdAt = stamp(wire.createdAt, existing, &TaskCollection::createdAt, fallbackDate);
    collection.updatedAt = stamp(wire.updatedAt, existing, &TaskCollection::updatedAt, fallbackDate);
    return collection;
}

Plan WireMapping::plan(const PlanWire& wire, const std::optional<Plan>& existing,
                       const QDateTime& fallbackDate) {
    Plan plan;
    plan.id = ID<Plan>(wire.id);
    plan.name = sticky(wire.name, existing, &Plan::name, QString());
    plan.glyph = stickyOptional(wire.glyph, existing, &Plan::glyph);
    plan.optionsJSON = sticky(jsonText(wire.options), existing, &Plan::optionsJSON, PlanOptions::emptyJSON);
    plan.sortOrder = sticky(wire.sortOrder, existing, &Plan::sortOrder, qint64(0));
    plan.isActive = sticky(wire.isActive, existing, &Plan::isActive, false);
    // The sticky rule written out, because the wire holds plain texts and the plan typed ids. An
    // empty wire list empties the plan's list; an absent one keeps the existing ids, or gives an
    // empty list for a new plan.
    plan.taskIds = wire.taskIds ? identifiers<TaskItem>(*wire.taskIds)
                                : (existing ? existing->taskIds : std::vector<ID<TaskItem>>{});
    plan.projectIds = wire.projectIds ? identifiers<Project>(*wire.projectIds)
                                      : (existing ? existing->projectIds : std::vector<ID<Project>>{});
    plan.createdAt = stamp(wire.createdAt, existing, &Plan::createdAt, fallbackDate);
    plan.updatedAt = stamp(wire.updatedAt, existing, &Plan::updatedAt, fallbackDate);
    return plan;
}

Reminder WireMapping::reminder(const ReminderWire& wire, const std::optional<Reminder>& existing,
                               const QDateTime& fallbackDate) {
    // A reminder with no task in the wire or locally gets a default-built task id instead of
    // failing, and a new one without a scheduled time is set to fallbackDate. A wire isSent of
    // false does reset an existing true, while a missing one leaves it alone.
    return Reminder{
        .id = ID<Reminder>(wire.id),
        .taskId = wire.taskId ? ID<TaskItem>(*wire.taskId) : (existing ? existing->taskId : ID<TaskItem>()),
        .scheduledAt = sticky(wire.scheduledAt, existing, &Reminder::scheduledAt, fallbackDate),
        .message = nonEmpty(wire.message),
        .isSent = sticky(wire.isSent, existing, &Reminder::isSent, false),
        .createdAt = stamp(wire.createdAt, existing, &Reminder::createdAt, fallbackDate),
        .updatedAt = fallbackDate,
    };
}

} // namespace vorlenk
