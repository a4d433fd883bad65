/*
 * Builds one window's command layer and answers the requests that reach it from outside the
 * window. The constructor makes the topic commands over this object as their shared context,
 * passing earlier topics by reference to the later ones that call them. Completing a task is
 * handled right here against the store, captures are handed to the creation topic, and showing a
 * list goes straight to the navigation state. The topic headers are included in full because the
 * class header merely forward-declares the types it owns.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/AddControlCommands.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/RevealCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ClipboardCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ReminderCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"
#include "VorlenkUI/Commands/Actions/TouchCommands.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

// The base CommandContext is complete before the first topic gets *this, but the topics themselves
// are still being made. Members are initialized in the order the header declares them, whatever
// order is written here, so a topic that dereferences another must be declared below it. For
// example, trashing_ takes *selection_ and *trashView_, and touch_ takes *creation_, which itself
// needs *moves_. Moving a declaration up past one it depends on would dereference a pointer that
// has not been set yet.
WorkspaceActions::WorkspaceActions(WorkspaceStore& store, WindowNavigation& navigation,
                                   MutationHandling& handler, TrashEmptying& trash, Calendar calendar,
                                   std::shared_ptr<const Clock> clock, QObject* parent)
    : CommandContext(store, navigation, handler, trash, std::move(calendar), std::move(clock), parent),
      collections_(std::make_unique<CollectionCommands>(*this)),
      projects_(std::make_unique<ProjectCommands>(*this)),
      placement_(std::make_unique<PlacementCommands>(*this)),
      conversion_(std::make_unique<ConversionCommands>(*this)),
      completion_(std::make_unique<CompletionCommands>(*this)), flags_(std::make_unique<FlagCommands>(*this)),
      logbook_(std::make_unique<LogbookCommands>(*this)), plans_(std::make_unique<PlanCommands>(*this)),
      reminders_(std::make_unique<ReminderCommands>(*this)), reveal_(std::make_unique<RevealCommands>(*this)),
      series_(std::make_unique<SeriesCommands>(*this)),
      statusGroups_(std::make_unique<StatusGroupCommands>(*this)),
      subtasks_(std::make_unique<SubtaskCommands>(*this)), tags_(std::make_unique<TagCommands>(*this)),
      trashView_(std::make_unique<TrashViewCommands>(*this)),
      editing_(std::make_unique<EditingCommands>(*this, *series_)),
      selection_(std::make_unique<SelectionCommands>(*this, *completion_)),
      trashing_(std::make_unique<MoveToTrashCommands>(*this, *selection_, *trashView_)),
      headings_(std::make_unique<HeadingCommands>(*this, *editing_)),
      clipboard_(std::make_unique<ClipboardCommands>(*this, *selection_)),
      drafts_(std::make_unique<DraftCommands>(*this)),
      sidebarItems_(std::make_unique<SidebarItemCommands>(*this, *tags_, *collections_)),
      moves_(std::make_unique<MoveCommands>(*this, *placement_, *statusGroups_, *plans_, *selection_)),
      creation_(std::make_unique<CreationCommands>(*this, *placement_, *editing_, *clipboard_, *moves_)),
      addControl_(std::make_unique<AddControlCommands>(*this, *drafts_, *sidebarItems_, *headings_,
                                                       *projects_, *tags_, *collections_, *plans_)),
      keyboard_(std::make_unique<KeyboardActionCommands>(*this, *moves_, *editing_, *selection_, *trashing_,
                                                         *sidebarItems_, *projects_)),
      touch_(std::make_unique<TouchCommands>(*this, *flags_, *selection_, *trashing_, *moves_, *placement_,
                                             *creation_)) {}

// Defaulted here rather than in the header, since unique_ptr needs the complete topic types to
// delete them. The members go in reverse order of declaration, so a topic is destroyed before
// those it holds references to.
WorkspaceActions::~WorkspaceActions() = default;

// Looks the task up first, so that a missing or already completed one gets its own answer and no
// mutation is sent. Open subtasks are not asked about: no dialog is put up for a caller outside
// the window.
CompleteTaskOutcome WorkspaceActions::completeTask(const ID<TaskItem>& id, const QString& actionName) {
    const std::optional<TaskItem> task = store().task(id);
    if (!task) {
        qCInfo(lcActions).noquote() << QStringLiteral("Complete: task not found %1").arg(id.rawValue);
        return CompleteTaskOutcome::notFound;
    }
    if (task->isCompleted)
        return CompleteTaskOutcome::alreadyCompleted;
    // Just an applied mutation counts as completed; whatever else the handler answers is reported
    // as failed.
    const PerformOutcome outcome = performOffTheRecord(Mutation::SetCompleted{{id}, true}, actionName);
    return outcome == PerformOutcome::applied ? CompleteTaskOutcome::completed : CompleteTaskOutcome::failed;
}

// First half of a capture: the text is parsed by the same creation topic that later makes the
// task, and the result is what addCapture takes.
CaptureParse WorkspaceActions::parseCapture(const QString& text) const {
    return creation_->parseQuickEntry(text);
}

// Second half of a capture: the parse, destination, optional action name and optional id are
// passed on unchanged, and the outcome of createTask is returned as it is.
CaptureOutcome WorkspaceActions::addCapture(const CaptureParse& parse, const CaptureDestination& destination,
                                            const std::optional<QString>& actionName,
                                            const std::optional<ID<TaskItem>>& id) {
    return creation_->createTask(parse, destination, actionName, id);
}

// Changes what the window shows, not the workspace, so no mutation is performed here.
void WorkspaceActions::showList(GtdList list) {
    navigation().showList(list);
}

} // namespace vorlenk

#include "moc_WorkspaceActions.cpp"
