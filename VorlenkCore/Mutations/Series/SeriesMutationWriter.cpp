/*
 * Carries out the series mutations as writes to one template row and its occurrence rows, and
 * returns each as a ChangeSet of rows before and after. The write overloads resolve the template
 * and check the request, then share helpers: editRule for rule changes, stopSeries and
 * takeBackSeries for ending a series, materialiseEarly for a single slot. Rule changes to a series
 * that stays are saved through writeRule. The template in the database is the shared state:
 * helpers take its id and read it again, so a changed rule has to be saved before occurrences are
 * materialised from it. Occurrence rows, in turn, have to be read before a step that detaches
 * them.
 */
#include "VorlenkCore/Mutations/Series/SeriesMutationWriter.h"

#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Database/Queries/SeriesRepresentative.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Series/OccurrenceBuilder.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialiser.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskCompletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Recurrence/Projection/OccurrenceSlot.h"
#include "VorlenkCore/Recurrence/Rules/Materialise.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDateAnchor.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceShift.h"

namespace vorlenk::MutationWriter {

namespace {

using Refusal = MutationError::RecurrenceNotAllowed;

// Wraps the reason as a Refusal inside MutationError, which is how RestoreSlot tells a refusal it
// may swallow from other mutation errors.
[[noreturn]] void refuse(RecurrenceRefusal refusal) {
    throw MutationError(Refusal{refusal});
}

[[noreturn]] void invalidDate(const char* detail) {
    throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidDate, QString::fromLatin1(detail));
}

const QString negativeOffset = QStringLiteral("the date offset must be a non-negative integer or null");

// Throws when the context's day cannot be converted. ResumeSeries does its own conversion, because
// there the same condition gives an empty change set.
PlainDate plainToday(const WriteContext& context) {
    const auto today = PlainDate::fromDayDate(context.today);
    if (!today)
        invalidDate("today is not a calendar day");
    return *today;
}

// Finds the highest slot filled by an occurrence row, passing over rows that have none; nullopt
// means no row gave a slot. Slots are read through the rule passed in, so an edit has to pass the
// rule the rows were written under, not the new one. Rows on days 3, 17 and 10 give 17, whatever
// order they come in.
std::optional<PlainDate> latestSlot(const ID<TaskItem>& templateId, const RecurrenceRule& rule,
                                    Connection& db) {
    std::optional<PlainDate> latest;
    for (const Synced<TaskItem>& row : occurrenceRows(templateId, db)) {
        const auto slot = occurrenceSlot(row.model, rule);
        if (slot && (!latest || *slot > *latest))
            latest = slot;
    }
    return latest;
}

bool slotHasRow(const ID<TaskItem>& templateId, const RecurrenceRule& rule, const PlainDate& slot,
                Connection& db, const std::optional<ID<TaskItem>>& except = std::nullopt) {
    for (const Synced<TaskItem>& row : occurrenceRows(templateId, db)) {
        if (except && row.model.id == *except)
            continue;
        // A row without a slot gives an empty optional, which never equals a real day, so such
        // rows cannot block a slot.
        if (occurrenceSlot(row.model, rule) == slot)
            return true;
    }
    return false;
}

// The day before the rule's first slot, never before yesterday, and at least a slot an existing row fills.
std::optional<DayDate> initialThrough(const RecurrenceRule& rule, const std::optional<PlainDate>& latest,
                                      const PlainDate& today) {
    // A series that repeats on completion has no written-through day; neither has a rule without a
    // start.
    if (rule.repeatMode == RecurrenceRule::RepeatMode::onCompletion)
        return std::nullopt;
    const auto dtstart = rule.plainDtstart();
    if (!dtstart)
        return std::nullopt;
    // Excluded days are handed to the expansion so that the slot found is one that can get a row:
    // with slots on days 1, 8 and 15 and day 1 excluded, next is day 8. If the rule yields no slot
    // at all, its start stands in.
    RecurrenceOccurrenceOptions options;
    options.limit = 1;
    options.exdates = rule.plainExdates();
    const auto first = RecurrenceExpand::occurrences(effectiveSpec(rule), *dtstart, options);
    const PlainDate next = first.empty() ? *dtstart : first.front();
    return Materialise::initialMaterialisedThrough(latest, next, today).dayDate();
}

// Saves a new rule on the template. The row is read again here, so the change set's before side is
// the row as it stands at this write, not a copy the caller may have held through other writes.
// The template must exist and already carry a rule; a first rule is put on by MakeRepeat instead.
ChangeSet writeRule(const ID<TaskItem>& templateId, const RecurrenceRule& rule, const WriteContext& context) {
    const auto stored = TaskQueries::fetchSynced(context.db, templateId);
    if (!stored || !stored->model.rare->recurrence)
        throw MutationError(MutationError::MissingTask{templateId});
    Synced<TaskItem> row = *stored;
    row.model.rare.set(&TaskRareFields::recurrence, rule);
    row.model.rare.edit().ruleRev += 1;
    // With both revisions at 4, a local workspace ends at 5 and 5, as there is no server to
    // acknowledge the change. In an account workspace only ruleRev moves, so 5 against 4 shows a
    // rule still waiting for acknowledgement.
    if (!isAccountWorkspace(context.db))
        row.model.rare.set(&TaskRareFields::ruleAckedRev, row.model.rare->ruleRev);
    row.model.updatedAt = context.now;
    row.sync.locallyModifiedAt = context.now;
    SyncedRows::save(context.db, row);
    return ChangeSet::tasks({{templateId, stored}}, {{templateId, std::move(row)}});
}

std::vector<DayDate> dayDates(const std::vector<PlainDate>& days) {
    std::vector<DayDate> result;
    for (const PlainDate& day : days)
        result.push_back(day.dayDate());
    return RecurrenceRule::uniqueAscending(std::move(result));
}

// Attachment rows go first, so that none is left naming a task that is gone. Nothing is recorded
// here: callers add the before and after entries for the task.
void removeRowOutright(Connection& db, const ID<TaskItem>& id) {
    db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "taskID" = ?)"), {id.rawValue});
    TaskWriter::hardDelete(db, id);
}

