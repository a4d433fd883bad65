#pragma once

#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Wire/Records/TaskWire.h"
#include "VorlenkCore/Wire/Sync/RecurrenceReply.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

class Connection;

// What the server's answers to rule pushes leave in the database. Each runs inside the caller's write
// transaction and passes database errors on; the server's copies never overwrite a row with unpushed
// changes, and a revision the rule has moved past since the push is only recorded, never adopted.
namespace RuleWriters {

// A create or edit the server accepted (or a create it already had).
void applyRuleReply(const RecurrenceReply& reply, const ID<TaskItem>& templateId, qint64 rev,
                    const QDateTime& now, Connection& db);
// An edit the server refused, with its own template fetched: its rule is taken and `rev` acknowledged.
void adoptServerRule(const ID<TaskItem>& templateId, qint64 rev, const TaskWire& wire, Connection& db);
// A stop the server took (or had already): the revision is acknowledged; a trashed, stopped series whose
// rule did not move on goes for good.
void acknowledgeStop(const ID<TaskItem>& templateId, qint64 rev, const QDateTime& now, Connection& db);
// The template and its checklist, with their attachment rows; occurrences stay.
void purgeStoppedSeries(const Synced<TaskItem>& templateRow, Connection& db);
// The series goes here; with a message its representative occurrence is flagged with it.
void discardSeries(const ID<TaskItem>& templateId, const std::optional<QString>& message,
                   const SyncPolicy& policy, const QDateTime& now, Connection& db);
// An edit refused without a server template (or with one): the server's rule, or the local rule stopped.
void settleRejectedEdit(const ID<TaskItem>& templateId, qint64 rev, const std::optional<TaskWire>& wire,
                        const QDateTime& now, Connection& db);

// Parts of applyRuleReply.
void adoptTemplateReply(Synced<TaskItem>& row, qint64 rev, const RecurrenceReply& reply,
                        const QDateTime& now);
// None without a template; otherwise whether the two would be written alike, order aside.
std::optional<bool> serverTemplateMatches(const std::optional<TaskItem>& mapped, const TaskItem& local);
void trashReplyInstances(const RecurrenceReply& reply, const std::optional<ID<TaskItem>>& except,
                         const QDateTime& now, Connection& db);

} // namespace RuleWriters

} // namespace vorlenk
