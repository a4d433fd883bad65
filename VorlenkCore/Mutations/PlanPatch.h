#pragma once

#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Records/PlanOptions.h"

#include <QString>
#include <optional>

namespace vorlenk {

// A partial update of a plan; every member leaves its field alone by default.
struct PlanPatch {
    std::optional<QString> name{};
    FieldChange<QString> glyph{};
    std::optional<PlanOptions> options{};

    bool operator==(const PlanPatch&) const = default;
};

} // namespace vorlenk