// Cuts the occurrences loose from their template in two passes: those named in removing are
// deleted with their direct subtasks, then the remaining ones lose the three fields that tie them
// to the series and live on as plain tasks. Ids in removing that are not occurrences of this
// template are ignored, so the set cannot reach other tasks.
ChangeSet detachOccurrences(const ID<TaskItem>& templateId, const QSet<QString>& removing,
                            const WriteContext& context) {
    std::vector<ID<TaskItem>> doomed;
    for (const Synced<TaskItem>& row : occurrenceRows(templateId, context.db)) {
        if (removing.contains(row.model.id.rawValue))
            doomed.push_back(row.model.id);
    }
    ChangeSet result;
    if (!doomed.empty()) {
        // Starts as a copy of doomed because the loop below walks doomed while adding children to
        // this list; growing the list being walked would invalidate the iteration.
        std::vector<ID<TaskItem>> withChildren = doomed;
        for (const ID<TaskItem>& id : doomed) {
            for (const Synced<TaskItem>& child : TableRows::fetchAll<Synced<TaskItem>>(
                     context.db, QStringLiteral(R"("parentId" = ?)"), {id.rawValue}))
                withChildren.push_back(child.model.id);
        }
        result = deleteTasks(withChildren, context);
    }
    // The rows are fetched again rather than kept from the first pass, so the saves work from what
    // the deletion left and do not write deleted rows back.
    for (const Synced<TaskItem>& row : occurrenceRows(templateId, context.db)) {
        Synced<TaskItem> detached = row;
        detached.model.rare.set(&TaskRareFields::templateId, std::nullopt);
        detached.model.rare.set(&TaskRareFields::occurrenceDate, std::nullopt);
        detached.model.rare.set(&TaskRareFields::instanceNumber, std::nullopt);
        SyncedRows::save(context.db, detached);
        result.before.push_back({row.model.id, row});
        result.after.push_back({row.model.id, std::move(detached)});
    }
    return result;
}

// Template subtasks are removed for good, not trashed. An after side of nullopt marks a row that
// no longer exists, while the before side keeps the whole row for an undo.
ChangeSet removeTemplateSubtasks(const ID<TaskItem>& templateId, const WriteContext& context) {
    ChangeSet result;
    for (const Synced<TaskItem>& row : templateChildRows(templateId, context.db)) {
        removeRowOutright(context.db, row.model.id);
        result.before.push_back({row.model.id, row});
        result.after.push_back({row.model.id, std::nullopt});
    }
    return result;
}

