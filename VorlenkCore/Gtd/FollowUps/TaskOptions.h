#pragma once

#include "Platform/Json/AnyJSON.h"
#include "VorlenkCore/Gtd/FollowUps/CreateTaskAction.h"
#include "VorlenkCore/Records/ID.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;

// A task's per-task behaviour kept in its options text: subtask-completion mirroring ("subtaskCompletion"),
// follow-up actions ("onComplete") and, on a follow-up, the completion that made it ("origin"). Keys
// that mean nothing here are carried through unchanged.
struct TaskOptions {
    AnyJSON::Object object{};

    // The completion that created a follow-up task.
    struct Origin {
        ID<TaskItem> taskId{};
        QDateTime at{};
        bool operator==(const Origin&) const = default;
    };

    // Text that is absent, not JSON, or JSON but no object gives empty options.
    static TaskOptions fromJson(const std::optional<QString>& json);
    static TaskOptions of(const TaskItem& task);

    // Nothing meaningful: no switched-off mirroring, no actions, no origin, no other key.
    bool isEmpty() const;
    // Compact canonical text without the entries that carry nothing; none when isEmpty().
    std::optional<QString> normalisedJSON() const;
    // As normalisedJSON(), without the origin (what a copy of the task carries).
    std::optional<QString> instanceJSON() const;
    // On unless "subtaskCompletion" is exactly "independent".
    bool isMirrorEnabled() const;
    std::vector<CreateTaskAction> createTaskActions() const;
    std::optional<Origin> origin() const;
    // New options with mirroring switched and the follow-up as the one create-task action; other
    // "onComplete" elements and other keys stay.
    TaskOptions saving(bool mirror, const std::optional<CreateTaskAction>& followUp) const;

    bool operator==(const TaskOptions&) const = default;
};

} // namespace vorlenk
