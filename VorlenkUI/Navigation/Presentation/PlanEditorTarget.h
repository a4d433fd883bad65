#pragma once

#include "VorlenkCore/Records/Plan.h"

#include <optional>

namespace vorlenk {

// What the plan editor sheet works on: an existing plan, or a plan still to be created (no id).
struct PlanEditorTarget {
    std::optional<ID<Plan>> editing{};

    static PlanEditorTarget edit(ID<Plan> id) { return {std::move(id)}; }
    static PlanEditorTarget create() { return {}; }
    bool isCreate() const { return !editing.has_value(); }

    bool operator==(const PlanEditorTarget&) const = default;
};

} // namespace vorlenk
