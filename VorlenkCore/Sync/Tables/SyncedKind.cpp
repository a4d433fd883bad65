/*
 * Carries the per-type rules for seven synced record types: turning a wire record into a model,
 * building a push payload from a row, merging a server answer into a kept local edit, and saving
 * or deleting a row. Mapping and payloads go through WireMapping; writes go through TableRows,
 * except for tasks, which go through TaskWriter. A merge changes only the model in memory, so its
 * result reaches the database only when a row holding it is passed to save. The functions keep no
 * state of their own; what they need arrives as arguments.
 */
#include "VorlenkCore/Sync/Tables/SyncedKind.h"

#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Wire/WireMapping.h"

namespace vorlenk {

namespace {

// The table name is spliced into the text because SQL cannot bind an identifier, while the id is
// bound as a parameter. Table names must therefore be fixed names such as TableRecord's, not
// outside input. An id with no row deletes nothing.
void removeById(Connection& db, const QString& table, const QString& id) {
    db.execute(QStringLiteral(R"(DELETE FROM "%1" WHERE "id" = ?)").arg(table), {id});
}

// A local edit kept over a push answer still takes the stamps the server owns.
template <class Model> void takeStamps(Model& local, const Model& server) {
    // Both stamps are copied without a condition, whatever the local edit touched.
    local.createdAt = server.createdAt;
    local.updatedAt = server.updatedAt;
}

// The server's order, unless the row was reordered while its push was out.
template <class Model>
void takeOrder(Model& local, const Model& server, const std::optional<LexoRank>& pushedRank) {
    // The rank that was pushed tells whether the user moved the row meanwhile. Say it was pushed
    // with rank b and the server answers d: a local order still at b becomes d, but one moved to c
    // stays c. An unset local order equals an unset pushed rank, so a row pushed without a rank
    // takes the one the server gives. A server answer without an order never clears the local one.
    if (server.order && local.order == pushedRank)
        local.order = server.order;
}

} // namespace

// Areas.
Area SyncedKind<Area>::map(const Wire& wire, const std::optional<Area>& existing, const QDateTime& now) {
    return WireMapping::area(wire, existing, now);
}
EntityPayload SyncedKind<Area>::payload(const Synced<Area>& row, const SyncPolicy&) {
    // Only the model goes out; the row's sync state is not handed to the mapping.
    return {WireMapping::payload(row.model)};
}
void SyncedKind<Area>::keepServerOwned(Area& local, const Area& server,
                                       const std::optional<LexoRank>& pushedRank) {
    // Fields not touched here, the name among them, keep their local values.
    takeStamps(local, server);
    takeOrder(local, server, pushedRank);
}
void SyncedKind<Area>::save(Connection& db, const Synced<Area>& row) {
    TableRows::save(db, row);
}
void SyncedKind<Area>::remove(Connection& db, const QString& id) {
    removeById(db, TableRecord<Area>::table, id);
}

// Projects.
Project SyncedKind<Project>::map(const Wire& wire, const std::optional<Project>& existing,
                                 const QDateTime& now) {
    return WireMapping::project(wire, existing, now);
}
EntityPayload SyncedKind<Project>::payload(const Synced<Project>& row, const SyncPolicy&) {
    return {WireMapping::payload(row.model)};
}
void SyncedKind<Project>::keepServerOwned(Project& local, const Project& server,
                                          const std::optional<LexoRank>& pushedRank) {
    takeStamps(local, server);
    // Taken from the server with no comparison to what was pushed, unlike the order below, so a
    // local change to this flag does not outlast the merge.
    local.isSomedayMaybe = server.isSomedayMaybe;
    takeOrder(local, server, pushedRank);
}
void SyncedKind<Project>::save(Connection& db, const Synced<Project>& row) {
    TableRows::save(db, row);
}
void SyncedKind<Project>::remove(Connection& db, const QString& id) {
    // The bytes of these rows are left to the orphan sweep.
    db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "projectID" = ?)"), {id});
    // The project row goes last, so attachment rows never outlive the project they name between
    // the two statements. No transaction is opened here; a caller that needs both deletes or
    // neither has to hold one around the call.
    removeById(db, TableRecord<Project>::table, id);
}

// Tags.
Tag SyncedKind<Tag>::map(const Wire& wire, const std::optional<Tag>& existing, const QDateTime& now) {
    return WireMapping::tag(wire, existing, now);
}
EntityPayload SyncedKind<Tag>::payload(const Synced<Tag>& row, const SyncPolicy&) {
    return {WireMapping::payload(row.model)};
}
std::optional<QString> SyncedKind<Tag>::parentId(const Tag& tag) {
    // The typed id is unwrapped to its raw string, and a tag without a parent gives nullopt. The
    // explicit optional is needed because a QString and nullopt have no common type for the
    // conditional to yield.
    return tag.parentId ? std::optional<QString>(tag.parentId->rawValue) : std::nullopt;
}
void SyncedKind<Tag>::keepServerOwned(Tag& local, const Tag& server, const std::optional<LexoRank>&) {
    takeStamps(local, server);
    // The text colour follows the server even when the rest of the local edit is kept. The rank
    // argument goes unused because rank() gives none for tags.
    local.textColor = server.textColor;
}
void SyncedKind<Tag>::save(Connection& db, const Synced<Tag>& row) {
    TableRows::save(db, row);
}
void SyncedKind<Tag>::remove(Connection& db, const QString& id) {
    removeById(db, TableRecord<Tag>::table, id);
}

