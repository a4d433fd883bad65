/*
 * Defines one set of static functions for each synced record type, so generic code can handle them
 * all through SyncedKind<Model> with no virtual calls. Incoming data runs from wires() through
 * map() to save(), and outgoing data from a row through payload(). When a local edit is kept over
 * a push answer, keepServerOwned() merges the server's fields into it, using the rank that rank()
 * gave when the row was pushed. The primary template is only declared, so using a model without a
 * specialization fails to compile. Every specialization must offer the same names, since callers
 * pick them at compile time.
 */
#pragma once

#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Wire/Sync/EntityKind.h"
#include "VorlenkCore/Wire/Sync/EntityPayload.h"
#include "VorlenkCore/Wire/Sync/EntityWire.h"
#include "VorlenkCore/Wire/Sync/SyncPageWire.h"

#include <optional>
#include <vector>

namespace vorlenk {

// A forward declaration is enough because connections are only passed by reference here; code that
// uses one needs the full header.
class Connection;

// What the generic sync writer needs to know of one synced record type: its kind and table, its wire
// and how the wire maps, what a push of it carries, which fields stay the server's when a local edit is
// kept, its title for the user, and how a row is written back and removed for good.
template <class Model> struct SyncedKind;

// Areas have an order of their own but no parent.
template <> struct SyncedKind<Area> {
    using Wire = AreaWire;
    static constexpr EntityKind kind = EntityKind::areas;
    // Returns a reference into the page, so the page must outlive its use.
    static const std::vector<Wire>& wires(const SyncPageWire& page) { return page.areas; }
    static Area map(const Wire& wire, const std::optional<Area>& existing, const QDateTime& now);
    // Null when the wire holds another record type, so check before dereferencing. The pointer
    // looks into the given wire, owns nothing and is valid only as long as that wire is.
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    static EntityPayload payload(const Synced<Area>& row, const SyncPolicy& policy);
    // An empty result means the record waits for no other record in push order.
    static std::optional<QString> parentId(const Area&) { return std::nullopt; }
    // Read this when the push is built and keep the value for keepServerOwned. Read after a later
    // move, it would equal the new local order, and the server's order would then replace the
    // user's move.
    static std::optional<LexoRank> rank(const Area& area) { return area.order; }
    static QString title(const Area& area) { return area.name; }
    // Changes local in place and writes nothing to the database; the server model is only read.
    static void keepServerOwned(Area& local, const Area& server, const std::optional<LexoRank>& pushedRank);
    static void save(Connection& db, const Synced<Area>& row);
    static void remove(Connection& db, const QString& id);
};

// Projects work like areas, with two differences: the someday flag is the server's, and removal
// also touches the attachment table.
template <> struct SyncedKind<Project> {
    using Wire = ProjectWire;
    static constexpr EntityKind kind = EntityKind::projects;
    static const std::vector<Wire>& wires(const SyncPageWire& page) { return page.projects; }
    static Project map(const Wire& wire, const std::optional<Project>& existing, const QDateTime& now);
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    static EntityPayload payload(const Synced<Project>& row, const SyncPolicy& policy);
    // The project's area is no parent in push order.
    static std::optional<QString> parentId(const Project&) { return std::nullopt; }
    static std::optional<LexoRank> rank(const Project& project) { return project.order; }
    static QString title(const Project& project) { return project.name; }
    // Takes the stamps and the someday flag outright, but the order only if the local one still
    // equals pushedRank.
    static void keepServerOwned(Project& local, const Project& server,
                                const std::optional<LexoRank>& pushedRank);
    static void save(Connection& db, const Synced<Project>& row);
    // With the project's attachment rows.
    static void remove(Connection& db, const QString& id);
};

// Tags can nest, so they report a parent, but they carry no rank.
template <> struct SyncedKind<Tag> {
    using Wire = TagWire;
    static constexpr EntityKind kind = EntityKind::tags;
    static const std::vector<Wire>& wires(const SyncPageWire& page) { return page.tags; }
    static Tag map(const Wire& wire, const std::optional<Tag>& existing, const QDateTime& now);
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    static EntityPayload payload(const Synced<Tag>& row, const SyncPolicy& policy);
    // The raw id of the parent tag, or empty for a tag at the top level.
    static std::optional<QString> parentId(const Tag& tag);
    // Always empty, and keepServerOwned ignores its rank argument to match.
    static std::optional<LexoRank> rank(const Tag&) { return std::nullopt; }
    static QString title(const Tag& tag) { return tag.name; }
    // Takes the stamps and the text colour; a local name change, for one, is kept.
    static void keepServerOwned(Tag& local, const Tag& server, const std::optional<LexoRank>& pushedRank);
    static void save(Connection& db, const Synced<Tag>& row);
    static void remove(Connection& db, const QString& id);
};

// Collections have neither a parent nor a rank, so pushes of them depend on no other record and no
// order is merged.
template <> struct SyncedKind<TaskCollection> {
    using Wire = CollectionWire;
    static constexpr EntityKind kind = EntityKind::collections;
    static const std::vector<Wire>& wires(const SyncPageWire& page) { return page.collections; }
    static TaskCollection map(const Wire& wire, const std::optional<TaskCollection>& existing,
                              const QDateTime& now);
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    static EntityPayload payload(const Synced<TaskCollection>& row, const SyncPolicy& policy);
    static std::optional<QString> parentId(const TaskCollection&) { return std::nullopt; }
    static std::optional<LexoRank> rank(const TaskCollection&) { return std::nullopt; }
    static QString title(const TaskCollection& collection) { return collection.name; }
    // Only the stamps come from the server; pushedRank is accepted to keep the shared signature
    // and is not read.
    static void keepServerOwned(TaskCollection& local, const TaskCollection& server,
                                const std::optional<LexoRank>& pushedRank);
    static void save(Connection& db, const Synced<TaskCollection>& row);
    static void remove(Connection& db, const QString& id);
};

// Tasks are the only type here with both a rank and a possible parent, and the only one whose
// payload depends on the row's sync state.
template <> struct SyncedKind<TaskItem> {
    using Wire = TaskWire;
    static constexpr EntityKind kind = EntityKind::tasks;
    static const std::vector<Wire>& wires(const SyncPageWire& page) { return page.tasks; }
    static TaskItem map(const Wire& wire, const std::optional<TaskItem>& existing, const QDateTime& now);
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    // A create names the series and day of an occurrence; the policy's calendar gives completion days.
    static EntityPayload payload(const Synced<TaskItem>& row, const SyncPolicy& policy);
    // Names the parent task only. A task without one gives an empty result, even if it belongs to
    // a project.
    static std::optional<QString> parentId(const TaskItem& task);
    static std::optional<LexoRank> rank(const TaskItem& task) { return task.order; }
    static QString title(const TaskItem& task) { return task.title; }
    // The order is the server's unless the task was moved after its push, which shows as a local
    // order that differs from pushedRank.
    static void keepServerOwned(TaskItem& local, const TaskItem& server,
                                const std::optional<LexoRank>& pushedRank);
    // Through the task writer, which also rewrites the task's tag links.
    static void save(Connection& db, const Synced<TaskItem>& row);
    // With the task's tag links, reminders (by cascade) and attachment rows.
    static void remove(Connection& db, const QString& id);
};

// Reminders have no list of their own in a page, so wires() returns a new vector by value where
// the other types return a reference. Generic code should bind the result to a const reference,
// which works for both and keeps the temporary alive, and must not hold pointers into it beyond
// that.
template <> struct SyncedKind<Reminder> {
    using Wire = ReminderWire;
    static constexpr EntityKind kind = EntityKind::reminders;
    // The reminders the page's tasks carry, task by task; one without a task id takes its carrier's.
    static std::vector<Wire> wires(const SyncPageWire& page);
    static Reminder map(const Wire& wire, const std::optional<Reminder>& existing, const QDateTime& now);
    // Looks for a reminder that is itself the wire's value; reminders nested in a task wire are
    // reached only through wires().
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    static EntityPayload payload(const Synced<Reminder>& row, const SyncPolicy& policy);
    // Never empty, unlike for tags and tasks, because a reminder always belongs to a task; that
    // task is its parent in push order.
    static std::optional<QString> parentId(const Reminder& reminder) { return reminder.taskId.rawValue; }
    static std::optional<LexoRank> rank(const Reminder&) { return std::nullopt; }
    // The reminder's message, or a fixed word when it has none, so the user still sees something.
    static QString title(const Reminder& reminder);
    // Only the stamps are taken, so the local message stays as edited.
    static void keepServerOwned(Reminder& local, const Reminder& server,
                                const std::optional<LexoRank>& pushedRank);
    static void save(Connection& db, const Synced<Reminder>& row);
    static void remove(Connection& db, const QString& id);
};

// Plans are the plainest type: no parent, no rank, and a removal that deletes just the one row by
// id.
template <> struct SyncedKind<Plan> {
    using Wire = PlanWire;
    static constexpr EntityKind kind = EntityKind::plans;
    static const std::vector<Wire>& wires(const SyncPageWire& page) { return page.plans; }
    static Plan map(const Wire& wire, const std::optional<Plan>& existing, const QDateTime& now);
    static const Wire* wireIn(const EntityWire& wire) { return std::get_if<Wire>(&wire.value); }
    static EntityPayload payload(const Synced<Plan>& row, const SyncPolicy& policy);
    static std::optional<QString> parentId(const Plan&) { return std::nullopt; }
    static std::optional<LexoRank> rank(const Plan&) { return std::nullopt; }
    static QString title(const Plan& plan) { return plan.name; }
    // Takes the stamps alone; pushedRank goes unread because rank() is always empty here.
    static void keepServerOwned(Plan& local, const Plan& server, const std::optional<LexoRank>& pushedRank);
    static void save(Connection& db, const Synced<Plan>& row);
    static void remove(Connection& db, const QString& id);
};

} // namespace vorlenk
