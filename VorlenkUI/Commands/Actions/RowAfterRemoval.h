#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <optional>

namespace vorlenk {

// The task row of a page selected once some of its rows leave it: the row after the last that goes, else
// the one before the first; none when none goes, or none stays. Told the page's task rows in their order,
// each with whether it goes; the tasks must outlive it.
class RowAfterRemoval {
public:
    void pass(const TaskItem& task, bool goes) {
        if (goes) {
            if (!anyGoes_ && previous_)
                beforeFirst_ = previous_;
            anyGoes_ = true;
            afterLast_ = nullptr;
        } else if (previousGoes_) {
            afterLast_ = &task;
        }
        previousGoes_ = goes;
        previous_ = &task;
    }

    std::optional<ID<TaskItem>> row() const;

private:
    const TaskItem* beforeFirst_ = nullptr;
    const TaskItem* afterLast_ = nullptr;
    const TaskItem* previous_ = nullptr;
    bool anyGoes_ = false;
    bool previousGoes_ = false;
};

} // namespace vorlenk
