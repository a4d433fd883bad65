/*
 * Removes repeated commands from a menu, so the first mention decides the place: newProject,
 * newArea, newProject becomes newProject, newArea.
 */
#include "VorlenkUI/Commands/Add/AddControlPlan.h"

#include <algorithm>

namespace vorlenk {

std::vector<AddCommand> AddControlPlan::uniqued(const std::vector<AddCommand>& commands) {
    std::vector<AddCommand> kept;
    for (const AddCommand command : commands)
        if (std::ranges::find(kept, command) == kept.end())
            kept.push_back(command);
    return kept;
}

} // namespace vorlenk