// Works from the outside in: occurrences first, then the template's subtasks, then the template,
// so no row is left pointing at a parent or template already removed. A template that is already
// missing only drops the last step; its occurrences are still detached.
ChangeSet deleteTaskTree(const ID<TaskItem>& templateId, const QSet<QString>& removing,
                         const WriteContext& context) {
    ChangeSet result = detachOccurrences(templateId, removing, context);
    result += removeTemplateSubtasks(templateId, context);
    if (const auto row = TaskQueries::fetchSynced(context.db, templateId)) {
        removeRowOutright(context.db, templateId);
        result.before.push_back({templateId, row});
        result.after.push_back({templateId, std::nullopt});
    }
    return result;
}

// Replaces the rule of the series that id belongs to and lets it continue after the rows it
// already has. The new rule is built afresh from the edited one, with only the extras, and a
// missing start, taken from the old. A stop on the old rule is therefore not carried over, and the
// series runs again.
ChangeSet editRule(const ID<TaskItem>& id, const RecurrenceRule& edited, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(id, context.db);
    if (!templateRow.model.rare->recurrence)
        throw MutationError(MutationError::MissingTask{id});
    const RecurrenceRule& old = *templateRow.model.rare->recurrence;
    const PlainDate today = plainToday(context);
    // Read with the old rule, under which the existing rows got their slots.
    const std::optional<PlainDate> latest = latestSlot(templateRow.model.id, old, context.db);

    RecurrenceRuleSpec spec = effectiveSpec(edited);
    // An edit may leave out the start; the old rule's start is then kept. With neither, there is
    // nothing to expand from and the edit fails before any write.
    std::optional<PlainDate> start = edited.plainDtstart();
    if (!start)
        start = old.plainDtstart();
    if (!start)
        invalidDate("the rule has no dtstart");
    std::vector<PlainDate> exdates = edited.plainExdates();
    const bool schedule = edited.repeatMode == RecurrenceRule::RepeatMode::schedule;
    // Applies when existing rows already reach the new rule's start. Say the edit asks for every 3
    // days from day 1, giving 1, 4, 7, 10, and the last row is on day 8: the next slot is 10, and
    // the rule is rebased there, so days 1 to 7 are not offered again. If no slot follows the last
    // row, or no rebase is possible, the rule keeps its requested start.
    if (schedule && latest && *latest >= *start) {
        RecurrenceOccurrenceOptions options;
        options.after = latest;
        options.limit = 1;
        options.exdates = exdates;
        const auto next = RecurrenceExpand::occurrences(spec, *start, options);
        if (!next.empty()) {
            if (const auto rebased = Materialise::rebase(spec, *start, exdates, next.front())) {
                spec = rebased->rule;
                start = rebased->dtstart;
                exdates = rebased->exdates;
            }
        }
    }
    if (edited.dateOffsetDays && *edited.dateOffsetDays < 0)
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidArgument, negativeOffset);
    RecurrenceRule stored =
        makeRecurrenceRule(spec, edited.repeatMode, *start, edited.dateAnchor, edited.dateOffsetDays, exdates,
                           std::nullopt, std::nullopt, old.extras);
    // Set once the rule is complete, since it depends on the rebased start and exclusions. Passing
    // latest keeps the day from falling behind a row that already exists.
    stored.materialisedThrough = initialThrough(stored, latest, today);
    // The new rule is stored before any occurrence of it is written; the template, written twice, is
    // reported once, so that an undo gives back the row as it was read.
    ChangeSet result = writeRule(templateRow.model.id, stored, context);
    result +=
        materialiseOccurrences(templateRow.model.id, context.today, context.now, std::nullopt, context.db);
    return result.coalescedTasks();
}

// Ends the series without touching its occurrences. Stopping twice, or stopping a template without
// a rule, changes nothing, so the first stop time is kept.
ChangeSet stopSeries(const ID<TaskItem>& id, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(id, context.db);
    if (!templateRow.model.rare->recurrence || templateRow.model.rare->recurrence->stoppedAt)
        return ChangeSet::empty();
    // The server has not acknowledged this series yet, so it is taken back instead of being marked
    // stopped. The empty set means no occurrence is deleted: they all stay as plain tasks.
    if (templateRow.model.ruleCreatePending)
        return takeBackSeries(templateRow.model.id, {}, context);
    RecurrenceRule rule = *templateRow.model.rare->recurrence;
    rule.stoppedAt = context.now;
    return writeRule(templateRow.model.id, rule, context);
}

