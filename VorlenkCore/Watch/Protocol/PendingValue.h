#pragma once

#include <optional>
#include <variant>

namespace vorlenk {

// What a pending edit says of a value that may be absent: nothing pending, the value cleared, or a new
// value.
template <class T> struct PendingValue {
    struct None {
        bool operator==(const None&) const = default;
    };
    struct Cleared {
        bool operator==(const Cleared&) const = default;
    };

    std::variant<None, Cleared, T> value{};

    static PendingValue none() { return {None{}}; }
    static PendingValue cleared() { return {Cleared{}}; }
    static PendingValue of(T v) { return {std::move(v)}; }
    // None and cleared for absent.
    static PendingValue orCleared(std::optional<T> v) { return v ? of(std::move(*v)) : cleared(); }

    bool isPending() const { return !std::holds_alternative<None>(value); }
    // The value after the edit, on a pending one: the new value or absent.
    std::optional<T> after() const {
        if (const T* v = std::get_if<T>(&value))
            return *v;
        return std::nullopt;
    }

    bool operator==(const PendingValue&) const = default;
};

} // namespace vorlenk
