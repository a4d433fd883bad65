#pragma once

#include "VorlenkCore/Records/TaskRows.h"

#include <memory>
#include <utility>

namespace vorlenk {

// One task read through a shared, immutable row: copying it copies a pointer, never the task. It reads
// like a const task and compares by the task's value, so a value holding it stays a plain value. It is
// never null: a plain task given to it becomes a row of its own.
class SharedTask {
public:
    SharedTask() : row_(std::make_shared<const TaskItem>()) {}
    // Implicit, so a plain task reads wherever a shared one does.
    SharedTask(TaskItem task) // NOLINT(google-explicit-constructor)
        : row_(std::make_shared<const TaskItem>(std::move(task))) {}
    // A null row reads as an empty task.
    explicit SharedTask(TaskRows::Row row)
        : row_(row ? std::move(row) : std::make_shared<const TaskItem>()) {}

    const TaskItem& operator*() const { return *row_; }
    const TaskItem* operator->() const { return row_.get(); }
    const TaskItem& get() const { return *row_; }
    const TaskRows::Row& row() const { return row_; }

    // Shared rows are equal without reading them.
    friend bool operator==(const SharedTask& a, const SharedTask& b) {
        return a.row_ == b.row_ || *a.row_ == *b.row_;
    }

private:
    TaskRows::Row row_;
};

} // namespace vorlenk
