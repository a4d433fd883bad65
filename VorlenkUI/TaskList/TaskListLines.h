#pragma once

#include "Platform/Util/SharedItemIterator.h"
#include "VorlenkUI/TaskList/TaskListEntry.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace vorlenk {

// The lines of a task list, each an immutable line held once and shared: a list of tens of thousands of
// lines moves a line, or makes room for one, by moving pointers rather than lines, and a line the list
// keeps is handed to its view without a copy. Reads like a vector of lines.
class TaskListLines {
public:
    using Line = std::shared_ptr<const TaskListEntry>;

    // A line, made as a line that may change: a list that alone holds a line gives it another selection
    // mark where it stands (TaskListRows::replace), which no view can have seen. Every line a list takes
    // is made here.
    static Line make(TaskListEntry entry) { return std::make_shared<TaskListEntry>(std::move(entry)); }

    using const_iterator = SharedItemIterator<TaskListEntry>;
    using iterator = const_iterator;
    using value_type = TaskListEntry;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const TaskListEntry&;
    using const_reference = const TaskListEntry&;

    TaskListLines() = default;
    explicit TaskListLines(std::vector<Line> lines) : lines_(std::move(lines)) {}

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const TaskListEntry& operator[](std::size_t index) const { return *lines_[index]; }
    const TaskListEntry& front() const { return *lines_.front(); }
    const TaskListEntry& back() const { return *lines_.back(); }
    const_iterator begin() const { return const_iterator(lines_.begin()); }
    const_iterator end() const { return const_iterator(lines_.end()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The shared line at the index.
    const Line& line(std::size_t index) const { return lines_[index]; }
    std::vector<Line>& lines() { return lines_; }
    const std::vector<Line>& lines() const { return lines_; }

    // Lines equal one by one, shared ones without being read.
    friend bool operator==(const TaskListLines& a, const TaskListLines& b) {
        return std::equal(a.lines_.begin(), a.lines_.end(), b.lines_.begin(), b.lines_.end(),
                          [](const Line& x, const Line& y) { return x == y || *x == *y; });
    }

private:
    std::vector<Line> lines_;
};

} // namespace vorlenk
