#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <optional>
#include <type_traits>
#include <utility>

namespace vorlenk {

// An optional value held out of line, for a large value that is rarely present: an empty one takes a
// single pointer, and copies share the value until one of them is written to (copy on write). It reads like
// std::optional and compares by value, so a record holding one keeps its plain value semantics. Reading
// through a const one never copies, so copies on several threads may be read at once; any access through a
// non-const one may write, so it first takes a copy of its own when the value is shared. A reference taken
// for writing is good only until the holder is next copied.
// Whether a held value may be written in place. A value only ever replaced whole (an identifier) says no:
// reading it through a non-const holder then never copies a value shared with other holders.
template <class T> inline constexpr bool sharedOptionalWritesInPlace = true;

template <class T> class SharedOptional {
public:
    using value_type = T;

    SharedOptional() = default;
    SharedOptional(std::nullopt_t) {}                                // NOLINT(google-explicit-constructor)
    SharedOptional(const T& value) : node_(new Node(value)) {}       // NOLINT(google-explicit-constructor)
    SharedOptional(T&& value) : node_(new Node(std::move(value))) {} // NOLINT(google-explicit-constructor)
    SharedOptional(const std::optional<T>& value) {                  // NOLINT(google-explicit-constructor)
        if (value)
            node_ = new Node(*value);
    }
    SharedOptional(std::optional<T>&& value) { // NOLINT(google-explicit-constructor)
        if (value)
            node_ = new Node(std::move(*value));
    }
    // Anything the value can be made from, as std::optional takes it.
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, SharedOptional> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>) SharedOptional(U&& value)
        : node_(new Node(T(std::forward<U>(value)))) {} // NOLINT(google-explicit-constructor)

    SharedOptional& operator=(std::nullopt_t) {
        reset();
        return *this;
    }

    // A copy as a plain optional, for code that takes one.
    operator std::optional<T>() const { // NOLINT(google-explicit-constructor)
        return node_ ? std::optional<T>(node_->value) : std::nullopt;
    }

    bool has_value() const { return bool(node_); }
    explicit operator bool() const { return has_value(); }

    const T& operator*() const { return node_->value; }
    T& operator*() requires sharedOptionalWritesInPlace<T> { return writable(); }
    const T* operator->() const { return &node_->value; }
    T* operator->() requires sharedOptionalWritesInPlace<T> { return &writable(); }

    // Throws std::bad_optional_access when empty, as std::optional does.
    const T& value() const {
        if (!node_)
            throw std::bad_optional_access();
        return node_->value;
    }
    T& value() requires sharedOptionalWritesInPlace<T> {
        if (!node_)
            throw std::bad_optional_access();
        return writable();
    }
    template <class U> T value_or(U&& fallback) const {
        return node_ ? node_->value : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() { node_.reset(); }
    template <class... Args> T& emplace(Args&&... args) {
        node_ = new Node(T(std::forward<Args>(args)...));
        return node_->value;
    }

    // By value: two that share their value are equal without looking at it.
    friend bool operator==(const SharedOptional& a, const SharedOptional& b) {
        if (a.node_ == b.node_)
            return true;
        return a.node_ && b.node_ && a.node_->value == b.node_->value;
    }
    friend bool operator==(const SharedOptional& a, const std::optional<T>& b) {
        return a.has_value() == b.has_value() && (!b || a.node_->value == *b);
    }
    // Anything else the value compares with (a literal for a text), as std::optional compares.
    template <class U>
    requires(!std::is_same_v<U, SharedOptional> && !std::is_same_v<U, std::optional<T>> &&
             !std::is_same_v<U, std::nullopt_t>) friend bool
    operator==(const SharedOptional& a, const U& b) {
        return a.node_ && a.node_->value == b;
    }
    friend bool operator==(const SharedOptional& a, std::nullopt_t) { return !a.node_; }
    // Ordered as std::optional orders: an empty one before any value.
    friend bool operator<(const SharedOptional& a, const SharedOptional& b) requires requires(const T& x) {
        x < x;
    }
    { return b.has_value() && (!a.has_value() || a.node_->value < b.node_->value); }

    // Whether the two share one stored value; for tests of the sharing itself.
    bool sharesValueWith(const SharedOptional& other) const { return node_ && node_ == other.node_; }

private:
    struct Node : QSharedData {
        explicit Node(const T& v) : value(v) {}
        explicit Node(T&& v) : value(std::move(v)) {}
        T value;
    };

    // The value, made this holder's own first when another holder shares it.
    T& writable() {
        node_.detach();
        return node_->value;
    }

    QExplicitlySharedDataPointer<Node> node_;
};

} // namespace vorlenk
