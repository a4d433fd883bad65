#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspace.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceBuilderOptions.h"

#include <QByteArray>
#include <memory>
#include <utility>

namespace vorlenk {

struct WorkspaceIndexes;
struct WorkspaceSnapshot;
struct SnapshotContext;

// Chooses what goes to the watch and fits it into its byte budget. Pure: reads no database, file,
// clock or setting.
struct WatchWorkspaceBuilder {
    using Options = WatchWorkspaceBuilderOptions;

    // Every open task in manual order with its notes excerpt, attachment and reminder counts; the tasks
    // completed in the logged window, newest first; the header with projects (not trashed, notes and
    // description cleared), areas (not the trash, notes cleared), tags, plans, picker counts and the
    // rules of the open tasks' series.
    static WatchWorkspace make(const WorkspaceIndexes& indexes, const SnapshotContext& context,
                               const Options& options = {});
    static WatchWorkspace make(const std::shared_ptr<const WorkspaceSnapshot>& snapshot,
                               const SnapshotContext& context, const Options& options = {});

    // The file's bytes and the workspace they hold. Over the budget, first the open tasks' excerpts go,
    // then one day of logged tasks at a time, oldest first, each followed by a fresh encoding; open
    // tasks, projects, areas, tags, plans, counts and series always go whole, so the result may still
    // be over. Completion days are counted in `calendar`. Throws what the codec throws.
    static std::pair<QByteArray, WatchWorkspace> encoded(WatchWorkspace workspace, const Calendar& calendar,
                                                         const Options& options = {});
};

} // namespace vorlenk
