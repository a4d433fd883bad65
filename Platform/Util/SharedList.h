#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vorlenk {

// A short list held out of line, for a record field that is most often empty or repeats what other records
// hold: an empty one takes a single pointer and no block, and copies share the values until one of them is
// written to (copy on write). It reads like a const std::vector and compares by value, so a record holding
// one keeps its plain value semantics; the writes a record's list takes are here, and edit() gives the
// vector itself for any other. Reading never copies, so copies on several threads may be read at once.
template <class T> class SharedList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = typename std::vector<T>::const_iterator;
    using iterator = const_iterator;
    using const_reference = const T&;
    using reference = const T&;

    SharedList() = default;
    SharedList(std::vector<T> values) { // NOLINT(google-explicit-constructor)
        if (!values.empty())
            node_ = new Node(std::move(values));
    }
    SharedList(std::initializer_list<T> values) : SharedList(std::vector<T>(values)) {}

    // The values as a vector, for code that takes one.
    operator const std::vector<T>&() const { return values(); } // NOLINT(google-explicit-constructor)
    const std::vector<T>& values() const { return node_ ? node_->values : none(); }

    const_iterator begin() const { return values().begin(); }
    const_iterator end() const { return values().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    size_type size() const { return node_ ? node_->values.size() : 0; }
    bool empty() const { return !node_ || node_->values.empty(); }
    const T& operator[](size_type index) const { return node_->values[index]; }
    const T& front() const { return node_->values.front(); }
    const T& back() const { return node_->values.back(); }

    // The vector itself, this holder's own: copied first when another holder shares it.
    std::vector<T>& edit() {
        if (!node_)
            node_ = new Node(std::vector<T>{});
        node_.detach();
        return node_->values;
    }
    void push_back(T value) { edit().push_back(std::move(value)); }
    template <class... Args> T& emplace_back(Args&&... args) {
        return edit().emplace_back(std::forward<Args>(args)...);
    }
    void clear() { node_.reset(); }
    void reserve(size_type count) { edit().reserve(count); }
    // Positions are taken before the values are made this holder's own, so they may come from begin().
    const_iterator erase(const_iterator at) {
        const auto index = at - begin();
        std::vector<T>& own = edit();
        return own.erase(own.begin() + index);
    }
    const_iterator erase(const_iterator from, const_iterator to) {
        const auto first = from - begin();
        const auto last = to - begin();
        std::vector<T>& own = edit();
        return own.erase(own.begin() + first, own.begin() + last);
    }
    const_iterator insert(const_iterator at, T value) {
        const auto index = at - begin();
        std::vector<T>& own = edit();
        return own.insert(own.begin() + index, std::move(value));
    }

    friend bool operator==(const SharedList& a, const SharedList& b) {
        return a.node_ == b.node_ || a.values() == b.values();
    }
    friend bool operator==(const SharedList& a, const std::vector<T>& b) { return a.values() == b; }

    // Whether the two share one stored list; for tests of the sharing itself.
    bool sharesValuesWith(const SharedList& other) const { return node_ && node_ == other.node_; }

private:
    struct Node : QSharedData {
        explicit Node(std::vector<T>&& v) : values(std::move(v)) {}
        std::vector<T> values;
    };

    static const std::vector<T>& none() {
        static const std::vector<T> empty;
        return empty;
    }

    QExplicitlySharedDataPointer<Node> node_;
};

} // namespace vorlenk
