/*
 * Keeps a repeat-after-completion series moving: completing an occurrence writes the next one,
 * reopening it deletes that one again. Both directions first resolve the live template, then
 * compute the follow-on's id from the template and the completed occurrence, so no link between
 * the two occurrences has to be stored. The public entry points run this work through
 * isolatedSeriesWrite, and an empty change set means the series was left alone.
 */
#include "VorlenkCore/Mutations/Series/SeriesCompletion.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Mutations/Series/OccurrenceBuilder.h"
#include "VorlenkCore/Mutations/Series/SeriesIsolation.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Recurrence/Rules/AfterCompletion.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"

#include <algorithm>

namespace vorlenk::MutationWriter {

namespace {

// The same pair gives the same id each time. Advancing relies on it to notice an earlier write,
// rewinding to find the row to take back.
ID<TaskItem> followOnId(const TaskItem& templateTask, const TaskItem& occurrence) {
    return ID<TaskItem>(RecurrenceIdentity::afterCompletionId(templateTask.id.rawValue.toString(),
                                                              occurrence.id.rawValue.toString()));
}

// The conditions are all tested before the single insert at the end, so an early return leaves
// nothing half written.
ChangeSet writeFollowOn(const TaskItem& completed, const DayDate& completionDay, const QDateTime& now,
                        Connection& db) {
    const std::optional<TaskItem> templateTask = completionTemplate(completed, db);
    if (!templateTask)
        return ChangeSet::empty();
    const RecurrenceRule& rule = *templateTask->rare->recurrence;
    const std::optional<PlainDate> day = PlainDate::fromDayDate(completionDay);
    if (!day)
        return ChangeSet::empty();
    const ID<TaskItem> nextId = followOnId(*templateTask, completed);
    // Visibility is not asked for, so a stored row counts as written before whatever its sync
    // state.
    if (TaskQueries::fetchSynced(db, nextId))
        return ChangeSet::empty();

    const std::vector<Synced<TaskItem>> rows = occurrenceRows(templateTask->id, db);
    // The completed occurrence is left out by id, so the result does not depend on whether its
    // stored row already shows the completion. Completed, trashed and deleted rows do not hold the
    // series back.
    const bool anotherOpen = std::ranges::any_of(rows, [&](const Synced<TaskItem>& row) {
        return row.model.id != completed.id && !row.model.isCompleted && !row.model.isTrashed &&
               row.sync.isVisible();
    });
    if (anotherOpen)
        return ChangeSet::empty();
    // Stored occurrences count here whether open, completed or trashed. With a count of 3, two
    // rows still allow a third, and three rows end the series.
    if (rule.count && qint64(rows.size()) >= *rule.count)
        return ChangeSet::empty();

    // Reckoned from the completion day, not from the slot of the completed occurrence, so
    // finishing late pushes the next one back.
    const std::optional<PlainDate> next = AfterCompletion::nextAfterCompletion(effectiveSpec(rule), *day);
    if (!next)
        return ChangeSet::empty();
    // No explicit dates are passed, so start and due follow from the new slot and the rule.
    return insertChanges(insertOccurrence(*templateTask, nextId, *next, std::nullopt, completed.id, now, db));
}

// A date present on one side only counts as a difference.
bool sameDates(const TaskItem& row, const RecurrenceOccurrenceDates& expected) {
    return row.startDate == dayDate(expected.start) && row.dueDate == dayDate(expected.due);
}

// Reads everything first and deletes last; a follow-on that fails a test stays whole, with its
// subtasks.
ChangeSet takeBackFollowOn(const TaskItem& reopened, const QDateTime& now, Connection& db) {
    const std::optional<TaskItem> templateTask = completionTemplate(reopened, db);
    if (!templateTask)
        return ChangeSet::empty();
    const RecurrenceRule& rule = *templateTask->rare->recurrence;
    const std::optional<Synced<TaskItem>> next =
        TaskQueries::fetchSynced(db, followOnId(*templateTask, reopened));
    if (!next || !next->sync.isVisible())
        return ChangeSet::empty();
    const TaskItem& followOn = next->model;
    if (followOn.isCompleted || followOn.isTrashed)
        return ChangeSet::empty();

    // Stays empty when the follow-on has no slot; the date test below is then skipped rather than
    // failed.
    std::optional<RecurrenceOccurrenceDates> expected;
    if (const std::optional<PlainDate> slot = occurrenceSlot(followOn, rule))
        expected =
            RecurrenceDates::datesFor(*slot, recurrenceDateAnchor(rule.dateAnchor), rule.dateOffsetDays);
    // Subtasks already marked deleted are left out, so they neither block the removal nor get
    // deleted again.
    const std::vector<Synced<TaskItem>> children =
        TableRows::fetchAll<Synced<TaskItem>>(db, QStringLiteral(R"("parentId" = ? AND "syncState" <> ?)"),
                                              {followOn.id.rawValue, toRaw(SyncState::deleted)});

    // Only a follow-on that still looks as it was written is taken back.
    if (followOn.title != templateTask->title || followOn.notes != templateTask->notes)
        return ChangeSet::empty();
    // The expected dates come from the rule as it is now. If its anchor or offset has changed
    // since the follow-on was written, the dates may differ and the row then stays.
    if (expected && !sameDates(followOn, *expected))
        return ChangeSet::empty();
    if (std::ranges::any_of(children, [](const Synced<TaskItem>& child) { return child.model.isCompleted; }))
        return ChangeSet::empty();

    // The subtask copies are named explicitly, ahead of the occurrence that holds them.
    std::vector<ID<TaskItem>> ids;
    for (const Synced<TaskItem>& child : children)
        ids.push_back(child.model.id);
    ids.push_back(followOn.id);
    // Deletion reads no calendar day; the context carries one only because every writer's does.
    return deleteTasks(ids, WriteContext{db, now, DayDate::fromInstant(now, Calendar::utc())});
}

} // namespace

// A returned template is sure to have a rule, and the callers above dereference it without testing
// again.
std::optional<TaskItem> completionTemplate(const TaskItem& occurrence, Connection& db) {
    if (occurrence.isTemplate || !occurrence.rare->templateId)
        return std::nullopt;
    const std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, *occurrence.rare->templateId);
    if (!row || !row->sync.isVisible())
        return std::nullopt;
    const TaskItem& templateTask = row->model;
    if (!templateTask.isTemplate || templateTask.isTrashed || !templateTask.rare->recurrence ||
        templateTask.rare->recurrence->repeatMode != RecurrenceRule::RepeatMode::onCompletion ||
        templateTask.rare->recurrence->stoppedAt)
        return std::nullopt;
    return templateTask;
}

ChangeSet advanceSeries(const TaskItem& completed, const DayDate& completionDay, const QDateTime& now,
                        Connection& db) {
    // Needed ahead of the call below, which dereferences templateId; it also spares ordinary tasks
    // a savepoint.
    if (!completed.rare->templateId || completed.isTemplate)
        return ChangeSet::empty();
    return isolatedSeriesWrite(db, *completed.rare->templateId, "advance",
                               [&] { return writeFollowOn(completed, completionDay, now, db); });
}

ChangeSet rewindSeries(const TaskItem& reopened, const QDateTime& now, Connection& db) {
    if (!reopened.rare->templateId || reopened.isTemplate)
        return ChangeSet::empty();
    // A failure other than a database error undoes the deletions and yields an empty change set,
    // so the reopening itself goes on.
    return isolatedSeriesWrite(db, *reopened.rare->templateId, "rewind",
                               [&] { return takeBackFollowOn(reopened, now, db); });
}

} // namespace vorlenk::MutationWriter
