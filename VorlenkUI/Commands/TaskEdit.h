#pragma once

#include "VorlenkCore/API/Attachments/AttachmentDraft.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkUI/Commands/Add/ReminderDraft.h"
#include "VorlenkUI/Commands/Add/TaskDraft.h"
#include "VorlenkUI/Commands/RepeatChange.h"

#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

// The pending edit of one task on its own page: the task as it was when editing began and as edited,
// with its reminders, its repeat change and the attachments to add and remove. Not comparable: an edit
// is compared part by part (what changed), never as a whole.
struct TaskEdit {
    ID<TaskItem> taskId;
    TaskDraft original;
    TaskDraft draft;
    std::vector<ReminderDraft> originalReminders{};
    std::vector<ReminderDraft> reminders{};
    // None: the repeating stays as it is.
    std::optional<RepeatChange> repeatChange{};
    std::vector<AttachmentDraft> newAttachments{};
    QSet<ID<Attachment>> removedAttachments{};
};

} // namespace vorlenk
