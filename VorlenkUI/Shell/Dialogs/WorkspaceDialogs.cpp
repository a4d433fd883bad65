/*
 * Four static visitors or switches over the same PendingDialog variant carry the work: one words
 * the title, one the message, one lists the buttons, and perform() runs the answer. The instance
 * holds no dialog state of its own; it reads the presentation store on each call and passes on
 * that store's change signal so bound properties are read again. A button is known to the
 * interface by its position alone, so choose() rebuilds the same list and looks the choice up by
 * index. Answers a command accepts go to the command layer, and the rest end in perform() clearing
 * the dialog.
 */
#include "VorlenkUI/Shell/Dialogs/WorkspaceDialogs.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QLocale>
#include <QLoggingCategory>
#include <algorithm>

namespace vorlenk {

namespace {

// Defined in the unnamed namespace, so the category function is local here; logging rules can
// filter it by the string. perform() uses it for answers that do not fit the dialog.
Q_LOGGING_CATEGORY(actionsLog, "vorlenk.actions")

QString quoted(const char* key, const char* english, const QString& name) {
    // The text is looked up first and the name put in afterwards, so a name never takes part in
    // the lookup. A name that itself contains the placeholder is not expanded again, because
    // replace() does not rescan what it inserted.
    return uiText(key, english).replace(QStringLiteral("%@"), name);
}

QString counted(const char* key, const char* english, qint64 count) {
    return uiCounted(key, english, count);
}

// An id the store does not hold gives an empty name, so a title still forms, with nothing between
// its quotation marks.
QString projectName(const WorkspaceStore& store, const ID<Project>& id) {
    const std::optional<Project> project = store.project(id);
    return project ? project->name : QString();
}

} // namespace

// Keeps a reference, so the actions must outlive this object. The editor navigation and its
// presentation store are reached right here and must already exist when the dialogs are made.
WorkspaceDialogs::WorkspaceDialogs(WorkspaceActions& actions, QObject* parent)
    : QObject(parent), actions_(actions) {
    // Signal to signal: the store's change is re-emitted as changed(), the one notifier of the
    // bound properties. Qt drops the connection when either object is destroyed.
    connect(&actions_.editorNavigation().presentation(), &PresentationStore::pendingDialogChanged, this,
            &WorkspaceDialogs::changed);
}

// Hands out a reference rather than a copy, so what it refers to can change as soon as a command
// or perform() sets the pending dialog. Callers that go on to act on the dialog copy it first.
const std::optional<PendingDialog>& WorkspaceDialogs::pending() const {
    return actions_.editorNavigation().presentation().pendingDialog();
}

// Counts parent tasks, not subtasks: a task with three open subtasks adds 1, and a task with none
// or with completed ones adds 0. An id listed twice is counted twice. title() and message() both
// call this, so their numbers and their singular or plural wording agree.
qint64 WorkspaceDialogs::tasksWithOpenSubtasks(const std::vector<ID<TaskItem>>& ids,
                                               const WorkspaceStore& store) {
    qint64 count = 0;
    for (const ID<TaskItem>& id : ids) {
        const std::vector<TaskItem> subtasks = store.subtasks(id);
        if (std::ranges::any_of(subtasks, [](const TaskItem& subtask) { return !subtask.isCompleted; }))
            ++count;
    }
    return count;
}

// The visitor has no catch-all branch, so a new kind of dialog does not compile until it is given
// a branch here, and likewise in message(), buttons() and perform(). Names are looked up in the
// store by id at the time of the call, while counts such as that of a permanent deletion come from
// the dialog itself.
QString WorkspaceDialogs::title(const PendingDialog& dialog, const WorkspaceStore& store) {
    return std::visit(
        Overloaded{
            [&](const PendingDialog::DeleteProject& d) {
                return quoted("dialog.trashProject.title", "Move “%@” to Trash?", projectName(store, d.id));
            },
            [&](const PendingDialog::DeleteArea& d) {
                const std::optional<Area> area = store.area(d.id);
                return quoted("dialog.deleteArea.title", "Delete “%@”?", area ? area->name : QString());
            },
            [&](const PendingDialog::TrashRecurring& d) {
                // Exactly one id takes the singular; an empty list would fall to the plural.
                return d.ids.size() == 1
                           ? uiText("dialog.trashRecurring.title", "Move Repeating Task to Trash?")
                           : uiText("dialog.trashRecurring.titlePlural", "Move Repeating Tasks to Trash?");
            },
            [&](const PendingDialog::DeletePermanently& d) {
                return d.count == 1 ? uiText("dialog.deletePermanently.title", "Delete 1 item permanently?")
                                    : counted("dialog.deletePermanently.titlePlural",
                                              "Delete %lld items permanently?", d.count);
            },
            [&](const PendingDialog::EmptyTrash&) {
                return uiText("dialog.emptyTrash.title", "Empty the Trash?");
            },
            [&](const PendingDialog::CompleteProject& d) {
                return quoted("dialog.completeProject.title", "Complete “%@”?", projectName(store, d.id));
            },
            [&](const PendingDialog::CompleteTasks& d) {
                // The number is that of the tasks which raise the question, not of the whole
                // selection: with five ids of which two have open subtasks, the title speaks of 2
                // tasks. One such task takes the singular text even when more ids were selected.
                const qint64 open = tasksWithOpenSubtasks(d.ids, store);
                return open == 1
                           ? uiText("dialog.completeTask.title", "Complete Task with Subtasks")
                           : counted("dialog.completeTasks.title", "Complete %lld Tasks with Subtasks", open);
            },
            [&](const PendingDialog::DeleteTag& d) {
                const std::optional<Tag> tag = store.tag(d.id);
                return quoted("dialog.deleteTag.title", "Delete “%@”?", tag ? tag->name : QString());
            },
            [&](const PendingDialog::DeleteCollection& d) {
                const std::optional<TaskCollection> collection = store.collection(d.id);
                return quoted("dialog.deleteCollection.title", "Delete “%@”?",
                              collection ? collection->name : QString());
            },
            [&](const PendingDialog::MoveRepeat&) {
                return uiText("dialog.moveRepeat.title", "Move this repeat?");
            },
        },
        dialog.value);
}

// The calendar matters to the repeat move alone, whose message contains a formatted day; the other
// branches ignore it.
QString WorkspaceDialogs::message(const PendingDialog& dialog, const WorkspaceStore& store,
                                  const Calendar& calendar) {
    return std::visit(
        Overloaded{
            [&](const PendingDialog::DeleteProject& d) {
                // Takes the size of the project's task list, whereas the question about completing
                // a project asks the store for its open tasks, so the two messages may show
                // different numbers for one project.
                return counted("dialog.trashProject.message",
                               "Relocate its %lld tasks to the Inbox first, or move everything to Trash.",
                               qint64(store.tasksInProject(d.id).size()));
            },
            [&](const PendingDialog::DeleteArea&) {
                return uiText("dialog.deleteArea.message",
                              "Keep its projects and tasks, or delete everything inside it.");
            },
            [&](const PendingDialog::TrashRecurring&) {
                return uiText("dialog.trashRecurring.message",
                              "Move only this occurrence, or the whole series — its template and every open "
                              "occurrence?");
            },
            [&](const PendingDialog::DeletePermanently&) {
                return uiText("dialog.deletePermanently.message", "This cannot be undone.");
            },
            [&](const PendingDialog::EmptyTrash& d) {
                // The singular has a key of its own with the 1 written out; other counts, zero
                // included, go through the counted text.
                return d.count == 1
                           ? uiText("dialog.emptyTrash.message",
                                    "1 item will be deleted permanently. This cannot be undone.")
                           : counted("dialog.emptyTrash.messagePlural",
                                     "%lld items will be deleted permanently. This cannot be undone.",
                                     d.count);
            },
            [&](const PendingDialog::CompleteProject& d) {
                return counted("dialog.completeProject.message", "%lld tasks are still open.",
                               store.openTaskCountInProject(d.id));
            },
            [&](const PendingDialog::CompleteTasks& d) {
                const qint64 open = tasksWithOpenSubtasks(d.ids, store);
                return open == 1
                           ? uiText("dialog.completeTask.message",
                                    "This task still has open subtasks. What should happen to them?")
                           : counted("dialog.completeTasks.message",
                                     "These %lld tasks still have open subtasks. What should happen to them?",
                                     open);
            },
            [&](const PendingDialog::DeleteTag& d) {
                // With 3 tasks and 2 child tags this reads "3 tasks lose the tag and 2 child tags
                // move to the top level." The two-argument arg() fills both places in one pass, so
                // a place marker inside the first text would not be taken for the second.
                const TagCommands::TagUsage usage = TagCommands::tagUsage(store, d.id);
                // Each count takes its own plural form, so each is a text of its own.
                return uiText("dialog.deleteTag.message", "%1 and %2.")
                    .arg(counted("dialog.deleteTag.message.tasks", "%lld tasks lose the tag", usage.tasks),
                         counted("dialog.deleteTag.message.childTags",
                                 "%lld child tags move to the top level", usage.children));
            },
            [&](const PendingDialog::DeleteCollection&) {
                return uiText("dialog.deleteCollection.message",
                              "Its tasks stay where they are; only the collection is deleted.");
            },
            [&](const PendingDialog::MoveRepeat& d) {
                // quoted() serves here just to fill the placeholder, with a day instead of a name.
                // The day is written with the given calendar and the application's default locale.
                return quoted("dialog.moveRepeat.message",
                              "Shifting the schedule moves every future occurrence to follow %@.",
                              DateGrouping::formatted(d.edit.shiftDay, DateTexts::shortDayPattern, calendar,
                                                      QLocale()));
            },
        },
        dialog.value);
}

// The order is part of the behaviour: positions are what choose() receives, and the first button
// without the cancel role is the one defaultButton() picks, so moving a button changes what Return
// does. The list depends on the kind of dialog and not on the workspace, so it is the same when
// shown and when answered.
std::vector<WorkspaceDialogs::Button> WorkspaceDialogs::buttons(const PendingDialog& dialog) {
    const Button cancel{uiText("dialog.cancel", "Cancel"), Role::cancel, Choice::cancel};
    return std::visit(
        Overloaded{
            [&](const PendingDialog::DeleteProject&) {
                return std::vector<Button>{
                    {uiText("dialog.relocateTasksFirst", "Relocate Tasks First"), Role::none,
                     Choice::relocateTasksFirst},
                    {uiText("dialog.moveEverythingToTrash", "Move Everything to Trash"), Role::destructive,
                     Choice::moveEverythingToTrash},
                    cancel};
            },
            [&](const PendingDialog::DeleteArea&) {
                return std::vector<Button>{
                    {uiText("dialog.keepContents", "Keep Contents"), Role::none, Choice::keepContents},
                    {uiText("dialog.deleteContents", "Delete Contents"), Role::destructive,
                     Choice::deleteContents},
                    cancel};
            },
            [&](const PendingDialog::TrashRecurring&) {
                // The whole series stands first and is therefore the default button, although its
                // role is destructive; defaultButton() passes over the cancel role alone.
                return std::vector<Button>{
                    {uiText("dialog.allOccurrences", "All Occurrences"), Role::destructive,
                     Choice::allOccurrences},
                    {uiText("dialog.thisOccurrence", "This Occurrence"), Role::none, Choice::thisOccurrence},
                    cancel};
            },
            [&](const PendingDialog::DeletePermanently&) {
                return std::vector<Button>{{uiText("dialog.deletePermanently", "Delete Permanently"),
                                            Role::destructive, Choice::deletePermanently},
                                           cancel};
            },
            [&](const PendingDialog::EmptyTrash&) {
                return std::vector<Button>{
                    {uiText("dialog.emptyTrash", "Empty Trash"), Role::destructive, Choice::emptyTrash},
                    cancel};
            },
            [&](const PendingDialog::CompleteProject&) {
                return std::vector<Button>{{uiText("dialog.completeRemaining", "Complete Remaining"),
                                            Role::none, Choice::completeRemaining},
                                           {uiText("dialog.deleteRemaining", "Delete Remaining"),
                                            Role::destructive, Choice::deleteRemaining},
                                           cancel};
            },
            [&](const PendingDialog::CompleteTasks&) {
                return std::vector<Button>{{uiText("dialog.completeSubtasksToo", "Complete Subtasks Too"),
                                            Role::none, Choice::completeSubtasksToo},
                                           {uiText("dialog.moveSubtasksToList", "Move Open Subtasks to List"),
                                            Role::none, Choice::moveSubtasksToList},
                                           {uiText("dialog.trashOpenSubtasks", "Move Open Subtasks to Trash"),
                                            Role::none, Choice::trashOpenSubtasks},
                                           cancel};
            },
            [&](const PendingDialog::DeleteTag&) {
                return std::vector<Button>{
                    {uiText("dialog.deleteTag", "Delete Tag"), Role::destructive, Choice::deleteTag}, cancel};
            },
            [&](const PendingDialog::DeleteCollection&) {
                return std::vector<Button>{{uiText("dialog.deleteCollection", "Delete Collection"),
                                            Role::destructive, Choice::deleteCollection},
                                           cancel};
            },
            [&](const PendingDialog::MoveRepeat&) {
                // There is no plain Cancel here. "Just this one" takes the cancel role, so the
                // default falls on shifting the schedule, but it carries a choice of its own that
                // perform() sends to the series command.
                return std::vector<Button>{
                    {uiText("dialog.shiftSchedule", "Shift the schedule"), Role::none, Choice::shiftSchedule},
                    {uiText("dialog.justThisOne", "Just this one"), Role::cancel, Choice::justThisOne}};
            },
        },
        dialog.value);
}

// Bindings read this also while nothing is pending, so the empty case must be handled before the
// optional is dereferenced; message() does the same.
QString WorkspaceDialogs::title() const {
    return pending() ? title(*pending(), actions_.store()) : QString();
}

QString WorkspaceDialogs::message() const {
    return pending() ? message(*pending(), actions_.store(), actions_.calendar()) : QString();
}

// The choice is left out of the entries on purpose of position: an entry's index here is the index
// choose() expects, so the entries must keep the order of buttons().
QVariantList WorkspaceDialogs::buttonEntries() const {
    QVariantList entries;
    if (!pending())
        return entries;
    for (const Button& button : buttons(*pending())) {
        // The role crosses to QML as a word, and these words are what the interface compares
        // against; a role without a case of its own would come out as "none".
        const QString role = button.role == Role::destructive ? QStringLiteral("destructive")
                             : button.role == Role::cancel    ? QStringLiteral("cancel")
                                                              : QStringLiteral("none");
        entries << QVariantMap{{QStringLiteral("title"), button.title}, {QStringLiteral("role"), role}};
    }
    return entries;
}

// Gives an index into the same list that choose() reads. For a tag deletion, with Delete Tag
// before Cancel, it is 0. chooseDefault() passes the result straight on, and choose() ignores -1.
int WorkspaceDialogs::defaultButton() const {
    if (!pending())
        return -1;
    const std::vector<Button> offered = buttons(*pending());
    const auto found = std::ranges::find_if(offered, [](const Button& b) { return b.role != Role::cancel; });
    return found == offered.end() ? -1 : int(found - offered.begin());
}

void WorkspaceDialogs::choose(int index) {
    if (!pending())
        return;
    // A copy, not a reference: the command run by perform() clears the pending dialog while the
    // payload, such as its list of ids, may still be in use.
    const PendingDialog dialog = *pending();
    const std::vector<Button> offered = buttons(dialog);
    // The negative test comes first, so the cast to size_t sees no negative value. With three
    // buttons, 0 to 2 pass, while 3 or -1 returns and leaves the dialog pending.
    if (index < 0 || size_t(index) >= offered.size())
        return;
    perform(dialog, offered[size_t(index)].choice);
}

// A close that arrives after an answer has cleared the dialog finds nothing pending and returns,
// so one question is not answered twice.
void WorkspaceDialogs::dismiss() {
    if (!pending())
        return;
    const PendingDialog dialog = *pending();
    // A plain cancel would make perform() drop the repeat move without calling the series command,
    // so the move is given its own answer. For the other kinds, cancel matches no branch and the
    // dialog is just cleared.
    perform(dialog, dialog.get<PendingDialog::MoveRepeat>() ? Choice::justThisOne : Choice::cancel);
}

// Each branch first checks that the choice is one its dialog offers and returns false otherwise,
// before any command runs. Cancel takes that same way out, as no branch accepts it.
void WorkspaceDialogs::perform(const PendingDialog& dialog, Choice choice) {
    // Each answer goes to the command that raised the question; that command clears the dialog.
    const bool handled = std::visit(
        Overloaded{
            [&](const PendingDialog::DeleteProject& d) {
                // The test has to come before the call: the expression below treats whatever is
                // not moveEverythingToTrash as keeping the tasks, so without it Cancel would still
                // trash the project. The area, repeating task and project completion branches rely
                // on their tests in the same way.
                if (choice != Choice::relocateTasksFirst && choice != Choice::moveEverythingToTrash)
                    return false;
                actions_.trashing().trashProject(d.id, choice == Choice::moveEverythingToTrash
                                                           ? TrashContents::trash
                                                           : TrashContents::keep);
                return true;
            },
            [&](const PendingDialog::DeleteArea& d) {
                if (choice != Choice::keepContents && choice != Choice::deleteContents)
                    return false;
                actions_.projects().deleteArea(d.id, choice == Choice::deleteContents ? DeleteContents::remove
                                                                                      : DeleteContents::keep);
                return true;
            },
            [&](const PendingDialog::TrashRecurring& d) {
                if (choice != Choice::allOccurrences && choice != Choice::thisOccurrence)
                    return false;
                actions_.trashing().trashTasks(
                    d.ids, choice == Choice::allOccurrences ? TrashScope::all : TrashScope::thisTask);
                return true;
            },
            [&](const PendingDialog::DeletePermanently&) {
                if (choice != Choice::deletePermanently)
                    return false;
                // No payload is passed; the dialog's count serves the wording, and the trash view
                // command works out for itself what to delete.
                actions_.trashView().deletePermanently();
                return true;
            },
            [&](const PendingDialog::EmptyTrash&) {
                if (choice != Choice::emptyTrash)
                    return false;
                actions_.trashView().emptyTrash();
                return true;
            },
            [&](const PendingDialog::CompleteProject& d) {
                if (choice != Choice::completeRemaining && choice != Choice::deleteRemaining)
                    return false;
                actions_.projects().completeProject(d.id, choice == Choice::deleteRemaining
                                                              ? RemainingTasks::remove
                                                              : RemainingTasks::complete);
                return true;
            },
            [&](const PendingDialog::CompleteTasks& d) {
                switch (choice) {
                case Choice::completeSubtasksToo:
                    // The full list of ids goes along, including tasks without open subtasks that
                    // the title's count left out.
                    actions_.completion().resolveOpenSubtasks(d.ids, OpenSubtasksChoice::complete);
                    return true;
                case Choice::moveSubtasksToList:
                    actions_.completion().resolveOpenSubtasks(d.ids, OpenSubtasksChoice::moveToList);
                    return true;
                case Choice::trashOpenSubtasks:
                    actions_.completion().resolveOpenSubtasks(d.ids, OpenSubtasksChoice::trashOpen);
                    return true;
                // Takes Cancel as well as answers that belong to other dialogs. Because of it, a
                // new choice for this dialog compiles without a case and would end as unhandled.
                default:
                    return false;
                }
            },
            [&](const PendingDialog::DeleteTag& d) {
                if (choice != Choice::deleteTag)
                    return false;
                actions_.tags().deleteTag(d.id);
                return true;
            },
            [&](const PendingDialog::DeleteCollection& d) {
                if (choice != Choice::deleteCollection)
                    return false;
                actions_.collections().deleteCollection(d.id);
                return true;
            },
            [&](const PendingDialog::MoveRepeat& d) {
                // Both answers reach the command, the flag saying whether the schedule shifts;
                // "Just this one" is therefore an action and not a cancellation.
                if (choice != Choice::shiftSchedule && choice != Choice::justThisOne)
                    return false;
                actions_.series().resolveMoveRepeat(d.edit, choice == Choice::shiftSchedule);
                return true;
            },
        },
        dialog.value);
    // Leaves the store alone once a command has run, so a further question that a command might
    // park there is not wiped.
    if (handled)
        return;
    // Cancel is the ordinary way to get here and is not logged. Another choice is logged by its
    // enum value: keepContents given to a tag deletion shows as 3.
    if (choice != Choice::cancel)
        qCWarning(actionsLog, "The answer %d does not belong to this confirmation", int(choice));
    // No command has run on this path, so nothing else would take the dialog down.
    actions_.editorNavigation().presentation().setPendingDialog(std::nullopt);
}

// A single button, or none, never stacks, however narrow the dialog.
bool WorkspaceDialogs::stacksButtons(const QVariantList& widths, double spacing, double available) {
    if (widths.size() < 2)
        return false;
    // Gaps lie between buttons, so there is one fewer than there are buttons: widths 120, 140 and
    // 80 with spacing 8 give 16 + 340 = 356. A negative width counts as zero and cannot shorten
    // the row.
    double row = spacing * double(widths.size() - 1);
    for (const QVariant& width : widths)
        row += std::max(0.0, width.toDouble());
    // The half unit of slack keeps small fractional differences in measured widths from stacking a
    // row that fits: a row of 356 stays side by side in 355.5 and stacks in 355.
    return row > available + 0.5;
}

} // namespace vorlenk

#include "moc_WorkspaceDialogs.cpp"
