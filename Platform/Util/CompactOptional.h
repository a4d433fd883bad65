#pragma once

#include <QDateTime>
#include <QString>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace vorlenk {

// How a value held in a CompactOptional stands for none: a state of the value that is never a value itself.
template <class T> struct CompactOptionalTraits;

// A value that is one text (`rawValue`): a null text stands for none, and a value whose text is null is
// held as the empty text, so it stays a value.
template <class T>
requires std::same_as<decltype(T::rawValue), QString>
struct CompactOptionalTraits<T> {
    static bool isNone(const T& value) { return value.rawValue.isNull(); }
    static T none() { return T(); }
    static void keepPresent(T& value) {
        if (value.rawValue.isNull())
            value.rawValue = QStringLiteral("");
    }
};

// An instant: the null date-time stands for none. A null one given as a value is none too, as it is once
// stored: no column or key holds a null instant.
template <> struct CompactOptionalTraits<QDateTime> {
    static bool isNone(const QDateTime& value) { return value.isNull(); }
    static QDateTime none() { return QDateTime(); }
    static void keepPresent(QDateTime&) {}
};

// An optional held in the value's own room, a state of the value standing for none (CompactOptionalTraits),
// so it takes no more than the value, where std::optional adds a flag padded to eight bytes. It reads,
// assigns and compares like std::optional; reading never copies the value, and the comparisons take either
// kind of optional.
template <class T>
requires requires(const T& value) {
    { CompactOptionalTraits<T>::isNone(value) } -> std::same_as<bool>;
}
class CompactOptional {
public:
    using value_type = T;

    CompactOptional() = default;
    CompactOptional(std::nullopt_t) {}                                 // NOLINT(google-explicit-constructor)
    CompactOptional(const T& value) : value_(value) { keepPresent(); } // NOLINT(google-explicit-constructor)
    CompactOptional(T&& value) : value_(std::move(value)) {
        keepPresent();
    }                                                // NOLINT(google-explicit-constructor)
    CompactOptional(const std::optional<T>& value) { // NOLINT(google-explicit-constructor)
        if (value)
            assign(*value);
    }
    CompactOptional(std::optional<T>&& value) { // NOLINT(google-explicit-constructor)
        if (value)
            assign(std::move(*value));
    }
    // Anything the value can be made from, as std::optional takes it (a literal for an identifier).
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, CompactOptional> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::optional<T>> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::nullopt_t>) CompactOptional(U&& value)
        : value_(T(std::forward<U>(value))) { // NOLINT(google-explicit-constructor)
        keepPresent();
    }

    CompactOptional& operator=(std::nullopt_t) {
        reset();
        return *this;
    }

    // A copy as a plain optional, for code that takes one.
    operator std::optional<T>() const { // NOLINT(google-explicit-constructor)
        return has_value() ? std::optional<T>(value_) : std::nullopt;
    }

    bool has_value() const { return !Traits::isNone(value_); }
    explicit operator bool() const { return has_value(); }

    // Like std::optional's, meaningful only when there is a value, which must not be made none through the
    // reference.
    const T& operator*() const { return value_; }
    T& operator*() { return value_; }
    const T* operator->() const { return &value_; }
    T* operator->() { return &value_; }

    // Throws std::bad_optional_access when empty, as std::optional does.
    const T& value() const {
        if (!has_value())
            throw std::bad_optional_access();
        return value_;
    }
    T& value() {
        if (!has_value())
            throw std::bad_optional_access();
        return value_;
    }
    template <class U> T value_or(U&& fallback) const {
        return has_value() ? value_ : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() { value_ = Traits::none(); }
    template <class... Args> T& emplace(Args&&... args) {
        assign(T(std::forward<Args>(args)...));
        return value_;
    }

    friend bool operator==(const CompactOptional& a, const CompactOptional& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.value_ == b.value_);
    }
    friend bool operator==(const CompactOptional& a, const std::optional<T>& b) {
        return a.has_value() == b.has_value() && (!b || a.value_ == *b);
    }
    // Anything else the value compares with, as std::optional compares.
    template <class U>
    requires(!std::is_same_v<U, CompactOptional> && !std::is_same_v<U, std::optional<T>> &&
             !std::is_same_v<U, std::nullopt_t>) friend bool
    operator==(const CompactOptional& a, const U& b) {
        return a.has_value() && a.value_ == b;
    }
    friend bool operator==(const CompactOptional& a, std::nullopt_t) { return !a.has_value(); }
    // Ordered as std::optional orders: an empty one before any value.
    friend bool operator<(const CompactOptional& a, const CompactOptional& b) requires requires(const T& x) {
        x < x;
    }
    { return b.has_value() && (!a.has_value() || a.value_ < b.value_); }

private:
    using Traits = CompactOptionalTraits<T>;

    template <class V> void assign(V&& value) {
        value_ = std::forward<V>(value);
        keepPresent();
    }
    void keepPresent() { Traits::keepPresent(value_); }

    T value_ = Traits::none();
};

} // namespace vorlenk
