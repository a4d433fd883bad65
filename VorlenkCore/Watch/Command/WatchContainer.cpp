#include "VorlenkCore/Watch/Command/WatchContainer.h"

namespace vorlenk {

WatchContainer WatchContainer::of(const std::optional<ID<Project>>& projectId,
                                  const std::optional<ID<Area>>& areaId) {
    if (projectId)
        return {Kind::project, projectId->rawValue};
    if (areaId)
        return {Kind::area, areaId->rawValue};
    return {};
}

} // namespace vorlenk
