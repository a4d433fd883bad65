#pragma once

#include "VorlenkUI/Commands/Add/AddCommand.h"
#include "VorlenkUI/Commands/Add/AddDragKind.h"

#include <vector>

namespace vorlenk {

// What the add control does on one screen: the command a click runs, the commands its menu offers (in
// order, no repeats) and what dragging it places.
struct AddControlPlan {
    AddCommand tap = AddCommand::newTask;
    std::vector<AddCommand> menu{};
    AddDragKind drag = AddDragKind::none;

    // The commands in order, each kept at its first place.
    static std::vector<AddCommand> uniqued(const std::vector<AddCommand>& commands);

    bool operator==(const AddControlPlan&) const = default;
};

} // namespace vorlenk
