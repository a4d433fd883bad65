#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Capture/Grammar/CaptureParse.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Mutations/CaptureOutcome.h"
#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Ranks/RankSlot.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlenk {

class ClipboardCommands;
class CommandContext;
class EditingCommands;
class MoveCommands;
class PlacementCommands;
class TaskDraft;
struct NewTaskPlacement;
struct PasteDestination;
struct PeerRichTask;

// Task creation in one window: new tasks on the page, from a draft, from quick entry, from pasted or
// imported text, and subtasks. Each command is one undo step named after it.
class CreationCommands {
public:
    CreationCommands(CommandContext& context, PlacementCommands& placement, EditingCommands& editing,
                     ClipboardCommands& clipboard, MoveCommands& moves)
        : context_(context), placement_(placement), editing_(editing), clipboard_(clipboard), moves_(moves) {}

    bool canCreateTask() const;
    // An empty task on the page on screen, opened in the inline editor.
    void newTask(const NewTaskPlacement& placement);
    // Creates the task in the slot; on a plan's page it joins the plan in the same undo step.
    bool createTask(const TaskItem& task, const std::optional<RankSlot<ID<TaskItem>>>& slot,
                    const QString& actionName);
    std::optional<ID<TaskItem>> createTaskFromDraft(const TaskDraft& draft);
    // The task gets `id` when given, else a fresh identifier. A write the workspace refused is a failed
    // outcome with its reason, never nothing to add.
    CaptureOutcome createTask(const CaptureParse& parse, const CaptureDestination& destination,
                              const std::optional<QString>& actionName = std::nullopt,
                              const std::optional<ID<TaskItem>>& id = std::nullopt);
    struct ResolvedTags {
        std::vector<ID<Tag>> ids;
        bool failed = false;
    };
    // Existing tags by name (ignoring case), new ones made for the rest, each listed once.
    ResolvedTags resolveTagIds(const QStringList& names, const QString& actionName);
    CaptureDestination defaultCaptureDestination();
    std::vector<CaptureTarget> captureTargets() const;
    CaptureParse parseQuickEntry(const QString& text) const;
    std::optional<ID<TaskItem>> addTask(const QString& text, const CaptureDestination& destination,
                                        const std::optional<QString>& actionName = std::nullopt);
    // Pasted lines become tasks at the end of the page on screen.
    std::vector<ID<TaskItem>> pasteTasks(const QString& text);
    std::vector<ID<TaskItem>> importQuickEntryText(const QString& text, const CaptureDestination& destination,
                                                   const std::optional<QString>& actionName = std::nullopt);
    std::vector<ID<TaskItem>> importText(const QString& text, const PasteDestination& destination,
                                         const QString& actionName);
    std::vector<ID<TaskItem>> createPeerTask(const PeerRichTask& rich, const PasteDestination& destination,
                                             const QString& actionName);

    // Subtasks, as far as creation needs them.
    std::optional<ID<TaskItem>> createSubtask(const QString& title, const ID<TaskItem>& parentId,
                                              const RankPosition<ID<TaskItem>>& position);
    // An untitled subtask, at the end of the parent's or right after `after`, with its editor open.
    std::optional<ID<TaskItem>> addSubtask(const ID<TaskItem>& parentId,
                                           const std::optional<ID<TaskItem>>& after = std::nullopt);
    // The one selected top-level task that is not a header, outside the Logbook and the Trash.
    std::optional<ID<TaskItem>> addSubtaskTarget();
    void addSubtaskToSelection();

private:
    CommandContext& context_;
    PlacementCommands& placement_;
    EditingCommands& editing_;
    ClipboardCommands& clipboard_;
    MoveCommands& moves_;
};

} // namespace vorlenk
