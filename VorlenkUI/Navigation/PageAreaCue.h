#pragma once

#include "VorlenkCore/Capture/AreaCue.h"
#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <optional>

namespace vorlenk {

// Which area or project colours a page's cue: only Lists and Review pages have one.
struct PageAreaCue {
    // The cue target of a page of `view` showing `item`: its area, or its project, on the Lists and
    // Review views; none elsewhere.
    static AreaCue::Target target(AppView view, const std::optional<SidebarItem>& item);
};

} // namespace vorlenk
