#pragma once

#include "VorlenkCore/Records/TaskCollection.h"

#include <optional>

namespace vorlenk {

// What the collection editor sheet works on: an existing collection, or a new one (no id).
struct CollectionEditorTarget {
    std::optional<ID<TaskCollection>> editing{};

    static CollectionEditorTarget edit(ID<TaskCollection> id) { return {std::move(id)}; }
    static CollectionEditorTarget makeNew() { return {}; }
    bool isNew() const { return !editing.has_value(); }

    bool operator==(const CollectionEditorTarget&) const = default;
};

} // namespace vorlenk
