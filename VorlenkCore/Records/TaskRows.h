#pragma once

#include "Platform/Util/SharedItemIterator.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <cstddef>
#include <initializer_list>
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
