#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QSet>
#include <vector>

namespace vorlenk {

// The rows of the Lists sidebar from top to bottom, as the keyboard walks them: the seven lists, the
// projects without an area, then each area followed by its projects unless the area is folded.
class SidebarOrder {
public:
    static std::vector<SidebarItem> items(const WorkspaceStore& store, const QSet<ID<Area>>& collapsedAreas);
    // Projects of an area missing from `areas` never appear.
    static std::vector<SidebarItem> items(const std::vector<Area>& areas,
                                          const std::vector<Project>& projects,
                                          const QSet<ID<Area>>& collapsedAreas);
};

} // namespace vorlenk
