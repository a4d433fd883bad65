#pragma once

#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Sync/Background/SyncBudget.h"
#include "VorlenkCore/Sync/PendingPush.h"
#include "VorlenkCore/Sync/SyncPolicy.h"

#include <QDateTime>
#include <QSet>
#include <exception>
#include <variant>
#include <vector>

namespace vorlenk {

// The pure decisions of a sync cycle: the one order in which pending rows are pushed, and whether a
// pull skips, fetches a delta or fetches everything.
struct SyncPlanner {
    struct PullPlan {
        struct Skip {
            bool operator==(const Skip&) const = default;
        };
        struct Delta {
            QDateTime since;
            bool operator==(const Delta&) const = default;
        };
        struct Full {
            bool operator==(const Full&) const = default;
        };
        std::variant<Skip, Delta, Full> value;
        bool operator==(const PullPlan&) const = default;
    };

    // Kind by kind (areas, projects, tags, collections, tasks, reminders, recurrences, plans); within a
    // kind upserts parents first in manual order, then deletes in manual order.
    static std::vector<PendingPush> order(const std::vector<PendingPush>& pushes);
    // Stable: rows that compare equal keep their order.
    static void sortByRank(std::vector<PendingPush>& pushes);
    // Ranked before unranked, ranks by their bytes, then ids.
    static bool precedes(const PendingPush& a, const PendingPush& b);
    // Depth by depth; a parent cycle is emitted as it stands once nothing else is ready.
    static std::vector<PendingPush> parentsFirst(const std::vector<PendingPush>& pushes);
    static std::vector<PendingPush> readyLayer(const std::vector<PendingPush>& remaining,
                                               const QSet<QString>& ids, const QSet<QString>& emitted);

    // Forced, due for reconcile, or never pulled: full; the server's token unchanged: skip; else a delta
    // since the last pull.
    static PullPlan pullPlan(const SyncCursorRecord& cursor, const std::optional<QString>& token,
                             const QDateTime& now, bool force, const SyncBudget& budget,
                             const SyncPolicy& policy);
    // The server refused a delta reaching back too far (400, "since_too_old"): pull everything instead.
    static bool isSinceTooOld(const std::exception& error);
};

} // namespace vorlenk
