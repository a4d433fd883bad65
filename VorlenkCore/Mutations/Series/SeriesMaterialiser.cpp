#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Series/OccurrenceBuilder.h"
#include "VorlenkCore/Mutations/Series/SeriesIsolation.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Recurrence/Rules/Materialise.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"

namespace vorlenk::MutationWriter {

namespace {

bool isScheduledTemplate(const Synced<TaskItem>& row) {
    const TaskItem& t = row.model;
    if (!row.sync.isVisible() || !t.isTemplate || t.parentId || t.isTrashed || t.ruleCreatePending)
        return false;
    const auto& rule = t.rare->recurrence;
    return rule && rule->repeatMode == RecurrenceRule::RepeatMode::schedule && !rule->stoppedAt &&
           rule->dtstart;
}

// The template with its rule's progress recorded: exception days merged, written-through moved. Added
// exception days change the rule, which the revision records.
Synced<TaskItem> recordProgress(Synced<TaskItem> row, const MaterialiseResult& plan, const QDateTime& now,
                                Connection& db) {
    RecurrenceRule& rule = *row.model.rare.edit().recurrence;
    std::vector<DayDate> exdates = rule.exdates;
    for (const PlainDate& day : plan.newExdates)
        exdates.push_back(day.dayDate());
    rule.exdates = RecurrenceRule::uniqueAscending(std::move(exdates));
    rule.materialisedThrough = plan.materialisedThrough.dayDate();
    if (!plan.newExdates.empty()) {
        row.model.rare.edit().ruleRev += 1;
        if (!isAccountWorkspace(db))
            row.model.rare.set(&TaskRareFields::ruleAckedRev, row.model.rare->ruleRev);
        row.model.updatedAt = now;
        row.sync.locallyModifiedAt = now;
    }
    return row;
}

ChangeSet writeDueOccurrences(const ID<TaskItem>& templateId, const DayDate& today, const QDateTime& now,
                              const std::optional<DayDate>& firstDay, Connection& db,
                              RankRowCache& rankRows) {
    const std::optional<Synced<TaskItem>> templateRow = TaskQueries::fetchSynced(db, templateId);
    if (!templateRow || !isScheduledTemplate(*templateRow))
        return ChangeSet::empty();
    const TaskItem& templateTask = templateRow->model;
    const RecurrenceRule& rule = *templateTask.rare->recurrence;
    const std::optional<PlainDate> dtstart = PlainDate::fromDayDate(*rule.dtstart);
    const std::optional<PlainDate> localToday = PlainDate::fromDayDate(today);
    if (!dtstart || !localToday)
        return ChangeSet::empty();

    std::vector<TaskItem> occurrences;
    std::vector<PlainDate> existingSlots;
    for (const Synced<TaskItem>& row : occurrenceRows(templateId, db)) {
        if (const std::optional<PlainDate> slot = occurrenceSlot(row.model, rule))
            existingSlots.push_back(*slot);
        // A tombstone keeps its slot taken but cannot be ranked against.
        if (row.sync.isVisible())
            occurrences.push_back(row.model);
    }

    const std::optional<PlainDate> storedThrough = rule.plainMaterialisedThrough();
    PlainDate through = storedThrough ? *storedThrough : PlainDate::fromDays(localToday->days() - 1);
    if (const std::optional<PlainDate> first = firstDay ? PlainDate::fromDayDate(*firstDay) : std::nullopt)
        through = std::max(through, first->addingDays(-1));

    MaterialiseInput input;
    input.rule = effectiveSpec(rule);
    input.dtstart = *dtstart;
    input.exdates = rule.plainExdates();
    input.materialisedThrough = through;
    input.localToday = *localToday;
    input.anchor = recurrenceDateAnchor(rule.dateAnchor);
    input.offset = rule.dateOffsetDays;
    input.existingSlots = existingSlots;
    input.cap = Materialise::catchUpCap;
    const MaterialiseResult plan = Materialise::slotsToMaterialise(input);

    ChangeSet changes;
    TemplateReads templateReads;
    for (const PlainDate& slot : plan.plannedSlots) {
        const ID<TaskItem> id(RecurrenceIdentity::occurrenceId(templateId.rawValue.toString(), slot));
        if (TaskQueries::fetchSynced(db, id))
            continue;
        const std::optional<TaskItem> anchor = latestOccurrence(slot, occurrences, rule);
        const std::vector<Synced<TaskItem>> written =
            insertOccurrence(templateTask, id, slot, std::nullopt, anchor ? anchor->id : templateId, now, db,
                             rankRows, templateReads);
        occurrences.push_back(written.front().model);
        changes += insertChanges(written);
    }

    // The rows written above are new occurrences and their subtasks, so the template row read at the
    // start is still the stored one.
    if (!plan.newExdates.empty() || !storedThrough || plan.materialisedThrough != *storedThrough) {
        const Synced<TaskItem> updated = recordProgress(*templateRow, plan, now, db);
        TaskWriter::save(db, updated);
        changes += ChangeSet::tasks({{templateId, *templateRow}}, {{templateId, updated}});
    }
    if (!plan.plannedSlots.empty())
        qCDebug(lcSeries, "Materialised %ld occurrence(s)", long(plan.plannedSlots.size()));
    return changes;
}

// One template on its own: what it cannot write leaves neither rows nor cached rank rows behind.
ChangeSet materialiseIsolated(const ID<TaskItem>& templateId, const DayDate& today, const QDateTime& now,
                              const std::optional<DayDate>& firstDay, Connection& db,
                              RankRowCache& rankRows) {
    return isolatedSeriesWrite(db, templateId, "materialise", [&] {
        RankRowCache extended = rankRows;
        ChangeSet changes = writeDueOccurrences(templateId, today, now, firstDay, db, extended);
        rankRows = std::move(extended);
        return changes;
    });
}

} // namespace

ChangeSet materialiseAllSeries(const DayDate& today, const QDateTime& now, Connection& db) {
    // Ids first, so that a template whose row does not read is skipped on its own. Through the partial
    // index of the series templates: left to itself the planner reads every top-level task by the parent
    // index, which on a large workspace holds back every start's first snapshot. In the order the table
    // holds them, as that scan gave them.
    const TaskRequest templates = TaskQueries::visibleRequest().filter(
        QStringLiteral(R"("isTemplate" = 1 AND "parentId" IS NULL AND "recurrence" IS NOT NULL)"));
    const std::vector<QString> ids =
        db.fetchAll<QString>(QStringLiteral(R"(SELECT "id" FROM "task" INDEXED BY "task_ruleDirty" WHERE )") +
                                 templates.sqlCondition() + QStringLiteral(R"( ORDER BY "rowid")"),
                             templates.arguments(), [](const Row& row) { return row.get<QString>(0); });
    ChangeSet changes;
    RankRowCache rankRows;
    for (const QString& id : ids)
        changes += materialiseIsolated(ID<TaskItem>(id), today, now, std::nullopt, db, rankRows);
    return changes;
}

ChangeSet materialiseOccurrences(const ID<TaskItem>& templateId, const DayDate& today, const QDateTime& now,
                                 const std::optional<DayDate>& firstDay, Connection& db) {
    RankRowCache rankRows;
    return materialiseIsolated(templateId, today, now, firstDay, db, rankRows);
}

} // namespace vorlenk::MutationWriter
