/*
 * Turns a template and a slot into stored task rows: one occurrence and a copy of each template
 * subtask. The longer overload does the work: it settles the dates, fills whatever the caches
 * lack, builds the models without ranks, then ranks and saves them. Both caches are passed by
 * reference and filled in place, so a caller writing several occurrences hands in the same ones
 * and the reads happen once. Rank rows may be shared between templates, while a TemplateReads
 * belongs to a single one.
 */
#include "VorlenkCore/Mutations/Series/OccurrenceBuilder.h"

#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

namespace vorlenk::MutationWriter {

namespace {

// Builds the model without touching the database. The rule is not copied, so the row is an
// ordinary task that points back to its series; its order is left for the caller to set.
TaskItem occurrenceOf(const TaskItem& templateTask, const ID<TaskItem>& id, const PlainDate& slot,
                      const RecurrenceOccurrenceDates& dates, const QDateTime& now, bool hasAttachments) {
    const TaskItem& t = templateTask;
    TaskItem row;
    row.id = id;
    row.title = t.title;
    row.notes = t.notes;
    row.startDate = dayDate(dates.start);
    row.dueDate = dayDate(dates.due);
    row.isFlagged = t.isFlagged;
    row.isInSomedayMaybe = t.isInSomedayMaybe;
    row.isWaitingFor = t.isWaitingFor;
    row.isDelegated = t.isDelegated;
    // Someday and waiting keep an occurrence out of Anytime; otherwise only delegation does.
    row.isAnytime = !(t.isInSomedayMaybe || t.isWaitingFor) && !t.isDelegated;
    // These two fields tie the row to its series. The slot is kept apart from start and due, which
    // can differ from it through the rule's offset or through explicit dates.
    row.rare.set(&TaskRareFields::templateId, t.id);
    row.rare.set(&TaskRareFields::occurrenceDate, slot.dayDate());
    row.areaId = t.areaId;
    row.projectId = t.projectId;
    row.tagIds = t.tagIds;
    if (hasAttachments)
        row.rare.set(&TaskRareFields::copyAttachmentsFrom, AttachmentCopySource::task(t.id));
    // Where the template itself came from is no concern of its occurrences.
    row.rare.set(&TaskRareFields::optionsJSON, TaskOptions::fromJson(t.rare->optionsJSON).instanceJSON());
    row.createdAt = now;
    row.updatedAt = now;
    return row;
}

// Copies the content of a subtask but none of its dates, and hangs it under the occurrence. The
// order is again left to the caller.
TaskItem subtaskCopy(const TaskItem& subtask, const ID<TaskItem>& occurrenceId, const QDateTime& now) {
    TaskItem row;
    // A name-based id: the same occurrence and template subtask give the same id again, while
    // copies of one subtask under two occurrences get different ids.
    row.id = ID<TaskItem>(
        RecurrenceIdentity::uuidV5(occurrenceId.rawValue.toString(), subtask.id.rawValue.toString()));
    row.title = subtask.title;
    row.notes = subtask.notes;
    row.isFlagged = subtask.isFlagged;
    row.tagIds = subtask.tagIds;
    row.parentId = occurrenceId;
    row.createdAt = now;
    row.updatedAt = now;
    return row;
}

} // namespace

std::vector<Synced<TaskItem>> insertOccurrence(const TaskItem& templateTask, const ID<TaskItem>& id,
                                               const PlainDate& slot,
                                               const std::optional<RecurrenceOccurrenceDates>& dates,
                                               const ID<TaskItem>& after, const QDateTime& now,
                                               Connection& db) {
    // Both caches start empty and end with this call, so a loop over many slots should use the
    // other overload.
    RankRowCache rankRows;
    TemplateReads templateReads;
    return insertOccurrence(templateTask, id, slot, dates, after, now, db, rankRows, templateReads);
}

std::vector<Synced<TaskItem>>
insertOccurrence(const TaskItem& templateTask, const ID<TaskItem>& id, const PlainDate& slot,
                 const std::optional<RecurrenceOccurrenceDates>& dates, const ID<TaskItem>& after,
                 const QDateTime& now, Connection& db, RankRowCache& rankRows, TemplateReads& templateReads) {
    // Tested before the rule is dereferenced and before anything is written.
    if (!templateTask.rare->recurrence)
        throw MutationError(MutationError::MissingTask{templateTask.id});
    const RecurrenceRule& rule = *templateTask.rare->recurrence;
    // Explicit dates replace both computed ones, yet the slot is still what gets recorded as the
    // occurrence date.
    const RecurrenceOccurrenceDates occurrenceDates =
        dates ? *dates
              : RecurrenceDates::datesFor(slot, recurrenceDateAnchor(rule.dateAnchor), rule.dateOffsetDays);
    // The cache does not remember which template it was filled for; reusing it for another would
    // copy the wrong subtasks.
    if (!templateReads.subtasks)
        templateReads.subtasks = templateSubtasks(templateTask.id, db);
    const std::vector<TaskItem>& subtasks = *templateReads.subtasks;

    // Rank rows read only their own columns, so another row that does not decode cannot stop this one.
    // A rank anchor without a rank of its own (or gone meanwhile) puts the occurrence at the end rather
    // than failing the whole write.
    if (!rankRows) {
        const std::vector<RankRow> stored = TaskQueries::fetchRankRows(db);
        rankRows = QList<RankRow>(stored.begin(), stored.end());
    }
    const RankBounds gap =
        RankResolver::resolvedBounds(RankSlot<QString>::root(after.rawValue, std::nullopt), *rankRows, {});
    // One rank for the occurrence and one for each subtask, all from the same gap. With three
    // subtasks four ranks are made: ranks[0] goes to the occurrence and ranks[1] to ranks[3] to
    // the copies, in template order.
    const QList<LexoRank> ranks =
        RankResolver::ranksBetween(gap.lower, gap.upper, std::int64_t(1 + subtasks.size()));

    // The test asks whether the answer was read, not what it was: a cached false is not read
    // again.
    if (!templateReads.hasAttachments)
        templateReads.hasAttachments =
            !AttachmentQueries::fetch(db, AttachmentOwner::task(templateTask.id)).empty();
    std::vector<TaskItem> models{
        occurrenceOf(templateTask, id, slot, occurrenceDates, now, *templateReads.hasAttachments)};
    models.front().order = ranks.front();
    for (size_t k = 0; k < subtasks.size(); ++k) {
        models.push_back(subtaskCopy(subtasks[k], id, now));
        models.back().order = ranks[qsizetype(k + 1)];
    }
    std::vector<Synced<TaskItem>> rows;
    for (TaskItem& model : models) {
        // The rank row must be taken before the model is moved from on the next line. It also
        // enters the cache before the save, so after an exception the cache may name rows that
        // were rolled back; a caller that carries on has to drop it, as materialiseIsolated does
        // by working on a copy.
        rankRows->append(rankRow(model));
        rows.push_back({std::move(model), SyncMeta::fresh(now)});
        // The occurrence is first in the list, so it is stored before the subtasks whose parentId
        // names it.
        TaskWriter::save(db, rows.back());
    }
    return rows;
}

} // namespace vorlenk::MutationWriter
