/*
 * Turns drag positions in the sidebar into rank positions for projects and areas, and sends them
 * as reorder mutations. Drops that have no clear place are ignored before perform is reached. It
 * also closes an open inline rename and switches views.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

void WorkspaceActions::reorderProjects(const std::vector<ID<Project>>& ids, const Project& target,
                                       bool topEdge) {
    // A target that is itself being moved cannot serve as the reference point. The moved projects
    // also take on the target's area, so this drop can carry them from one area to another.
    if (ids.empty() || std::find(ids.begin(), ids.end(), target.id) != ids.end())
        return;
    const RankPosition<ID<Project>> position =
        topEdge ? RankPosition<ID<Project>>::before(target.id) : RankPosition<ID<Project>>::after(target.id);
    perform(Mutation::ReorderProjects{ids, target.areaId, position},
            uiText("action.reorderProjects", "Reorder Projects"));
}

// The destination is an index in the list before the move. For A, B, C, D with B moving, 3 means
// before D and gives A, C, B, D; 4 means the end; 1 is B itself and yields nullopt, so nothing
// moves.
std::optional<RankPosition<ID<Area>>> WorkspaceActions::areaMovePosition(const std::vector<ID<Area>>& all,
                                                                         const std::vector<ID<Area>>& moving,
                                                                         qsizetype destination) {
    if (destination >= qsizetype(all.size()))
        return RankPosition<ID<Area>>::end();
    const ID<Area>& there = all[size_t(std::max<qsizetype>(destination, 0))];
    if (std::find(moving.begin(), moving.end(), there) != moving.end())
        return std::nullopt;
    if (destination <= 0)
        return RankPosition<ID<Area>>::start();
    return RankPosition<ID<Area>>::before(there);
}

void WorkspaceActions::moveAreas(const QList<qsizetype>& offsets, const std::vector<Area>& shown,
                                 qsizetype destination) {
    std::vector<ID<Area>> all;
    for (const Area& area : shown)
        all.push_back(area.id);
    std::vector<ID<Area>> moving;
    // Offsets outside the shown list are dropped, not treated as errors; the rest keep the order
    // in which they were given.
    for (const qsizetype offset : offsets)
        if (offset >= 0 && offset < qsizetype(all.size()))
            moving.push_back(all[size_t(offset)]);
    if (moving.empty())
        return;
    const std::optional<RankPosition<ID<Area>>> position = areaMovePosition(all, moving, destination);
    if (!position)
        return;
    perform(Mutation::ReorderAreas{moving, *position}, uiText("action.reorderAreas", "Reorder Areas"));
}

// The empty name makes renameSidebarItem keep an existing project or area name, or store the
// default for one that never had a name.
void WorkspaceActions::endInlineRename() {
    if (const std::optional<SidebarItem> renaming = navigation().renamingItem())
        renameSidebarItem(*renaming, QString());
}

void WorkspaceActions::show(AppView view) {
    navigation().showView(view);
}

} // namespace vorlenk
