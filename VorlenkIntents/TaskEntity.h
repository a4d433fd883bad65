#pragma once

#include <QString>

namespace vorlenk {

struct TaskItem;

// A task as automation passes it around: its identifier and the title it had when the entity was made.
struct TaskEntity {
    QString id;
    QString title;

    static TaskEntity from(const TaskItem& task);
    // Not completed, logged, trashed, a series template or a header: what automation may offer.
    static bool isOpen(const TaskItem& task);

    bool operator==(const TaskEntity&) const = default;
};

} // namespace vorlenk
