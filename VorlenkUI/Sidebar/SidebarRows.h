#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Sidebar/SidebarRow.h"

#include <optional>
#include <vector>

namespace vorlenk {

class EditorNavigation;
class NavigationFolds;
class NavigationSelection;
class WorkspaceStore;

// The rows of the Lists sidebar, top to bottom: the seven GTD lists (Today standing for the plan in the
// Today slot), the band (filter field, or "No Area" while a project is dragged) while any area or loose
// project exists, then either the loose projects and each area with its projects and trailing gap, or,
// under area focus, the focused area's heading and its projects. A typed filter narrows projects and areas
// only; under it collapsed areas still show their matches. Counts come from the read model's caches.
struct SidebarRows {
    struct Inputs {
        const WorkspaceStore& store;
        const NavigationSelection& selection;
        EditorNavigation& editor;
        const NavigationFolds& folds;
        // The filter field's text: none while the field is closed.
        std::optional<QString> filter;
        RowDensity density = RowDensity::normal;
    };

    static std::vector<SidebarRow> build(const Inputs& inputs);

    // The focused area when the navigation names one the workspace holds.
    static std::optional<Area> focusedArea(const WorkspaceStore& store, const NavigationFolds& folds);
    // The areas shown: all of them, or under a filter those whose name or one of whose projects' names
    // matches.
    static std::vector<Area> visibleAreas(const WorkspaceStore& store, const std::optional<QString>& query);

    static double listRowHeight(RowDensity density) { return density == RowDensity::compact ? 24 : 26; }
    static double areaRowHeight(RowDensity density) { return density == RowDensity::compact ? 28 : 32; }
    static double areaGapHeight(RowDensity density) { return density == RowDensity::compact ? 2 : 4; }
    static double promoteGapHeight(RowDensity density) { return density == RowDensity::compact ? 6 : 8; }
    static constexpr double bandHeight = 18;
};

} // namespace vorlenk
