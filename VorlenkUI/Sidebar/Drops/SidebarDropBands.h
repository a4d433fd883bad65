#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QtGlobal>
#include <optional>
#include <vector>

namespace vorlenk {

// Where on a project row a drag lands. Tasks: the top quarter and the bottom quarter promote the task
// to a new project before or after the row's project, the middle moves the tasks into it (both quarter
// marks belong to the middle). Projects: the upper half places them before the row's project, the lower
// half (from the middle on) after it, and never on their own row. The drop area reaches a few points
// beyond the row so neighbouring rows leave no dead strip between them.
struct SidebarDropBands {
    enum class Edge { top, bottom };

    static std::optional<Edge> taskBand(double y, double height);
    // None over one of the dragged projects' own rows.
    static std::optional<Edge> projectBand(double y, double height, bool overOwnRow);
    // How far the drop area reaches beyond the row's top and bottom: 3 (compact) or 5 points.
    static double overhang(RowDensity density) { return density == RowDensity::compact ? 3 : 5; }
    // The insertion line starts 14 points in under an area heading, else at the leading edge.
    static double lineInset(bool nested) { return nested ? 14 : 0; }

    // The index among the group's projects a task promoted beside `project` takes: its own index for the
    // top edge, one more for the bottom; none when the project is not in the group.
    static std::optional<qsizetype> promoteIndex(Edge edge, const ID<Project>& project,
                                                 const std::vector<Project>& group);
    // Whether placing `moving` beside `target` (before it for the top edge) changes anything: the target
    // itself being dragged, or projects already sitting there in that order and area, change nothing.
    // `areaOrder` is the target's area's projects in their order.
    static bool reorderChanges(const std::vector<ID<Project>>& moving, const Project& target, Edge edge,
                               const std::vector<Project>& areaOrder);
};

} // namespace vorlenk
