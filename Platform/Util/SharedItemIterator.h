#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace vorlenk {

// Walks a vector of shared, immutable items as if it held the items themselves, so a list that shares
// its items reads like a vector of them; the shared pointer stays at hand for a caller that keeps one.
template <class T> class SharedItemIterator {
public:
    using Shared = std::shared_ptr<const T>;
    using iterator_category = std::random_access_iterator_tag;
    using iterator_concept = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    SharedItemIterator() = default;
    explicit SharedItemIterator(typename std::vector<Shared>::const_iterator at) : at_(at) {}

    reference operator*() const { return **at_; }
    pointer operator->() const { return at_->get(); }
    reference operator[](difference_type n) const { return *at_[n]; }
    // The shared item under the iterator.
    const Shared& shared() const { return *at_; }

    SharedItemIterator& operator++() {
        ++at_;
        return *this;
    }
    SharedItemIterator operator++(int) { return SharedItemIterator(at_++); }
    SharedItemIterator& operator--() {
        --at_;
        return *this;
    }
    SharedItemIterator operator--(int) { return SharedItemIterator(at_--); }
    SharedItemIterator& operator+=(difference_type n) {
        at_ += n;
        return *this;
    }
    SharedItemIterator& operator-=(difference_type n) {
        at_ -= n;
        return *this;
    }
    friend SharedItemIterator operator+(SharedItemIterator it, difference_type n) { return it += n; }
    friend SharedItemIterator operator+(difference_type n, SharedItemIterator it) { return it += n; }
    friend SharedItemIterator operator-(SharedItemIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const SharedItemIterator& a, const SharedItemIterator& b) {
        return a.at_ - b.at_;
    }
    friend bool operator==(const SharedItemIterator& a, const SharedItemIterator& b) {
        return a.at_ == b.at_;
    }
    friend auto operator<=>(const SharedItemIterator& a, const SharedItemIterator& b) {
        return a.at_ <=> b.at_;
    }

private:
    typename std::vector<Shared>::const_iterator at_{};
};

static_assert(std::random_access_iterator<SharedItemIterator<int>>);

} // namespace vorlenk
