/*
 * Keeps a list of shared, read-only tasks copy-on-write: lists may share one vector of rows until
 * own() gives the changing one its own. A null rows_ stands for the empty list.
 */
#include "VorlenkCore/Records/TaskRows.h"

#include <algorithm>

namespace vorlenk {

TaskRows::TaskRows(std::vector<TaskItem> tasks) {
    std::vector<Row>& rows = own();
    rows.reserve(tasks.size());
    for (TaskItem& task : tasks)
        rows.push_back(std::make_shared<const TaskItem>(std::move(task)));
}

TaskRows::TaskRows(std::initializer_list<TaskItem> tasks) {
    std::vector<Row>& rows = own();
    rows.reserve(tasks.size());
    // Elements of an initializer_list are const, so each task is copied here, not moved.
    for (const TaskItem& task : tasks)
        rows.push_back(std::make_shared<const TaskItem>(task));
}

TaskRows::TaskRows(std::vector<Row> rows) : rows_(std::make_shared<std::vector<Row>>(std::move(rows))) {}

const std::vector<TaskRows::Row>& TaskRows::noRows() {
    static const std::vector<Row> none;
    return none;
}

// Every change must go through here. Only the row pointers are copied, so the tasks themselves
// stay shared.
std::vector<TaskRows::Row>& TaskRows::own() {
    if (!rows_)
        rows_ = std::make_shared<std::vector<Row>>();
    else if (rows_.use_count() > 1)
        rows_ = std::make_shared<std::vector<Row>>(*rows_);
    return *rows_;
}

std::vector<TaskRows::Row> TaskRows::takeRows() && {
    if (!rows_)
        return {};
    // The vector may be moved out only when no other list holds it.
    std::vector<Row> taken = rows_.use_count() > 1 ? *rows_ : std::move(*rows_);
    rows_.reset();
    return taken;
}

void TaskRows::push_back(TaskItem task) {
    own().push_back(std::make_shared<const TaskItem>(std::move(task)));
}

std::vector<TaskItem> TaskRows::toVector() const {
    return {begin(), end()};
}

bool operator==(const TaskRows& a, const TaskRows& b) {
    if (a.rows_ == b.rows_)
        return true;
    // Shared rows are equal without reading them.
    const std::vector<TaskRows::Row>& x = a.rows();
    const std::vector<TaskRows::Row>& y = b.rows();
    // Passing both ends makes lists of different lengths unequal.
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](const TaskRows::Row& p, const TaskRows::Row& q) { return p == q || *p == *q; });
}

} // namespace vorlenk