// Writes the row for one slot ahead of time. slotDay says which slot is filled, while day says
// which day its dates are worked out from and defaults to the slot. For slot 14 and day 12, the
// row fills slot 14 but is dated from 12. The checks all come before the insert, so a refusal
// leaves nothing written. The rule and its written-through day are not changed.
ChangeSet materialiseEarly(const ID<TaskItem>& id, const DayDate& slotDay, const std::optional<DayDate>& day,
                           const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(id, context.db);
    const TaskItem& series = templateRow.model;
    if (series.ruleCreatePending)
        refuse(RecurrenceRefusal::seriesPending);
    if (!series.rare->recurrence || !series.rare->recurrence->isFixed() ||
        series.rare->recurrence->stoppedAt || series.isTrashed || !series.rare->recurrence->plainDtstart())
        refuse(RecurrenceRefusal::notAFixedSeries);
    const RecurrenceRule& rule = *series.rare->recurrence;
    const auto slot = PlainDate::fromDayDate(slotDay);
    const auto dated = PlainDate::fromDayDate(day.value_or(slotDay));
    if (!slot || !dated)
        invalidDate("not a calendar day");
    // The expansion below is not given the exclusions, so without this check an excluded day would
    // pass as a slot.
    if (std::ranges::find(rule.exdates, slotDay) != rule.exdates.end())
        refuse(RecurrenceRefusal::notASlot);
    // Expanding over a window of one day tests membership: the result holds one entry if the rule
    // falls on that day and none if it does not.
    RecurrenceOccurrenceOptions options;
    options.from = slot;
    options.to = slot;
    if (RecurrenceExpand::occurrences(effectiveSpec(rule), *rule.plainDtstart(), options).size() != 1)
        refuse(RecurrenceRefusal::notASlot);
    if (slotHasRow(series.id, rule, *slot, context.db))
        refuse(RecurrenceRefusal::slotHasRow);
    const RecurrenceOccurrenceDates dates =
        RecurrenceDates::datesFor(*dated, recurrenceDateAnchor(rule.dateAnchor), rule.dateOffsetDays);
    // Built from the template id and the slot, not from the chosen day, so dating the row
    // differently does not change which occurrence it is.
    const ID<TaskItem> occurrenceId{RecurrenceIdentity::occurrenceId(series.id.rawValue.toString(), *slot)};
    const auto latest =
        latestOccurrence(*slot, SyncedTable::models(occurrenceRows(series.id, context.db)), rule);
    // With no earlier occurrence to follow, the new row is placed after the template itself.
    const ID<TaskItem> after = latest ? latest->id : series.id;
    return insertChanges(
        insertOccurrence(series, occurrenceId, *slot, dates, after, context.now, context.db));
}

} // namespace

ChangeSet takeBackSeries(const ID<TaskItem>& templateId, const QSet<QString>& removing,
                         const WriteContext& context) {
    const auto stored = TaskQueries::fetchSynced(context.db, templateId);
    // No push has been started or has failed, so the rows can simply be removed. A template that
    // is not found takes this path too, which still detaches any occurrences naming it.
    if (!stored || !(stored->sync.inflightSince || stored->sync.failureCount > 0))
        return deleteTaskTree(templateId, removing, context);
    // A push may have reached the server: retire the template instead of removing it, pointing at the
    // occurrence the server knows the series by, chosen before the occurrences are detached.
    const std::optional<Synced<TaskItem>> representative = representativeInstance(templateId, context.db);
    ChangeSet result = detachOccurrences(templateId, removing, context);
    result += removeTemplateSubtasks(templateId, context);
    Synced<TaskItem> retired = *stored;
    // A series that was already stopped keeps its earlier stop time.
    if (retired.model.rare->recurrence && !retired.model.rare->recurrence->stoppedAt)
        retired.model.rare.edit().recurrence->stoppedAt = context.now;
    retired.model.isTrashed = true;
    retired.model.rare.set(&TaskRareFields::trashedAt, context.now);
    // On an occurrence this field names its template; on a retired template it runs the other way
    // and names the representative occurrence. It is left empty when there is none.
    retired.model.rare.edit().templateId =
        representative ? std::optional(representative->model.id) : std::optional<ID<TaskItem>>();
    retired.model.rare.edit().ruleRev += 1;
    retired.model.updatedAt = context.now;
    retired.sync.locallyModifiedAt = context.now;
    SyncedRows::save(context.db, retired);
    result.before.push_back({templateId, stored});
    result.after.push_back({templateId, std::move(retired)});
    return result;
}

