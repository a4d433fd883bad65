#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Design/Picker/PickerListEntry.h"

#include <QSet>
#include <vector>

namespace vorlenk {

class WorkspaceStore;

// The entries of the filter bar's area-or-project picker: anywhere first; then the allowed projects
// without an area (the first opens a group); then each allowed area (opening a group) with its allowed
// projects indented under it. A project is offered only under its own area and only when that area is
// allowed too. Values are ContainerFilter variants. Main thread only (reads the store).
struct ContainerChoices {
    static std::vector<PickerListEntry> entries(const WorkspaceStore& store,
                                                const QSet<ID<Project>>& projectIds,
                                                const QSet<ID<Area>>& areaIds, const QString& anywhereTitle);
};

} // namespace vorlenk
