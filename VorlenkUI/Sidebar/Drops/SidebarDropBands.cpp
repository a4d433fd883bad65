/*
 * Maps a pointer height within a row to an edge, and an edge to an insertion index or to whether a
 * project move would alter the order. The functions keep no state and work only on their
 * arguments. The edge from a band function is what the index and reorder functions take.
 */
#include "VorlenkUI/Sidebar/Drops/SidebarDropBands.h"

#include <algorithm>

namespace vorlenk {

std::optional<SidebarDropBands::Edge> SidebarDropBands::taskBand(double y, double height) {
    // With a height of 40, 9 is the top band, 10 to 30 the middle and 31 the bottom.
    if (y < height * 0.25)
        return Edge::top;
    if (y > height * 0.75)
        return Edge::bottom;
    return std::nullopt;
}

std::optional<SidebarDropBands::Edge> SidebarDropBands::projectBand(double y, double height,
                                                                    bool overOwnRow) {
    if (overOwnRow)
        return std::nullopt;
    return y >= height * 0.5 ? Edge::bottom : Edge::top;
}

std::optional<qsizetype> SidebarDropBands::promoteIndex(Edge edge, const ID<Project>& project,
                                                        const std::vector<Project>& group) {
    const auto found =
        std::find_if(group.begin(), group.end(), [&](const Project& p) { return p.id == project; });
    if (found == group.end())
        return std::nullopt;
    const qsizetype index = qsizetype(found - group.begin());
    // Below the last project this equals the group's size, an append position rather than an
    // existing element.
    return edge == Edge::bottom ? index + 1 : index;
}

bool SidebarDropBands::reorderChanges(const std::vector<ID<Project>>& moving, const Project& target,
                                      Edge edge, const std::vector<Project>& areaOrder) {
    // Refusing a dragged target here also keeps its id from being filtered out of `after`, where
    // it anchors the insertion.
    if (moving.empty() || std::find(moving.begin(), moving.end(), target.id) != moving.end())
        return false;
    std::vector<ID<Project>> before;
    for (const Project& project : areaOrder)
        before.push_back(project.id);
    // A dragged project from another area always changes something.
    for (const ID<Project>& id : moving)
        if (std::find(before.begin(), before.end(), id) == before.end())
            return true;
    std::vector<ID<Project>> after;
    for (const ID<Project>& id : before)
        if (std::find(moving.begin(), moving.end(), id) == moving.end())
            after.push_back(id);
    auto at = std::find(after.begin(), after.end(), target.id);
    if (edge == Edge::bottom)
        ++at;
    // Moving A in A, B, C: above B rebuilds A, B, C, so nothing changes; below B gives B, A, C.
    after.insert(at, moving.begin(), moving.end());
    return after != before;
}

} // namespace vorlenk
