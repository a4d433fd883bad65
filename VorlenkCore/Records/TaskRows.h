#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

namespace vorlenk {

// A list of tasks whose rows are immutable and shared: two lists (two snapshots of the workspace, say)
// hold the rows neither changed only once. A row never changes after it is in a list, and its address
// stays the same for as long as any list holds it. The list itself is shared too until one of its holders
// changes it, so copying a list of fifty thousand rows that a commit left alone costs one count, not one
// per row. Reads like a vector of tasks; two lists are equal when their tasks are, in order.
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
    explicit TaskRows(std::vector<Row> rows);

    std::size_t size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    const TaskItem& operator[](std::size_t index) const { return *rows()[index]; }
    const TaskItem& at(std::size_t index) const { return *rows().at(index); }
    const TaskItem& front() const { return *rows().front(); }
    const TaskItem& back() const { return *rows().back(); }
    const_iterator begin() const { return const_iterator(rows().begin()); }
    const_iterator end() const { return const_iterator(rows().end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    const std::vector<Row>& rows() const { return rows_ ? *rows_ : noRows(); }
    // The rows themselves, moved out when no other list shares them, for a caller that hands them on
    // without touching their counts.
    std::vector<Row> takeRows() &&;
    const Row& row(std::size_t index) const { return rows()[index]; }

    void reserve(std::size_t size) { own().reserve(size); }
    void clear() { rows_.reset(); }
    void push_back(TaskItem task);
    void push_back(Row row) { own().push_back(std::move(row)); }

    // The tasks as plain values, copied.
    std::vector<TaskItem> toVector() const;

    friend bool operator==(const TaskRows& a, const TaskRows& b);

private:
    static const std::vector<Row>& noRows();
    // The rows of this list alone, copied first when another list shares them.
    std::vector<Row>& own();

    // None for no rows. Never changed while another list shares it.
    std::shared_ptr<std::vector<Row>> rows_;
};

} // namespace vorlenk
