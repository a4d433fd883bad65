#include "VorlenkCore/Records/TaskRows.h"

#include <algorithm>

namespace vorlenk {

TaskRows::TaskRows(std::vector<TaskItem> tasks) {
    rows_.reserve(tasks.size());
    for (TaskItem& task : tasks)
        rows_.push_back(std::make_shared<const TaskItem>(std::move(task)));
}

TaskRows::TaskRows(std::initializer_list<TaskItem> tasks) {
    rows_.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        rows_.push_back(std::make_shared<const TaskItem>(task));
}

void TaskRows::push_back(TaskItem task) {
    rows_.push_back(std::make_shared<const TaskItem>(std::move(task)));
}

std::vector<TaskItem> TaskRows::toVector() const {
    return {begin(), end()};
}

bool operator==(const TaskRows& a, const TaskRows& b) {
    // Shared rows are equal without reading them.
    return std::equal(a.rows_.begin(), a.rows_.end(), b.rows_.begin(), b.rows_.end(),
                      [](const TaskRows::Row& x, const TaskRows::Row& y) { return x == y || *x == *y; });
}

} // namespace vorlenk
