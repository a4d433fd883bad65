/*
 * Maps a page's item to its colour cue: an area or project on Lists or Review gives that target,
 * while a GtdList, no item or another view gives none.
 */
#include "VorlenkUI/Navigation/PageAreaCue.h"

namespace vorlenk {

AreaCue::Target PageAreaCue::target(AppView view, const std::optional<SidebarItem>& item) {
    if ((view != AppView::lists && view != AppView::review) || !item)
        return AreaCue::Target::none();
    if (const ID<Area>* area = item->get<ID<Area>>())
        return AreaCue::Target::area(*area);
    if (const ID<Project>* project = item->get<ID<Project>>())
        return AreaCue::Target::project(*project);
    return AreaCue::Target::none();
}

} // namespace vorlenk
