#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <utility>

namespace vorlenk {

// A value that nearly always keeps its default, held out of line: while nothing was written to it, it
// takes a single pointer and no storage, and copies share one stored value until one of them is written
// to (copy on write). Reads go through the const accessors and never store or copy; writes go through
// edit(), or set() for one member, which stores nothing while the member keeps its default. It compares
// by value, one never written equal to one that holds the default, so a record holding one keeps its plain
// value semantics. Reading copies on several threads at once is safe; a reference taken for writing is good
// only until the holder is next copied.
template <class T> class SharedDefault {
public:
    const T& operator*() const { return node_ ? node_->value : fallback(); }
    const T* operator->() const { return &**this; }

    // The value to write to, made this holder's own first: stored when it was not, copied when shared.
    T& edit() {
        if (node_)
            node_.detach();
        else
            node_ = new Node;
        return node_->value;
    }
    // Sets one member; a value equal to the member's default on a holder that stores nothing stays unstored.
    template <class M, class V> void set(M T::*member, V&& value) {
        if (!node_ && fallback().*member == value)
            return;
        edit().*member = std::forward<V>(value);
    }
    // Back to the default, the stored value let go.
    void reset() { node_.reset(); }

    // Whether a value is stored; for tests of the storage itself.
    bool isStored() const { return bool(node_); }
    bool sharesValueWith(const SharedDefault& other) const { return node_ && node_ == other.node_; }

    friend bool operator==(const SharedDefault& a, const SharedDefault& b) {
        return a.node_ == b.node_ || *a == *b;
    }

private:
    struct Node : QSharedData {
        T value{};
    };

    static const T& fallback() {
        static const T value{};
        return value;
    }

    QExplicitlySharedDataPointer<Node> node_;
};

} // namespace vorlenk
