#pragma once

#include "VorlenkUI/Model/SidebarItem.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <optional>

namespace vorlenk {

// A place a window has shown: a view and the item selected in it (none when the view has nothing
// selected). The unit of the back and forward history.
struct NavigationPlace {
    AppView view = AppView::lists;
    std::optional<SidebarItem> item{};

    bool operator==(const NavigationPlace&) const = default;
};

} // namespace vorlenk
