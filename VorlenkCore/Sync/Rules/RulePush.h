#pragma once

#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Sync/PendingPush.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Wire/Sync/RecurrenceWriteBody.h"

#include <QDateTime>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

class Connection;

// One planned push of a series' repeat rule, made afresh from the template row each time: the rule goes
// apart from the template's task row, and the template's revisions say whether one is due.
struct RulePush {
    struct Mode {
        // The series is not on the server yet: create it from its representative occurrence.
        struct Create {
            ID<TaskItem> source;
            bool operator==(const Create&) const = default;
        };
        struct Edit {
            bool operator==(const Edit&) const = default;
        };
        struct Stop {
            bool operator==(const Stop&) const = default;
        };
        // Trashed with its rule stopped: stop it on the server, then drop it here.
        struct DiscardRemote {
            bool operator==(const DiscardRemote&) const = default;
        };
        // Drop it here; the server never had it.
        struct Discard {
            bool operator==(const Discard&) const = default;
        };
        // The representative occurrence has not reached the server yet.
        struct WaitForSource {
            bool operator==(const WaitForSource&) const = default;
        };
        // The representative occurrence cannot be sent: the series goes, with its last error shown.
        struct SourceFailed {
            std::optional<QString> message;
            bool operator==(const SourceFailed&) const = default;
        };
        std::variant<Create, Edit, Stop, DiscardRemote, Discard, WaitForSource, SourceFailed> value;
        bool operator==(const Mode&) const = default;
    };

    ID<TaskItem> templateId;
    qint64 rev = 0;
    Mode mode;
    std::optional<RecurrenceWriteBody> body;

    // Top-level templates with a rule revision the server has not acknowledged, not waiting for their
    // own delete; in the database's order.
    static std::vector<Synced<TaskItem>> candidateTemplates(Connection& db);
    // What the template row calls for; none when no push is due. Reads only.
    static std::optional<RulePush> plan(const Synced<TaskItem>& row, const SyncPolicy& policy,
                                        Connection& db);
    // The push as the cycle lists it; none while flagged, waiting out its retry delay, or not due.
    static std::optional<PendingPush> pendingRulePush(const Synced<TaskItem>& row, const QDateTime& now,
                                                      const SyncPolicy& policy, Connection& db);

    bool operator==(const RulePush&) const = default;
};

} // namespace vorlenk
