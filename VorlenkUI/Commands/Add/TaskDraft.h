#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Commands/Add/StartSchedule.h"
#include "VorlenkUI/Commands/Add/TaskDraftPlacement.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A task before it exists (or the editable copy of one in the inline editor). Its setters keep one rule:
// an Inbox draft has no container.
class TaskDraft {
public:
    TaskDraft() = default;
    // The page defaults of a capture destination: its project or area, and the status of its box.
    explicit TaskDraft(const CaptureDestination& destination);

    QString title;
    QString notes;
    std::optional<DayDate> startDate{};
    std::optional<DayDate> dueDate{};
    bool isFlagged = false;
    std::vector<ID<Tag>> tagIds{};
    std::optional<TaskDraftPlacement> placement{};
    // A neighbour the new task is ranked next to, without a drop.
    std::optional<RankPosition<ID<TaskItem>>> rankAnchor{};

    GtdStatus status() const { return status_; }
    // Inbox drops the container.
    void setStatus(GtdStatus status);
    const std::optional<CaptureLocation>& container() const { return container_; }
    // A container on an Inbox draft makes it Anytime; the Inbox location itself is never stored.
    void setContainer(std::optional<CaptureLocation> container);

    StartSchedule startSchedule() const { return {startDate, status_}; }
    void setStartSchedule(const StartSchedule& schedule);

    CaptureDestination destination() const;
    // The drop to replay on creation: only while status and container are still the drop's, and never a
    // sidebar drop.
    std::optional<DropTarget> placementTarget() const;
    std::optional<QString> placementParentTitle() const;
    bool hasTitle() const { return !title.trimmed().isEmpty(); }

    bool operator==(const TaskDraft&) const = default;

private:
    GtdStatus status_ = GtdStatus::inbox;
    std::optional<CaptureLocation> container_{};
};

} // namespace vorlenk
