#include "VorlenkCore/Sync/SyncPlanner.h"

#include "VorlenkCore/API/Errors/APIError.h"

#include <algorithm>

namespace vorlenk {

std::vector<PendingPush> SyncPlanner::order(const std::vector<PendingPush>& pushes) {
    std::vector<PendingPush> result;
    result.reserve(pushes.size());
    for (EntityKind kind : allEntityKinds) {
        std::vector<PendingPush> upserts, deletes;
        for (const PendingPush& push : pushes) {
            if (push.kind == kind)
                (push.isDelete ? deletes : upserts).push_back(push);
        }
        sortByRank(upserts);
        for (PendingPush& push : parentsFirst(upserts))
            result.push_back(std::move(push));
        sortByRank(deletes);
        for (PendingPush& push : deletes)
            result.push_back(std::move(push));
    }
    return result;
}

void SyncPlanner::sortByRank(std::vector<PendingPush>& pushes) {
    std::ranges::stable_sort(pushes, precedes);
}

bool SyncPlanner::precedes(const PendingPush& a, const PendingPush& b) {
    if (a.rank && b.rank && *a.rank != *b.rank)
        return *a.rank < *b.rank;
    if (a.rank && !b.rank)
        return true;
    if (!a.rank && b.rank)
        return false;
    return a.id < b.id;
}

std::vector<PendingPush> SyncPlanner::readyLayer(const std::vector<PendingPush>& remaining,
                                                 const QSet<QString>& ids, const QSet<QString>& emitted) {
    std::vector<PendingPush> layer;
    for (const PendingPush& push : remaining) {
        if (!push.parentId || !ids.contains(*push.parentId) || emitted.contains(*push.parentId))
            layer.push_back(push);
    }
    return layer;
}

std::vector<PendingPush> SyncPlanner::parentsFirst(const std::vector<PendingPush>& pushes) {
    QSet<QString> ids;
    for (const PendingPush& push : pushes)
        ids.insert(push.id);
    QSet<QString> emitted;
    std::vector<PendingPush> remaining = pushes;
    std::vector<PendingPush> result;
    result.reserve(pushes.size());
    while (!remaining.empty()) {
        std::vector<PendingPush> layer = readyLayer(remaining, ids, emitted);
        if (layer.empty())
            layer = remaining;
        for (PendingPush& push : layer) {
            emitted.insert(push.id);
            result.push_back(std::move(push));
        }
        std::erase_if(remaining, [&](const PendingPush& push) { return emitted.contains(push.id); });
    }
    return result;
}

SyncPlanner::PullPlan SyncPlanner::pullPlan(const SyncCursorRecord& cursor,
                                            const std::optional<QString>& token, const QDateTime& now,
                                            bool force, const SyncBudget& budget, const SyncPolicy& policy) {
    if (force)
        return {PullPlan::Full{}};
    if (budget.runsDueReconcile && (!cursor.lastFullFetch || double(cursor.lastFullFetch->msecsTo(now)) >=
                                                                 policy.reconcileInterval * 1000.0))
        return {PullPlan::Full{}};
    if (!cursor.lastSyncTime)
        return {PullPlan::Full{}};
    if (token && cursor.changeToken && *token == *cursor.changeToken)
        return {PullPlan::Skip{}};
    return {PullPlan::Delta{*cursor.lastSyncTime}};
}

bool SyncPlanner::isSinceTooOld(const std::exception& error) {
    const auto* api = dynamic_cast<const APIError*>(&error);
    if (!api)
        return false;
    const auto* http = api->as<APIError::Http>();
    return http && http->status == 400 && api->errorCode() == APIErrorCode::sinceTooOld;
}

} // namespace vorlenk