// Sorts the request into three cases. A top-level template, or an occurrence of a series that is
// still live, has its rule edited; any other task that passes the checks starts a new series. The
// new template, its subtask copies and the changed source task are all saved before the first
// materialising.
ChangeSet write(const Mutation::MakeRepeat& mutation, const WriteContext& context) {
    const auto stored = TaskQueries::fetchSynced(context.db, mutation.id);
    if (!stored || !stored->sync.isVisible())
        throw MutationError(MutationError::MissingTask{mutation.id});
    const TaskItem& source = stored->model;
    if (source.isTemplate) {
        if (source.parentId)
            refuse(RecurrenceRefusal::isSubtask);
        return editRule(source.id, mutation.rule, context);
    }
    // If the series named here is stopped, trashed or gone, the task falls through and is treated
    // as an ordinary one; it then gets a new template in place of the old.
    if (source.rare->templateId) {
        const auto series = TaskQueries::fetchSynced(context.db, *source.rare->templateId);
        if (series && series->sync.isVisible() && !series->model.isTrashed &&
            series->model.rare->recurrence && !series->model.rare->recurrence->stoppedAt)
            return editRule(series->model.id, mutation.rule, context);
    }
    // The first check that applies decides the reason given: a trashed header is refused as a
    // header, not as trashed.
    if (source.type == TaskType::header)
        refuse(RecurrenceRefusal::isHeader);
    if (source.parentId)
        refuse(RecurrenceRefusal::isSubtask);
    if (source.isTrashed)
        refuse(RecurrenceRefusal::isTrashed);
    if (source.isCompleted || source.isLogged)
        refuse(RecurrenceRefusal::isCompleted);
    const PlainDate today = plainToday(context);
    const RecurrenceRule& requested = mutation.rule;

    // Due anchoring needs a date on the task; a task with neither date is anchored to its start.
    const bool hasDate = source.startDate || source.dueDate;
    const bool dueAnchored = hasDate && requested.dateAnchor == RecurrenceRule::DateAnchor::dueDate;
    const auto anchor =
        dueAnchored ? RecurrenceRule::DateAnchor::dueDate : RecurrenceRule::DateAnchor::startDate;
    // Finds the slot the task itself will fill. The anchored date comes first, then the other one:
    // a due-anchored task that has only a start on day 5 gives 5. Without a usable date the
    // requested rule's start is taken, and failing that, today.
    const std::optional<DayDate> primary = dueAnchored ? source.dueDate : source.startDate;
    const std::optional<DayDate> secondary = dueAnchored ? source.startDate : source.dueDate;
    std::optional<PlainDate> base;
    if (const auto chosen = primary ? primary : secondary)
        base = PlainDate::fromDayDate(*chosen);
    if (!base)
        base = requested.plainDtstart();
    if (!base)
        base = today;
    const RecurrenceRuleSpec spec = effectiveSpec(requested);
    // The rule's own start wins over the task's date, so the two can differ: a task dated day 5
    // with a rule starting on day 10 fills slot 5, while the schedule runs from 10.
    const PlainDate dtstart = requested.plainDtstart().value_or(*base);
    RecurrenceRule rule =
        makeRecurrenceRule(spec, requested.repeatMode, dtstart, anchor, requested.dateOffsetDays,
                           requested.plainExdates(), std::nullopt, std::nullopt, requested.extras);
    // The source task is about to become the occurrence at base, so base is passed as the latest
    // filled slot and is not written a second time.
    if (rule.isFixed()) {
        RecurrenceOccurrenceOptions options;
        options.limit = 1;
        options.exdates = requested.plainExdates();
        const auto first = RecurrenceExpand::occurrences(spec, dtstart, options);
        rule.materialisedThrough =
            Materialise::initialMaterialisedThrough(*base, first.empty() ? dtstart : first.front(), today)
                .dayDate();
    }
    const bool account = isAccountWorkspace(context.db);
    const ID<TaskItem> templateId = ID<TaskItem>::generate();

    std::vector<TaskItem> children = TaskQueries::fetchChildren(context.db, source.id);
    std::erase_if(children, [](const TaskItem& child) { return child.type != TaskType::task; });
    // One run of ranks covers the template and its subtasks: with 3 children, 4 ranks are asked
    // for, the first going to the template and rank i + 1 to child i.
    const auto slot = RankSlot<QString>::root(source.id.rawValue, std::nullopt);
    const QList<LexoRank> ranks = RankResolver::ranksFor(
        slot, qsizetype(children.size()) + 1,
        RankNeighbourhood::rowsForSlot(context.db, RankNeighbourhood::RankTable::task, slot), {});

    TaskItem series;
    series.id = templateId;
    series.title = source.title;
    series.notes = source.notes;
    series.isFlagged = source.isFlagged;
    series.isInSomedayMaybe = source.isInSomedayMaybe;
    series.isWaitingFor = source.isWaitingFor;
    series.isDelegated = source.isDelegated;
    series.isTemplate = true;
    series.rare.set(&TaskRareFields::recurrence, rule);
    series.areaId = source.areaId;
    series.projectId = source.projectId;
    series.tagIds = source.tagIds;
    series.order = ranks.front();
    // A local workspace starts at revision 1, acknowledged 1, and not pending. An account starts
    // at 1 against 0 and pending, and as a pending template gets no occurrences, the materialising
    // at the end of this method then adds none.
    series.rare.set(&TaskRareFields::ruleRev, 1);
    series.rare.set(&TaskRareFields::ruleAckedRev, account ? 0 : 1);
    series.ruleCreatePending = account;
    series.createdAt = context.now;
    series.updatedAt = context.now;
    std::vector<Synced<TaskItem>> inserted{{series, SyncMeta::fresh(context.now)}};
    for (qsizetype i = 0; i < qsizetype(children.size()); ++i) {
        const TaskItem& child = children[size_t(i)];
        TaskItem copy;
        // A name-based UUID: the same template and child always give the same id, while the
        // freshly generated template id keeps the copies of two series apart.
        copy.id = ID<TaskItem>{
            RecurrenceIdentity::uuidV5(templateId.rawValue.toString(), child.id.rawValue.toString())};
        copy.title = child.title;
        copy.notes = child.notes;
        copy.isFlagged = child.isFlagged;
        copy.tagIds = child.tagIds;
        copy.parentId = templateId;
        copy.isTemplate = true;
        copy.order = ranks[i + 1];
        copy.createdAt = context.now;
        copy.updatedAt = context.now;
        inserted.push_back({copy, SyncMeta::fresh(context.now)});
    }
    // The template is first in the list, so it is in place before the subtasks that name it as
    // parent.
    for (const Synced<TaskItem>& row : inserted)
        SyncedRows::save(context.db, row);

    // Turns the source into the first occurrence, once the template it names exists. Its slot is
    // base, matching the day used for the written-through day above; the rule's start could be a
    // different day.
    Synced<TaskItem> updated = *stored;
    updated.model.rare.set(&TaskRareFields::instanceNumber, std::nullopt);
    updated.model.rare.set(&TaskRareFields::templateId, templateId);
    updated.model.rare.set(&TaskRareFields::occurrenceDate, base->dayDate());
    SyncedRows::save(context.db, updated);

    ChangeSet result =
        ChangeSet::tasks({{source.id, stored}}, {{source.id, updated}}) + insertChanges(inserted);
    result += materialiseOccurrences(templateId, context.today, context.now, std::nullopt, context.db);
    // The template can be both inserted and then updated by the materialising, so its entries are
    // merged into one.
    return result.coalescedTasks();
}

