/*
 * Keeps full copies of tasks in a list held by the window and hands out text carrying a nonce that
 * leads back to them. Pasting reads the nonce from the text, finds the matching copy and creates
 * new tasks from it. Cutting is a copy followed by a move to the Trash, and it takes the copy back
 * if that move fails. The list runs from oldest to newest and holds a nonce at most once.
 */
#include "VorlenkUI/Commands/Actions/Tasks/ClipboardCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QRandomGenerator>

namespace vorlenk {

namespace {

// The 65th copy pushes out the oldest; text from a dropped copy is then no longer recognised by
// pasteCopy.
constexpr size_t keptCopies = 64;

} // namespace

// Drawn at the first call and reused from then on, so the nonces copyTasks makes in this window
// are built with the same salt.
quint64 ClipboardCommands::clipboardSalt() {
    if (!clipboardSalt_)
        clipboardSalt_ = QRandomGenerator::system()->generate64();
    return *clipboardSalt_;
}

std::optional<QString> ClipboardCommands::copyTasks(const std::vector<TaskItem>& tasks,
                                                    TaskClipboard::Copy::Mode mode) {
    std::vector<TaskClipboard::Item> items;
    std::vector<ID<TaskItem>> ids;
    for (const TaskItem& task : tasks) {
        if (task.isTrashed)
            continue;
        items.push_back(TaskClipboard::Item::of(task));
        ids.push_back(task.id);
    }
    if (items.empty())
        return std::nullopt;
    const QString nonce = TaskClipboard::nonce(ids, clipboardSalt());
    // Removing an entry with the same nonce before appending makes a repeated copy the newest: N1,
    // N2 followed by N1 again becomes N2, N1. The newer mode also replaces the older one, so a cut
    // can take the place of a copy.
    std::erase_if(taskClipboards_, [&](const TaskClipboard::Copy& copy) { return copy.nonce == nonce; });
    taskClipboards_.push_back(TaskClipboard::Copy{nonce, mode, items});
    if (taskClipboards_.size() > keptCopies)
        taskClipboards_.erase(taskClipboards_.begin(),
                              taskClipboards_.begin() + qsizetype(taskClipboards_.size() - keptCopies));
    return TaskClipboard::text(items, nonce);
}

std::optional<QString> ClipboardCommands::copyTasks() {
    return copyTasks(context_.targetTasks(), TaskClipboard::Copy::Mode::copy);
}

std::optional<QString> ClipboardCommands::cutTasks() {
    // Read once, so that the copy and the move to the Trash start from the same list.
    const std::vector<TaskItem> targets = context_.targetTasks();
    const std::optional<QString> text = copyTasks(targets, TaskClipboard::Copy::Mode::cut);
    if (!text)
        return std::nullopt;
    const std::vector<ID<TaskItem>> ids = SelectionCommands::idsOf(targets);
    // Worked out while the tasks are still in place, since their position tells which neighbour
    // comes next.
    const std::optional<ID<TaskItem>> next = selection_.selectionAfterRemoving(ids);
    const QString name = ActionName::cutTasks(qint64(ids.size()));
    const quint64 before = context_.newestUndoStep();
    if (context_.perform(Mutation::TrashTasks{ids, TrashScope::thisTask, true, std::nullopt}, name) ==
        PerformOutcome::failed) {
        // The tasks were not trashed, so the entry just recorded is withdrawn, found again through
        // the nonce in its own text.
        const std::optional<QString> nonce = TaskClipboard::nonce(*text);
        std::erase_if(taskClipboards_, [&](const TaskClipboard::Copy& copy) { return copy.nonce == nonce; });
        return std::nullopt;
    }
    if (context_.usesTouchSurfaces())
        context_.showUndoToast(name, before);
    selection_.deselectRemoved(ids, next);
    return text;
}

// No value means the text does not belong to a copy held here. An empty list means it does, but
// the first task could not be created.
std::optional<std::vector<ID<TaskItem>>> ClipboardCommands::pasteCopy(const QString& text,
                                                                      const PasteDestination& destination) {
    const std::optional<QString> nonce = TaskClipboard::nonce(text);
    if (!nonce)
        return std::nullopt;
    const auto found = std::find_if(taskClipboards_.rbegin(), taskClipboards_.rend(),
                                    [&](const TaskClipboard::Copy& copy) { return copy.nonce == *nonce; });
    if (found == taskClipboards_.rend())
        return std::nullopt;
    // Taken by value, so it does not depend on the list entry, which is erased further down after
    // a completed cut.
    const TaskClipboard::Copy copy = *found;
    // The first task goes to the end of the destination's siblings; the slot is then renewed after
    // each creation.
    RankSlot<ID<TaskItem>> slot =
        RankResolver::rootSlot(RankPosition<ID<TaskItem>>::end(), destination.siblings, QSet<ID<TaskItem>>{});
    const std::optional<SidebarItem> item = context_.navigationSelection().currentItem();
    // Points into item, which therefore has to stay alive through the loop below.
    const ID<Tag>* pageTag = item ? item->get<ID<Tag>>() : nullptr;
    const QString name = uiText("action.pasteTasks", "Paste Tasks");
    std::vector<ID<TaskItem>> created;
    context_.inUndoGroup(name, [&] {
        for (const TaskClipboard::Item& pasted : copy.items) {
            TaskItem task = TaskItem::makeNew(pasted.title, destination.status, destination.projectId,
                                              destination.areaId, {}, std::nullopt, context_.now());
            task.notes = pasted.notes;
            // Tags the store no longer has are dropped, and the page's own tag is added if
            // missing. Copied tags a and b, with b deleted, pasted on the page of tag c give a and
            // c.
            for (const ID<Tag>& tag : pasted.tagIds)
                if (context_.store().tag(tag))
                    task.tagIds.push_back(tag);
            if (pageTag && std::find(task.tagIds.begin(), task.tagIds.end(), *pageTag) == task.tagIds.end())
                task.tagIds.push_back(*pageTag);
            task.isFlagged = pasted.isFlagged;
            task.startDate = pasted.startDate;
            task.dueDate = pasted.dueDate;
            // A failure ends the paste, but the tasks created so far are still returned and the
            // last of them is selected. The counts then differ, so a cut keeps its entry.
            if (context_.perform(Mutation::CreateTask{task, slot}, name) == PerformOutcome::failed)
                return;
            created.push_back(task.id);
            // The next task is placed relative to the one just created, which keeps the copied
            // order.
            slot = RankSlot<ID<TaskItem>>::root(task.id, std::nullopt);
        }
    });
    // A cut pastes as whole tasks once; after that its text is plain titles.
    if (copy.mode == TaskClipboard::Copy::Mode::cut && created.size() == copy.items.size())
        std::erase_if(taskClipboards_,
                      [&](const TaskClipboard::Copy& entry) { return entry.nonce == *nonce; });
    if (!created.empty())
        context_.navigationSelection().setSelectedTaskIds({created.back()});
    return created;
}

} // namespace vorlenk
