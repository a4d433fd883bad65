#pragma once

#include "Platform/Util/SharedItemIterator.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <cstddef>
#include <initializer_list>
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

    using const_iterator = SharedItemIterator<TaskItem>;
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
