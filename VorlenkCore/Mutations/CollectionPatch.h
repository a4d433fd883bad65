#pragma once

#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Lists/Filters/FilterRule.h"
#include "VorlenkCore/Records/CollectionMatchLogic.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A partial update of a collection; every member leaves its field alone by default.
struct CollectionPatch {
    std::optional<QString> name{};
    FieldChange<QString> icon{};
    std::optional<CollectionMatchLogic> matchLogic{};
    std::optional<std::vector<FilterRule>> rules{};

    bool operator==(const CollectionPatch&) const = default;
};

} // namespace vorlenk