ChangeSet write(const Mutation::EditRule& mutation, const WriteContext& context) {
    return editRule(mutation.id, mutation.rule, context);
}

ChangeSet write(const Mutation::StopSeries& mutation, const WriteContext& context) {
    return stopSeries(mutation.id, context);
}

// Restarts a stopped series from today. A series that is not stopped is left alone, so repeating
// the mutation does nothing.
ChangeSet write(const Mutation::ResumeSeries& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.id, context.db);
    if (!templateRow.model.rare->recurrence || !templateRow.model.rare->recurrence->stoppedAt)
        return ChangeSet::empty();
    const auto today = PlainDate::fromDayDate(context.today);
    if (!today)
        return ChangeSet::empty();
    RecurrenceRule rule = *templateRow.model.rare->recurrence;
    rule.stoppedAt.reset();
    // Recomputed, because the stored day dates from before the stop. A daily series written
    // through day 3 and resumed on day 20 moves on to day 19, so day 20 is the next slot to be
    // written and days 4 to 19 are passed over.
    rule.materialisedThrough =
        initialThrough(rule, latestSlot(templateRow.model.id, rule, context.db), *today);
    ChangeSet result = writeRule(templateRow.model.id, rule, context);
    result +=
        materialiseOccurrences(templateRow.model.id, context.today, context.now, std::nullopt, context.db);
    return result.coalescedTasks();
}

