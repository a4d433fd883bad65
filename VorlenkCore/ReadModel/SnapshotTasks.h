#pragma once

#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <memory>
#include <vector>

namespace vorlenk {

// Tasks picked from one snapshot without copying them; the list keeps that snapshot alive, so it stays
// valid after the store has moved on to a newer one.
class SnapshotTasks {
public:
    SnapshotTasks() = default;
    SnapshotTasks(std::shared_ptr<const WorkspaceSnapshot> source, std::vector<const TaskItem*> tasks)
        : source_(std::move(source)), tasks_(std::move(tasks)) {}

    size_t size() const { return tasks_.size(); }
    bool empty() const { return tasks_.empty(); }
    const TaskItem& operator[](size_t index) const { return *tasks_[index]; }
    const std::vector<const TaskItem*>& items() const { return tasks_; }

    // The tasks as shared rows, each keeping the snapshot alive: nothing is copied.
    TaskRows toRows() const {
        std::vector<TaskRows::Row> rows;
        rows.reserve(tasks_.size());
        for (const TaskItem* task : tasks_)
            rows.emplace_back(source_, task);
        return TaskRows(std::move(rows));
    }

    std::vector<TaskItem> toVector() const {
        std::vector<TaskItem> result;
        result.reserve(tasks_.size());
        for (const TaskItem* task : tasks_)
            result.push_back(*task);
        return result;
    }

private:
    std::shared_ptr<const WorkspaceSnapshot> source_;
    std::vector<const TaskItem*> tasks_;
};

} // namespace vorlenk
