#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Commands/Add/AddControlPlan.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <optional>

namespace vorlenk {

// The list page the add control serves: the view shown, the list new tasks of the page go to, the
// project or area the page shows, and whether the window's current item is a plan.
struct AddListContext {
    AppView view = AppView::lists;
    std::optional<GtdList> gtdList{};
    std::optional<ID<Project>> projectId{};
    std::optional<ID<Area>> areaId{};
    bool isPlan = false;

    // None on the Logbook and the Trash, which have no add control. The page's own commands come
    // first, then (with both columns shown) the view's extras, then Inbox Task, each once.
    std::optional<AddControlPlan> plan(bool isExpanded) const;

    bool operator==(const AddListContext&) const = default;
};

} // namespace vorlenk