// Collections.
TaskCollection SyncedKind<TaskCollection>::map(const Wire& wire,
                                               const std::optional<TaskCollection>& existing,
                                               const QDateTime& now) {
    return WireMapping::collection(wire, existing, now);
}
EntityPayload SyncedKind<TaskCollection>::payload(const Synced<TaskCollection>& row, const SyncPolicy&) {
    return {WireMapping::payload(row.model)};
}
void SyncedKind<TaskCollection>::keepServerOwned(TaskCollection& local, const TaskCollection& server,
                                                 const std::optional<LexoRank>&) {
    // Nothing but the stamps is the server's here, so a kept local edit survives whole.
    takeStamps(local, server);
}
void SyncedKind<TaskCollection>::save(Connection& db, const Synced<TaskCollection>& row) {
    TableRows::save(db, row);
}
void SyncedKind<TaskCollection>::remove(Connection& db, const QString& id) {
    removeById(db, TableRecord<TaskCollection>::table, id);
}

// Tasks.
TaskItem SyncedKind<TaskItem>::map(const Wire& wire, const std::optional<TaskItem>& existing,
                                   const QDateTime& now) {
    return WireMapping::task(wire, existing, now);
}
EntityPayload SyncedKind<TaskItem>::payload(const Synced<TaskItem>& row, const SyncPolicy& policy) {
    // The flag is true only while the row's state is created; a row in any other state passes
    // false and so builds its payload as something other than a create. This is the one payload
    // here that reads the policy.
    return {WireMapping::payload(row.model, row.sync.syncState == SyncState::created,
                                 policy.effectiveCalendar())};
}
std::optional<QString> SyncedKind<TaskItem>::parentId(const TaskItem& task) {
    return task.parentId ? std::optional<QString>(task.parentId->rawValue) : std::nullopt;
}
void SyncedKind<TaskItem>::keepServerOwned(TaskItem& local, const TaskItem& server,
                                           const std::optional<LexoRank>& pushedRank) {
    takeStamps(local, server);
    takeOrder(local, server, pushedRank);
}
void SyncedKind<TaskItem>::save(Connection& db, const Synced<TaskItem>& row) {
    TaskWriter::save(db, row);
}
void SyncedKind<TaskItem>::remove(Connection& db, const QString& id) {
    // The raw string is wrapped in a typed id, and the delete is left to the task writer rather
    // than removeById because rows in other tables go with the task.
    TaskWriter::hardDelete(db, ID<TaskItem>(id));
}

// Reminders.
std::vector<ReminderWire> SyncedKind<Reminder>::wires(const SyncPageWire& page) {
    // Reminders arrive nested in tasks, so the list is built afresh in page order. If task A
    // carries r1 without a task id and r2 naming A, and task B has no list, the result is r1 and
    // r2, both with A's id.
    std::vector<ReminderWire> wires;
    for (const TaskWire& task : page.tasks) {
        // A task without a list and one with an empty list both add nothing, so the result does
        // not tell them apart.
        if (!task.reminders)
            continue;
        // Each reminder is copied on purpose: the page is const, so a missing task id can be
        // filled in only on a copy, which is then moved into the result.
        for (ReminderWire reminder : *task.reminders) {
            // A task id already present is left alone, even if it differs from the carrier's.
            if (!reminder.taskId)
                reminder.taskId = task.id;
            wires.push_back(std::move(reminder));
        }
    }
    return wires;
}
Reminder SyncedKind<Reminder>::map(const Wire& wire, const std::optional<Reminder>& existing,
                                   const QDateTime& now) {
    return WireMapping::reminder(wire, existing, now);
}
EntityPayload SyncedKind<Reminder>::payload(const Synced<Reminder>& row, const SyncPolicy&) {
    return {WireMapping::payload(row.model)};
}
QString SyncedKind<Reminder>::title(const Reminder& reminder) {
    // The fallback covers only an absent message; one that is present but empty gives an empty
    // title.
    return reminder.message.value_or(QStringLiteral("Reminder"));
}
void SyncedKind<Reminder>::keepServerOwned(Reminder& local, const Reminder& server,
                                           const std::optional<LexoRank>&) {
    takeStamps(local, server);
}
void SyncedKind<Reminder>::save(Connection& db, const Synced<Reminder>& row) {
    TableRows::save(db, row);
}
void SyncedKind<Reminder>::remove(Connection& db, const QString& id) {
    removeById(db, TableRecord<Reminder>::table, id);
}

// Plans.
Plan SyncedKind<Plan>::map(const Wire& wire, const std::optional<Plan>& existing, const QDateTime& now) {
    return WireMapping::plan(wire, existing, now);
}
EntityPayload SyncedKind<Plan>::payload(const Synced<Plan>& row, const SyncPolicy&) {
    return {WireMapping::payload(row.model)};
}
void SyncedKind<Plan>::keepServerOwned(Plan& local, const Plan& server, const std::optional<LexoRank>&) {
    takeStamps(local, server);
}
void SyncedKind<Plan>::save(Connection& db, const Synced<Plan>& row) {
    TableRows::save(db, row);
}
void SyncedKind<Plan>::remove(Connection& db, const QString& id) {
    removeById(db, TableRecord<Plan>::table, id);
}

} // namespace vorlenk
