#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace vorlenk {

// A list of tasks whose rows are immutable and shared: copying the list copies pointers, so two lists
// (two snapshots of the workspace, say) hold the rows neither changed only once. A row never changes
// after it is in a list, and its address stays the same for as long as any list holds it. Reads like a
// vector of tasks; two lists are equal when their tasks are, in order.
class TaskRows {
public:
    using Row = std::shared_ptr<const TaskItem>;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using iterator_concept = std::random_access_iterator_tag;
        using value_type = TaskItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const TaskItem*;
        using reference = const TaskItem&;

        const_iterator() = default;
        explicit const_iterator(std::vector<Row>::const_iterator at) : at_(at) {}

        reference operator*() const { return **at_; }
        pointer operator->() const { return at_->get(); }
        reference operator[](difference_type n) const { return *at_[n]; }
        // The shared row under the iterator.
        const Row& row() const { return *at_; }

        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() {
            --at_;
            return *this;
        }
        const_iterator operator--(int) { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return a.at_ - b.at_;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.at_ == b.at_; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.at_ <=> b.at_; }

    private:
        std::vector<Row>::const_iterator at_{};
    };
    using iterator = const_iterator;
    using value_type = TaskItem;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const TaskItem&;
    using const_reference = const TaskItem&;

    TaskRows() = default;
    // Each task becomes a row of its own; implicit, so a plain list of tasks reads wherever rows do.
    TaskRows(std::vector<TaskItem> tasks); // NOLINT(google-explicit-constructor)
    TaskRows(std::initializer_list<TaskItem> tasks);
    explicit TaskRows(std::vector<Row> rows) : rows_(std::move(rows)) {}

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const TaskItem& operator[](std::size_t index) const { return *rows_[index]; }
    const TaskItem& at(std::size_t index) const { return *rows_.at(index); }
    const TaskItem& front() const { return *rows_.front(); }
    const TaskItem& back() const { return *rows_.back(); }
    const_iterator begin() const { return const_iterator(rows_.begin()); }
    const_iterator end() const { return const_iterator(rows_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    const std::vector<Row>& rows() const { return rows_; }
    // The rows themselves, moved out, for a caller that hands them on without touching their counts.
    std::vector<Row> takeRows() && { return std::move(rows_); }
    const Row& row(std::size_t index) const { return rows_[index]; }

    void reserve(std::size_t size) { rows_.reserve(size); }
    void clear() { rows_.clear(); }
    void push_back(TaskItem task);
    void push_back(Row row) { rows_.push_back(std::move(row)); }

    // The tasks as plain values, copied.
    std::vector<TaskItem> toVector() const;

    friend bool operator==(const TaskRows& a, const TaskRows& b);

private:
    std::vector<Row> rows_;
};

} // namespace vorlenk