ChangeSet write(const Mutation::DeleteSeries& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.id, context.db);
    // Collected before the series is stopped: for a pending series the stop detaches every
    // occurrence, and a later search by template would find none. Completed, logged and already
    // trashed occurrences are left as they are.
    std::vector<TaskItem> open;
    for (const Synced<TaskItem>& row : occurrenceRows(templateRow.model.id, context.db)) {
        if (row.sync.isVisible() && !row.model.isCompleted && !row.model.isLogged && !row.model.isTrashed)
            open.push_back(row.model);
    }
    std::vector<ID<TaskItem>> roots;
    for (const TaskItem& task : RankOrder::sorted(open))
        roots.push_back(task.id);
    ChangeSet result = stopSeries(templateRow.model.id, context);
    // Fetched after the stop, so the set is worked out from the rows as the stop left them.
    const std::vector<ID<TaskItem>> going = trashTaskSet(
        RankOrder::sorted(TaskQueries::fetchVisible(context.db)), roots, TrashScope::thisTask, true);
    if (going.empty())
        return result;
    // A batch id supplied with the mutation is kept; otherwise a new one is made, and all the rows
    // trashed here share it.
    const QString batch = mutation.batchId.value_or(newBatchId());
    result += modifyTasks(going, context, [&](TaskItem& task) { markTaskTrashed(task, context.now, batch); });
    return result + propagateCompletionToParents(going, context);
}

ChangeSet write(const Mutation::UndoMakeRepeat& mutation, const WriteContext& context) {
    const auto stored = TaskQueries::fetchSynced(context.db, mutation.templateId);
    if (!stored || !stored->sync.isVisible())
        return ChangeSet::empty();
    // The server already has this series, so it is only stopped and its occurrences stay attached.
    if (!stored->model.ruleCreatePending && isAccountWorkspace(context.db))
        return stopSeries(mutation.templateId, context);
    QSet<QString> removing;
    for (const Synced<TaskItem>& row : occurrenceRows(mutation.templateId, context.db)) {
        // Picks only occurrences the series itself added: the source is spared, and so are
        // completed rows and rows past the created state. Those spared become plain tasks.
        if (row.model.id != mutation.source && row.sync.syncState == SyncState::created &&
            !row.model.isCompleted)
            removing.insert(row.model.id.rawValue);
    }
    return takeBackSeries(mutation.templateId, removing, context);
}

ChangeSet write(const Mutation::SkipSlot& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.templateId, context.db);
    const auto slot = PlainDate::fromDayDate(mutation.slot);
    if (!templateRow.model.rare->recurrence || !slot)
        invalidDate("not a calendar day");
    RecurrenceRule rule = *templateRow.model.rare->recurrence;
    // Excluding a day twice changes nothing and does not raise the rule revision.
    if (std::ranges::find(rule.exdates, mutation.slot) != rule.exdates.end())
        return ChangeSet::empty();
    // A slot that already has a row is refused, as an exclusion would not remove that row.
    if (slotHasRow(templateRow.model.id, rule, *slot, context.db))
        refuse(RecurrenceRefusal::slotHasRow);
    rule.exdates.push_back(mutation.slot);
    std::ranges::sort(rule.exdates);
    return writeRule(templateRow.model.id, rule, context);
}

ChangeSet write(const Mutation::RestoreSlot& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.templateId, context.db);
    if (!templateRow.model.rare->recurrence ||
        std::ranges::find(templateRow.model.rare->recurrence->exdates, mutation.slot) ==
            templateRow.model.rare->recurrence->exdates.end())
        return ChangeSet::empty();
    RecurrenceRule rule = *templateRow.model.rare->recurrence;
    std::erase(rule.exdates, mutation.slot);
    // Saved first, because materialiseEarly reads the template again and would refuse a day still
    // listed as excluded.
    ChangeSet result = writeRule(templateRow.model.id, rule, context);
    // Decides whether the row is written now. With today at 10 and the series written through 20,
    // slot 15 gets its row here; slot 25 is left to normal materialising, and slot 5 stays
    // unwritten because it is past.
    const auto through = rule.plainMaterialisedThrough();
    const auto slot = PlainDate::fromDayDate(mutation.slot);
    const auto today = PlainDate::fromDayDate(context.today);
    // Materialising never goes back to slots it has passed, so this is the only way such a slot gets its row.
    if (slot && today && through && *through >= *slot && *slot >= *today &&
        !templateRow.model.ruleCreatePending) {
        // The savepoint limits a failure to the early row, so the restored rule above survives it.
        try {
            result += context.db.inSavepoint(
                [&] { return materialiseEarly(templateRow.model.id, mutation.slot, std::nullopt, context); });
        } catch (const MutationError& error) {
            // A refusal, for instance because the day is no longer a slot of the rule or already
            // has a row, still leaves the restore valid. Other mutation errors are passed on.
            if (!error.is<Refusal>())
                throw;
        }
    }
    return result;
}

