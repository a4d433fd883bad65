#pragma once

#include <memory>
#include <utility>

namespace vorlenk {

// A member of a large value type that most of its values leave at its default: kept on the heap only once
// it is given a value, so the many values that never set it carry a pointer instead of the whole member.
// It reads as a default T until then, copies deeply and compares by what it holds: an empty one equals
// one holding a default T.
template <class T> class OutOfLine {
public:
    OutOfLine() = default;
    OutOfLine(T value) : value_(std::make_unique<T>(std::move(value))) {}
    OutOfLine(const OutOfLine& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    OutOfLine(OutOfLine&&) noexcept = default;
    OutOfLine& operator=(const OutOfLine& other) {
        if (this != &other)
            value_ = other.value_ ? std::make_unique<T>(*other.value_) : nullptr;
        return *this;
    }
    OutOfLine& operator=(OutOfLine&&) noexcept = default;

    const T& operator*() const { return value_ ? *value_ : fallback(); }
    const T* operator->() const { return &**this; }
    // The value to change in place, made when there was none.
    T& edit() {
        if (!value_)
            value_ = std::make_unique<T>();
        return *value_;
    }

    bool operator==(const OutOfLine& other) const { return **this == *other; }

private:
    static const T& fallback() {
        static const T value{};
        return value;
    }

    std::unique_ptr<T> value_;
};

} // namespace vorlenk
