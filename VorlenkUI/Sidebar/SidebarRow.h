#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkUI/Model/Glyph.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One row of the Lists sidebar as the view draws it. `key` names the row for as long as it stands for
// the same thing (a list, a project wherever it sits, an area, the band, an area's gap), so the view keeps
// a row through moves and count changes instead of building it anew.
struct SidebarRow {
    enum class Kind { list, gap, band, project, area, focusHeading, promoteGap };

    Kind kind = Kind::list;
    QString key;
    // The page the row selects and the item a drop on it targets; none for the band and the gaps.
    std::optional<SidebarItem> item;
    QString title;
    // The stored name is empty and the title is the untitled placeholder.
    bool untitled = false;
    // Glyph of a list, area or heading; a project shows its progress ring instead.
    std::optional<Glyph> glyph;
    double ringFraction = 0;
    bool ringCompleted = false;
    SidebarCountPill pill;
    // Indented with a guide under its area.
    bool nested = false;
    double height = 0;
    bool selected = false;
    bool collapsed = false;
    bool ruleAbove = false;
    bool renaming = false;
    // A project row of an area that is folding away: shown until the fold ends, fading out meanwhile.
    bool foldingAway = false;
    // Area rows can be dragged to reorder only while no filter is typed.
    bool movable = false;
    // The project's own record or the area's, for menus and drops.
    std::optional<Project> project;
    std::optional<Area> area;
    // The area a project row is shown under (none for loose projects and the focused area's rows), or the
    // area of a gap.
    std::optional<ID<Area>> groupArea;
    // The area's cue ("#RRGGBB"), for the focus heading's eye.
    QString cue;
    QString identifier;

    bool operator==(const SidebarRow&) const = default;
};

} // namespace vorlenk
