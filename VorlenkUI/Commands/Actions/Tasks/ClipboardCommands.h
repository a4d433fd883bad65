#pragma once

#include "VorlenkCore/Capture/Text/TaskClipboard.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Commands/Add/PasteDestination.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class SelectionCommands;

// The task clipboard of one window: copying, cutting and pasting tasks.
class ClipboardCommands {
public:
    ClipboardCommands(CommandContext& context, SelectionCommands& selection)
        : context_(context), selection_(selection) {}

    // The task clipboard. The pasteboard holds plain titles and a marker; the copy itself stays in this
    // window, so a paste here brings back notes, flag, dates and tags.
    // The clipboard text, none when no task could be copied (trashed ones are left out).
    std::optional<QString> copyTasks(const std::vector<TaskItem>& tasks, TaskClipboard::Copy::Mode mode);
    std::optional<QString> copyTasks();
    // Copies the targets and moves them to the Trash; none, and nothing recorded, when that failed.
    std::optional<QString> cutTasks();
    // Re-creates a copy recorded in this window; none when the text is not one.
    std::optional<std::vector<ID<TaskItem>>> pasteCopy(const QString& text,
                                                       const PasteDestination& destination);
    const std::vector<TaskClipboard::Copy>& taskClipboards() const { return taskClipboards_; }

private:
    // Drawn once per window from the system's random source.
    quint64 clipboardSalt();

    std::vector<TaskClipboard::Copy> taskClipboards_;
    std::optional<quint64> clipboardSalt_;

    CommandContext& context_;
    SelectionCommands& selection_;
};

} // namespace vorlenk
