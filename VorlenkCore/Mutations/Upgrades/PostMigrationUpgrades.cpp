/*
 * Brings repeat data stored in an earlier form up to the present one, in two steps that "one_shot"
 * rows mark as done. The first rewrites the templates and occurrences of a workspace without an
 * account directly. The second replays queued rule requests of an account workspace through
 * MutationWriter, oldest first. run opens the write and logs what goes wrong, and apply decides
 * which steps are still due. A request that fails stays queued with its failure count, which keeps
 * the second step open for another run until the queue is empty.
 */
#include "VorlenkCore/Mutations/Upgrades/PostMigrationUpgrades.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Series/SeriesMutationWriter.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <algorithm>

namespace vorlenk::PostMigrationUpgrades {

namespace {

const QString requestTable = QStringLiteral("recurrence_request");
// The count is stored with the row, so attempts add up across launches.
constexpr qint64 maxAttempts = 3;

// A value that holds no integer counts as 0.
qint64 countOf(const DatabaseValue& value) {
    return value.integer() ? *value.integer() : 0;
}

// isOneShotDone looks for this row, so write it after the work it stands for; written earlier, it
// would make apply skip work that had not finished.
void record(Connection& db, const QString& key, const QDateTime& now) {
    db.execute(QStringLiteral(R"(INSERT OR REPLACE INTO "one_shot" ("name", "doneAt") VALUES (?, ?))"),
               {key, ColumnCodec<QDateTime>::encode(now)});
}

// An occurrence's slot: its stored slot day, else the day the rule anchors on, else either day.
std::optional<DayDate> slotOf(const TaskItem& occurrence, RecurrenceRule::DateAnchor anchor) {
    if (occurrence.rare->occurrenceDate) {
        return occurrence.rare->occurrenceDate;
    }
    const auto anchored =
        anchor == RecurrenceRule::DateAnchor::startDate ? occurrence.startDate : occurrence.dueDate;
    if (anchored) {
        return anchored;
    }
    return occurrence.dueDate ? occurrence.dueDate : occurrence.startDate;
}

// The template must have a rule, as it is dereferenced at once; upgradeLegacyLocalSeries filters
// out rows without one.
void upgradeTemplate(Synced<TaskItem> templateRow, Connection& db) {
    RecurrenceRule rule = *templateRow.model.rare->recurrence;
    std::optional<PlainDate> earliest, latest;
    // These rows include tombstones and trashed occurrences, so their days count towards the range
    // and they get a slot day too. The loop takes a copy because the row may be changed and saved.
    for (Synced<TaskItem> occurrence : MutationWriter::occurrenceRows(templateRow.model.id, db)) {
        if (occurrence.model.isTemplate) {
            continue;
        }
        const std::optional<DayDate> slot = slotOf(occurrence.model, rule.dateAnchor);
        const std::optional<PlainDate> day = slot ? PlainDate::fromDayDate(*slot) : std::nullopt;
        if (!day) {
            continue;
        }
        // Slots on 5, 12 and 19 May end with earliest 5 May and latest 19 May.
        earliest = earliest ? std::min(*earliest, *day) : *day;
        latest = latest ? std::max(*latest, *day) : *day;
        // A slot day already stored is left alone; just a missing one is filled in and saved.
        if (!occurrence.model.rare->occurrenceDate) {
            occurrence.model.rare.set(&TaskRareFields::occurrenceDate, day->dayDate());
            TaskWriter::save(db, occurrence);
        }
    }
    // On-completion rules, and schedules without text, get a plain daily rule. A completion
    // interval of 4 gives INTERVAL=4; a missing one or one below 2 gives INTERVAL=1.
    if (rule.repeatMode == RecurrenceRule::RepeatMode::onCompletion || !rule.rruleString) {
        const qint64 days = rule.completionIntervalDays && *rule.completionIntervalDays >= 2
                                ? *rule.completionIntervalDays
                                : 1;
        rule.rruleString = QStringLiteral("FREQ=DAILY;INTERVAL=%1").arg(days);
    }
    try {
        rule.rruleString = RecurrenceRuleSpec::parse(*rule.rruleString).canonical();
    } catch (const std::exception&) {
        // Text this version cannot read stays as stored; the series is converted all the same.
    }
    // A first day already in the rule is kept, whereas materialisedThrough below is overwritten
    // whenever an occurrence has a usable day. With no such occurrence both stay as stored.
    if (!rule.dtstart && earliest) {
        rule.dtstart = earliest->dayDate();
    }
    if (latest) {
        rule.materialisedThrough = latest->dayDate();
    }
    templateRow.model.rare.set(&TaskRareFields::recurrence, std::move(rule));
    // Revision 1 takes the template out of the "ruleRev" = 0 selection in
    // upgradeLegacyLocalSeries, so it is not converted twice. The acknowledged revision is set to
    // the same number, leaving no difference between them.
    templateRow.model.rare.set(&TaskRareFields::ruleRev, 1);
    templateRow.model.rare.set(&TaskRareFields::ruleAckedRev, 1);
    TaskWriter::save(db, templateRow);
}

// A queued row as read: the request when the row can be decoded, else why not.
struct QueuedRow {
    qint64 rowid = 0;
    QString idText;
    qint64 failureCount = 0;
    std::optional<LegacyRequest> request;
    QString decodingError;
};

std::vector<QueuedRow> readQueue(Connection& db) {
    std::vector<QueuedRow> rows;
    // The alias gives the rowid a column name to read it by; countFailure and deleteQueued later
    // use it to find this exact row.
    db.forEach(QStringLiteral(R"(SELECT rowid AS "queueRow", * FROM "recurrence_request" ORDER BY rowid)"),
               {}, [&](const Row& row) {
                   QueuedRow queued;
                   queued.rowid = row.get<qint64>(u"queueRow");
                   // Read apart from decode and tolerant of missing values, so that a row that
                   // cannot be decoded can still be named in the log and have its failures
                   // counted.
                   queued.idText = RowColumns::optional<QString>(row, "id").value_or(QString());
                   queued.failureCount = RowColumns::optional<qint64>(row, "failureCount").value_or(0);
                   // Catching per row keeps one unreadable request from stopping the rest of the
                   // queue.
                   try {
                       queued.request = LegacyRequest::decode(row);
                   } catch (const std::exception& error) {
                       queued.decodingError = QString::fromUtf8(error.what());
                   }
                   rows.push_back(std::move(queued));
               });
    // Replay order is the order made; equal times keep the order read. Rows that cannot be read have no
    // time and are counted as failed first.
    std::stable_sort(rows.begin(), rows.end(), [](const QueuedRow& l, const QueuedRow& r) {
        // Unreadable rows sort before readable ones, and two unreadable rows compare as equal.
        // This keeps the ordering consistent, which the sort requires, and avoids reading a time
        // that is not there.
        if (!l.request || !r.request) {
            return !l.request && r.request;
        }
        return l.request->createdAt < r.request->createdAt;
    });
    return rows;
}

void deleteQueued(Connection& db, qint64 rowid) {
    db.execute(QStringLiteral(R"(DELETE FROM "recurrence_request" WHERE rowid = ?)"), {rowid});
}

// Stores one more failure or drops the row at the limit: a stored count of 0 or 1 becomes 1 or 2
// and the row stays, while a stored 2 makes the third failure and deletes it.
void countFailure(Connection& db, const QueuedRow& row, const QString& error) {
    const qint64 failures = row.failureCount + 1;
    if (failures >= maxAttempts) {
        qCCritical(lcSeries).noquote()
            << QStringLiteral("Dropped legacy recurrence request for %1 after %2 attempts: %3")
                   .arg(row.idText)
                   .arg(failures)
                   .arg(error);
        deleteQueued(db, row.rowid);
        return;
    }
    qCCritical(lcSeries).noquote() << QStringLiteral(
                                          "Kept legacy recurrence request for %1 for the next launch: %2")
                                          .arg(row.idText, error);
    db.execute(QStringLiteral(
                   R"(UPDATE "recurrence_request" SET "failureCount" = ?, "lastError" = ? WHERE rowid = ?)"),
               {failures, error, row.rowid});
}

} // namespace

// Exceptions end here in the log, so the caller gets no sign that the upgrades failed.
void run(AppDatabase& database, const QDateTime& now, const Calendar& calendar) {
    try {
        database.writer().write([&](Connection& db) { apply(db, now, calendar); });
    } catch (const std::exception& error) {
        qCCritical(lcSeries).noquote() << "Post-migration upgrades failed:" << error.what();
    }
}

void apply(Connection& db, const QDateTime& now, const Calendar& calendar) {
    const QString localSeries = QString::fromLatin1(legacyLocalSeriesKey);
    // Each step has its own key, so a finished first step is not repeated while the second is
    // still waiting.
    if (!isOneShotDone(db, localSeries)) {
        upgradeLegacyLocalSeries(db);
        record(db, localSeries, now);
    }
    const QString outbox = QString::fromLatin1(legacyRecurrenceOutboxKey);
    if (isOneShotDone(db, outbox)) {
        return;
    }
    replayLegacyRecurrenceRequests(db, now, calendar);
    // Replay may leave failed requests behind. The key is then not recorded and the next call
    // tries them again; it is recorded once the table is empty or does not exist.
    if (db.tableExists(requestTable) &&
        countOf(db.fetchValue(QStringLiteral(R"(SELECT COUNT(*) FROM "recurrence_request")"))) != 0) {
        return;
    }
    record(db, outbox, now);
}

bool isOneShotDone(Connection& db, const QString& key) {
    const DatabaseValue count =
        db.fetchValue(QStringLiteral(R"(SELECT COUNT(*) FROM "one_shot" WHERE "name" = ?)"), {key});
    return countOf(count) > 0;
}

qint64 upgradeLegacyLocalSeries(Connection& db) {
    // Returning 0 here does not keep the step open: apply records the key whatever the count is.
    if (MutationWriter::isAccountWorkspace(db)) {
        return 0;
    }
    // Selects top-level templates not yet converted; a null parent leaves out template subtasks.
    std::vector<Synced<TaskItem>> candidates = TableRows::fetchAll<Synced<TaskItem>>(
        db, QStringLiteral(R"("isTemplate" = 1 AND "parentId" IS NULL AND "ruleRev" = 0)"));
    // upgradeTemplate reads the rule without checking for it, so templates lacking one must go
    // first.
    std::erase_if(candidates, [](const Synced<TaskItem>& row) { return !row.model.rare->recurrence; });
    if (candidates.empty()) {
        return 0;
    }
    for (Synced<TaskItem>& templateRow : candidates) {
        upgradeTemplate(std::move(templateRow), db);
    }
    qCInfo(lcSeries).noquote() << QStringLiteral("Upgraded %1 local series").arg(candidates.size());
    return qint64(candidates.size());
}

qint64 replayLegacyRecurrenceRequests(Connection& db, const QDateTime& now, const Calendar& calendar) {
    // The table need not exist, and querying it then would fail.
    if (!db.tableExists(requestTable)) {
        return 0;
    }
    const std::vector<QueuedRow> rows = readQueue(db);
    if (rows.empty()) {
        return 0;
    }
    // Without an account the queued requests are discarded rather than replayed, which leaves the
    // queue empty and lets apply close the step.
    if (!MutationWriter::isAccountWorkspace(db)) {
        db.execute(QStringLiteral(R"(DELETE FROM "recurrence_request")"));
        return 0;
    }
    // Worked out once, so all requests in this run share the same day even if midnight passes
    // meanwhile.
    const DayDate today = DayDate::fromInstant(now, calendar);
    qint64 replayed = 0;
    for (const QueuedRow& row : rows) {
        if (!row.request) {
            countFailure(db, row, row.decodingError);
            continue;
        }
        try {
            // The savepoint covers the writes of one request. Deleting the queue row or counting
            // its failure happens outside it, so that bookkeeping is separate from the replay's
            // own writes.
            db.inSavepoint([&] { replayLegacyRequest(*row.request, now, today, calendar, db); });
            deleteQueued(db, row.rowid);
            ++replayed;
        } catch (const std::exception& error) {
            countFailure(db, row, QString::fromUtf8(error.what()));
        }
    }
    qCInfo(lcSeries).noquote()
        << QStringLiteral("Replayed %1 of %2 legacy recurrence request(s)").arg(replayed).arg(rows.size());
    return replayed;
}

// A normal return means the request is finished and its queue row is deleted, even if nothing was
// written; an exception counts as a failed attempt.
void replayLegacyRequest(const LegacyRequest& request, const QDateTime& now, const DayDate& today,
                         const Calendar& calendar, Connection& db) {
    const WriteContext context{db, now, today, calendar};
    // An upsert without a rule has nothing to apply, so it ends as finished instead of being
    // retried.
    if (request.operation == LegacyRequest::Operation::upsert && !request.body) {
        return;
    }
    const std::optional<Synced<TaskItem>> task = TaskQueries::fetchSynced(db, request.id);
    // This applies to removals too: a request for a missing or deleted task fails on each attempt
    // until countFailure drops it.
    if (!task || task->sync.syncState == SyncState::deleted) {
        throw MutationError(MutationError::MissingTask{request.id});
    }
    const bool inSeries = task->model.isTemplate || task->model.rare->templateId;
    if (request.operation == LegacyRequest::Operation::remove) {
        // A task outside any series has nothing to stop, so the removal is finished without a
        // write.
        if (inSeries) {
            MutationWriter::write(Mutation::StopSeries{request.id}, context);
        }
        return;
    }
    std::optional<Synced<TaskItem>> templateRow;
    if (inSeries) {
        try {
            templateRow = MutationWriter::seriesTemplate(request.id, db);
        } catch (const std::exception&) {
            // A series whose template is gone is made anew, as for a plain task.
        }
    }
    // Empty for a plain task, a lost template or a template without a rule; the new rule then
    // takes its missing values from the task's dates.
    const std::optional<RecurrenceRule> existing =
        templateRow ? templateRow->model.rare->recurrence : std::nullopt;
    const RecurrenceRule rule = request.body->recurrenceRule(task->model, existing, today);
    // The edit goes to the template's id, since the request may name an occurrence. Without a
    // template the named task itself is made to repeat.
    if (templateRow) {
        MutationWriter::write(Mutation::EditRule{templateRow->model.id, rule}, context);
    } else {
        MutationWriter::write(Mutation::MakeRepeat{request.id, rule}, context);
    }
}

} // namespace vorlenk::PostMigrationUpgrades