ChangeSet write(const Mutation::MaterialiseEarly& mutation, const WriteContext& context) {
    return materialiseEarly(mutation.templateId, mutation.slot, mutation.day, context);
}

// Works out the new rule and checks for clashes before writing. It then saves the rule, moves the
// occurrence, and materialises last, when the moved row already fills its new slot.
ChangeSet write(const Mutation::ShiftSchedule& mutation, const WriteContext& context) {
    const auto occurrence = TaskQueries::fetchSynced(context.db, mutation.occurrence);
    if (!occurrence || !occurrence->sync.isVisible() || occurrence->model.isTemplate ||
        !occurrence->model.rare->templateId)
        refuse(RecurrenceRefusal::notAFixedSeries);
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.occurrence, context.db);
    const RecurrenceRule& old = *templateRow.model.rare->recurrence;
    const auto dtstart = old.plainDtstart();
    if (!old.isFixed() || !dtstart)
        refuse(RecurrenceRefusal::notAFixedSeries);
    const auto newDay = PlainDate::fromDayDate(mutation.newDay);
    const auto today = PlainDate::fromDayDate(context.today);
    if (!newDay || !today)
        invalidDate("not a calendar day");
    // A row that has no slot under the old rule counts as already being on the new day, which
    // makes the shift zero days long.
    const PlainDate oldSlot = occurrenceSlot(occurrence->model, old).value_or(*newDay);
    // Starts at the new day, since the moved occurrence will fill it, and is raised by any later
    // row. Moving the row on day 10 to 12, with others on 3 and 17, ends at 17; with another row
    // on 12 the shift is refused. The moved row is skipped, as its old slot is about to be given
    // up.
    std::optional<PlainDate> latest = *newDay;
    for (const Synced<TaskItem>& row : occurrenceRows(templateRow.model.id, context.db)) {
        if (row.model.id == occurrence->model.id)
            continue;
        const auto slot = occurrenceSlot(row.model, old);
        if (slot == *newDay)
            refuse(RecurrenceRefusal::slotHasRow);
        if (slot && *slot > *latest)
            latest = slot;
    }
    const RecurrenceShiftInput shifted = RecurrenceShift::shiftSchedule(
        RecurrenceShiftInput{effectiveSpec(old), *dtstart, old.plainExdates()}, oldSlot, *newDay);
    if (old.dateOffsetDays && *old.dateOffsetDays < 0)
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidArgument, negativeOffset);
    RecurrenceRule rule =
        makeRecurrenceRule(shifted.rule, old.repeatMode, *newDay, old.dateAnchor, old.dateOffsetDays,
                           shifted.exdates, std::nullopt, std::nullopt, old.extras);
    rule.exdates = dayDates(shifted.exdates);
    // Uses the latest slot found above, so the re-anchored rule does not write new rows on or
    // before days that existing occurrences have reached.
    rule.materialisedThrough = initialThrough(rule, latest, *today);
    // The anchor and offset are unchanged by the shift, so the moved row keeps the same spacing
    // between start and due as other occurrences.
    const RecurrenceOccurrenceDates dates =
        RecurrenceDates::datesFor(*newDay, recurrenceDateAnchor(old.dateAnchor), old.dateOffsetDays);

    ChangeSet result = writeRule(templateRow.model.id, rule, context);
    result += shiftOccurrence({occurrence->model.id}, dayDate(dates.start), dayDate(dates.due),
                              mutation.newDay, context);
    result +=
        materialiseOccurrences(templateRow.model.id, context.today, context.now, std::nullopt, context.db);
    return result.coalescedTasks();
}

ChangeSet write(const Mutation::ApplyToFuture& mutation, const WriteContext& context) {
    const Synced<TaskItem> templateRow = seriesTemplate(mutation.occurrence, context.db);
    return applyFutureFields({templateRow.model.id}, mutation.fields, context);
}

} // namespace vorlenk::MutationWriter
