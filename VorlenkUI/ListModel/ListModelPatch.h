#pragma once

#include "VorlenkCore/ReadModel/SnapshotChanges.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <memory>
#include <optional>

namespace vorlenk {

class WorkspaceStore;

// Brings a page's list model from one snapshot to the next by patching the rows that changed, not by
// building every row again. A row's place and kind after the row passes (absent parents, subtasks under
// their parent, context parents) depend only on the tasks of its family: the topmost live task above
// it and every live task below that. So the families of the tasks that changed are taken out of the
// page, their rows made again from the page's fresh sections by the same passes, and put back in rank
// order; every other row is the one the page had. The page's sections themselves (which there are,
// their order, kinds and folds) come afresh from its builder. Works for the pages whose sections hold
// live tasks in rank order (ListModelBuilder::rankedPage); the result equals a fresh build.
struct ListModelPatch {
    // At least this many changed task rows are followed, and up to half the rows of a longer page;
    // beyond, a page is built afresh. A bound in rows alone would build a long page's every row again
    // for a change to a small share of them.
    static constexpr std::size_t changeLimit = 400;
    static std::size_t changeLimitFor(const ListModel& before);

    // The page for `state` over the store's snapshot, from `before`, the same page built for
    // `beforeState` over the snapshot of `beforeIndexes`; `changes` are those between that snapshot and
    // the store's. The rows it keeps from `before` hold their tasks through the store's indexes, as the
    // rows it makes do. None when the page, the change or the state cannot be followed (another page kind,
    // filters, other tables changed, too many rows): the caller then builds it afresh.
    static std::optional<ListModel> follow(const ListModel& before, const ListModel::ViewState& beforeState,
                                           const std::shared_ptr<const WorkspaceIndexes>& beforeIndexes,
                                           const SnapshotChanges& changes,
                                           const std::optional<SidebarItem>& page,
                                           const ListModel::ViewState& state, const WorkspaceStore& store);
};

} // namespace vorlenk
