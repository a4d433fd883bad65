#pragma once

#include "VorlenkCore/Integration/IntentPerforming.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace vorlenk {

class CollectionCommands;
class TouchCommands;
class KeyboardActionCommands;
class AddControlCommands;
class CreationCommands;
class MoveCommands;
class SidebarItemCommands;
class DraftCommands;
class ClipboardCommands;
class SelectionCommands;
class EditingCommands;
class FlagCommands;
class HeadingCommands;
class MoveToTrashCommands;
class ProjectCommands;
class PlacementCommands;
class ConversionCommands;
class CompletionCommands;
class LogbookCommands;
class PlanCommands;
class ReminderCommands;
class RevealCommands;
class SeriesCommands;
class StatusGroupCommands;
class SubtaskCommands;
class TagCommands;
class TrashViewCommands;

// The command layer of one window: every change a user makes to the workspace from the window goes
// through here. It is the window's command context and holds the topic commands over it, made in the
// order they are made with; a command reads the store and the window's navigation state, decides which
// items it acts on, hands one mutation (or several, grouped into one undo step) with a localized undo
// name to the mutation handler through the context's door, and reports the outcome. Besides the topics
// it answers the intents and widgets that change the workspace from outside the window.
class WorkspaceActions : public CommandContext, public IntentPerforming {
    Q_OBJECT

public:
    // The store, the navigation state and the handler outlive this object.
    WorkspaceActions(WorkspaceStore& store, WindowNavigation& navigation, MutationHandling& handler,
                     TrashEmptying& trash, Calendar calendar, std::shared_ptr<const Clock> clock,
                     QObject* parent = nullptr);
    ~WorkspaceActions() override;

    // The commands by topic; each holds this window's context.
    CollectionCommands& collections() const { return *collections_; }
    ClipboardCommands& clipboard() const { return *clipboard_; }
    SelectionCommands& selection() const { return *selection_; }
    EditingCommands& editing() const { return *editing_; }
    ProjectCommands& projects() const { return *projects_; }
    PlacementCommands& placement() const { return *placement_; }
    ConversionCommands& conversion() const { return *conversion_; }
    CompletionCommands& completion() const { return *completion_; }
    FlagCommands& flags() const { return *flags_; }
    HeadingCommands& headings() const { return *headings_; }
    MoveToTrashCommands& trashing() const { return *trashing_; }
    LogbookCommands& logbook() const { return *logbook_; }
    PlanCommands& plans() const { return *plans_; }
    ReminderCommands& reminders() const { return *reminders_; }
    RevealCommands& reveal() const { return *reveal_; }
    SeriesCommands& series() const { return *series_; }
    StatusGroupCommands& statusGroups() const { return *statusGroups_; }
    SubtaskCommands& subtasks() const { return *subtasks_; }
    TagCommands& tags() const { return *tags_; }
    TrashViewCommands& trashView() const { return *trashView_; }
    DraftCommands& drafts() const { return *drafts_; }
    SidebarItemCommands& sidebarItems() const { return *sidebarItems_; }
    MoveCommands& moves() const { return *moves_; }
    CreationCommands& creation() const { return *creation_; }
    AddControlCommands& addControl() const { return *addControl_; }
    KeyboardActionCommands& keyboard() const { return *keyboard_; }
    TouchCommands& touch() const { return *touch_; }

    // Automation. A completion asked for by an intent or a widget is not the user's own step, so it stays
    // off the window's undo history; a missing task is not an error.
    CompleteTaskOutcome completeTask(const ID<TaskItem>& id, const QString& actionName) override;
    std::optional<QString> writeFailureReason() const override { return lastFailureReason(); }
    const WorkspaceStore& readModel() const override { return store(); }
    CaptureParse parseCapture(const QString& text) const override;
    CaptureOutcome addCapture(const CaptureParse& parse, const CaptureDestination& destination,
                              const std::optional<QString>& actionName,
                              const std::optional<ID<TaskItem>>& id) override;
    void showList(GtdList list) override;

private:
    std::unique_ptr<CollectionCommands> collections_;
    std::unique_ptr<ProjectCommands> projects_;
    std::unique_ptr<PlacementCommands> placement_;
    std::unique_ptr<ConversionCommands> conversion_;
    std::unique_ptr<CompletionCommands> completion_;
    std::unique_ptr<FlagCommands> flags_;
    std::unique_ptr<LogbookCommands> logbook_;
    std::unique_ptr<PlanCommands> plans_;
    std::unique_ptr<ReminderCommands> reminders_;
    std::unique_ptr<RevealCommands> reveal_;
    std::unique_ptr<SeriesCommands> series_;
    std::unique_ptr<StatusGroupCommands> statusGroups_;
    std::unique_ptr<SubtaskCommands> subtasks_;
    std::unique_ptr<TagCommands> tags_;
    std::unique_ptr<TrashViewCommands> trashView_;
    // Each made after the topics it is made with.
    std::unique_ptr<EditingCommands> editing_;
    std::unique_ptr<SelectionCommands> selection_;
    std::unique_ptr<MoveToTrashCommands> trashing_;
    std::unique_ptr<HeadingCommands> headings_;
    std::unique_ptr<ClipboardCommands> clipboard_;
    std::unique_ptr<DraftCommands> drafts_;
    std::unique_ptr<SidebarItemCommands> sidebarItems_;
    std::unique_ptr<MoveCommands> moves_;
    std::unique_ptr<CreationCommands> creation_;
    std::unique_ptr<AddControlCommands> addControl_;
    std::unique_ptr<KeyboardActionCommands> keyboard_;
    std::unique_ptr<TouchCommands> touch_;
};

} // namespace vorlenk
