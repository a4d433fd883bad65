#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"

#include <QHash>

namespace vorlenk {

namespace {

// The list a follow-up is announced in; Upcoming is never named.
GtdList announcedList(const TaskItem& task) {
    if (task.isWaitingFor)
        return GtdList::waitingFor;
    if (task.isDelegated)
        return GtdList::delegated;
    if (task.isInSomedayMaybe)
        return GtdList::someday;
    if (task.isInToday)
        return GtdList::today;
    if (task.isInInbox)
        return GtdList::inbox;
    return GtdList::anytime;
}

} // namespace

void WorkspaceActions::setTaskOptions(const ID<TaskItem>& id, const TaskOptions& options) {
    if (!store_.task(id))
        return;
    perform(Mutation::SetOptions{id, options}, uiText("taskOptions.title", "Options"));
}

std::optional<QString> WorkspaceActions::createdFollowUpsText(const std::vector<TaskItem>& created) {
    if (created.empty())
        return std::nullopt;
    if (created.size() > 1)
        return ActionName::counted("taskOptions.followUpsCreated", "Created %lld follow-up tasks",
                                   qint64(created.size()));
    const TaskItem& task = created.front();
    // Both values go in one pass, so a title holding "%@" stays as typed.
    const QString format = uiText("taskOptions.followUpCreated", "Created \u201c%@\u201d in %@");
    const qsizetype first = format.indexOf(QStringLiteral("%@"));
    const qsizetype second = format.indexOf(QStringLiteral("%@"), first + 2);
    if (first < 0 || second < 0)
        return format;
    return format.left(first) + task.title + format.mid(first + 2, second - first - 2) +
           GtdListAppearance::title(announcedList(task)) + format.mid(second + 2);
}

void WorkspaceActions::reconcileFollowUps(const ChangeSet& changes,
                                          const std::vector<ID<TaskItem>>& reopened) {
    // Runs right after the completion change was applied, which is the newest step: the notice goes
    // when that change is undone.
    const auto announce = [this](const QString& text) { showStatus(text, 0); };
    QHash<ID<TaskItem>, std::optional<TaskItem>> before;
    for (const TaskSnapshot& snapshot : changes.before)
        if (!before.contains(snapshot.id))
            before.insert(snapshot.id,
                          snapshot.row ? std::optional<TaskItem>(snapshot.row->model) : std::nullopt);

    std::vector<TaskItem> created;
    QSet<ID<TaskItem>> trashed;
    for (const TaskSnapshot& snapshot : changes.after) {
        if (!snapshot.row)
            continue;
        const TaskItem& task = snapshot.row->model;
        if (!TaskOptions::of(task).origin())
            continue;
        const auto previous = before.constFind(task.id);
        if (previous == before.constEnd())
            continue;
        if (!previous->has_value())
            created.push_back(task);
        else if (task.isTrashed && !(*previous)->isTrashed)
            trashed.insert(task.id);
    }
    if (const std::optional<QString> text = createdFollowUpsText(created)) {
        announce(*text);
        return;
    }
    if (reopened.empty())
        return;
    if (!trashed.isEmpty()) {
        announce(trashed.size() == 1
                     ? uiText("taskOptions.followUpRemoved", "Follow-up task moved to Trash")
                     : ActionName::counted("taskOptions.followUpRemovedMany",
                                           "%lld follow-up tasks moved to Trash", trashed.size()));
        return;
    }
    const QSet<ID<TaskItem>> reopenedIds(reopened.begin(), reopened.end());
    qint64 kept = 0;
    for (const TaskItem& task : store_.snapshot().tasks) {
        if (task.isTrashed || task.isCompleted)
            continue;
        const std::optional<TaskOptions::Origin> origin = TaskOptions::of(task).origin();
        if (origin && reopenedIds.contains(origin->taskId))
            ++kept;
    }
    if (kept == 0)
        return;
    announce(kept == 1 ? uiText("taskOptions.followUpKept", "Edited follow-up task kept")
                       : ActionName::counted("taskOptions.followUpKeptMany",
                                             "%lld edited follow-up tasks kept", kept));
}

} // namespace vorlenk
