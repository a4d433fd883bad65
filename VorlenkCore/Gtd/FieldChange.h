#pragma once

#include <QHashFunctions>
#include <optional>
#include <utility>
#include <variant>

namespace vorlenk {

// One member of a partial update: set the field to a value (none clears it), or leave it alone. Setting
// to none and leaving alone are different changes.
template <class T> struct FieldChange {
    struct Set {
        std::optional<T> value;
        bool operator==(const Set&) const = default;
    };
    struct Unchanged {
        bool operator==(const Unchanged&) const = default;
    };

    std::variant<Set, Unchanged> change = Unchanged{};

    static FieldChange set(std::optional<T> value) { return {Set{std::move(value)}}; }
    static FieldChange unchanged() { return {}; }

    bool isSet() const { return std::holds_alternative<Set>(change); }
    // The value to set; only meaningful when isSet().
    const std::optional<T>* setValue() const {
        const auto* set = std::get_if<Set>(&change);
        return set ? &set->value : nullptr;
    }
    // Writes a set value into the field (an optional, held inline or out of line); an unchanged member
    // leaves it.
    template <class Field> void apply(Field& field) const {
        if (const auto* value = setValue())
            field = *value;
    }

    bool operator==(const FieldChange&) const = default;
};

template <class T> size_t qHash(const FieldChange<T>& change, size_t seed = 0) {
    const auto* value = change.setValue();
    seed = qHashMulti(seed, value != nullptr);
    if (!value)
        return seed;
    seed = qHashMulti(seed, value->has_value());
    return *value ? qHash(**value, seed) : seed;
}

} // namespace vorlenk
