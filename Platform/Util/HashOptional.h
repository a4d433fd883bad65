#pragma once

#include <QHashFunctions>
#include <optional>

namespace vorlenk {

// Folds an optional into a hash seed: presence first, then the value when there is one, so an empty
// optional and a present default value hash apart.
template <class T> size_t hashOptional(size_t seed, const std::optional<T>& value) {
    return value ? qHashMulti(seed, true, *value) : qHashMulti(seed, false);
}

} // namespace vorlenk
