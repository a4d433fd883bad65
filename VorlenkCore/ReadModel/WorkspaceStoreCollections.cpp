// Collection queries of the workspace store.
#include "VorlenkCore/Lists/Filters/CollectionEvaluator.h"
#include "VorlenkCore/Lists/Grouping/SnapshotDisplayRows.h"
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QHash>
#include <optional>

namespace vorlenk {

namespace {

std::vector<Project> untrashed(const std::vector<Project>& projects) {
    std::vector<Project> result;
    for (const Project& project : projects) {
        if (!project.isTrashed)
            result.push_back(project);
    }
    return result;
}

// The live and logged tasks the collection's rules pick, in snapshot order, as rows of the indexes' snapshot:
// the live ones as live rows, the logged ones as their own. None for no collection or one without rules.
TaskRows collectionRows(const TaskCollection* collection,
                        const std::shared_ptr<const WorkspaceIndexes>& indexes, const QDateTime& now,
                        const Calendar& calendar) {
    if (!collection)
        return {};
    const FilterRuleSet read = ruleSet(*collection);
    const std::vector<FilterRule>* rules = read.rules();
    if (!rules || rules->empty())
        return {};
    QSet<ID<TaskItem>> attached;
    for (auto it = indexes->attachmentsByTask.cbegin(); it != indexes->attachmentsByTask.cend(); ++it)
        attached.insert(it.key());
    const WorkspaceSnapshot& snapshot = *indexes->snapshot;
    std::vector<TaskRows::Row> result;
    for (const TaskRows* candidates : {&snapshot.tasks, &snapshot.loggedTasks}) {
        const bool live = candidates == &snapshot.tasks;
        const std::vector<TaskRows::Row>& rows = candidates->rows();
        // Every candidate is read and few are kept, so reading waits on memory: the tasks a few steps on
        // are asked for first.
        constexpr size_t ahead = 8;
        for (size_t at = 0; at < rows.size(); ++at) {
            if (at + ahead < rows.size())
                __builtin_prefetch(&rows[at + ahead]->type);
            const TaskRows::Row& task = rows[at];
            if (task->type == TaskType::header ||
                !CollectionEvaluator::matches(*task, *rules, collection->matchLogic, now, calendar, attached))
                continue;
            if (live)
                result.emplace_back(indexes, task.get());
            else
                result.push_back(task);
        }
    }
    return TaskRows(std::move(result));
}

// The parents of a collection's members among the rows of the indexes' snapshot, found by the address of the
// member's row where it is live, so a big page hashes the ids of few of them.
class MemberParents {
public:
    MemberParents(const WorkspaceStore& store, const TaskRows& members) : store_(store), members_(members) {}

    // As WorkspaceIndexes::parent, and whether it is live.
    SnapshotDisplayRows::Parent parent(const TaskRows::Row& row) const {
        if (!row->parentId)
            return {};
        const WorkspaceIndexes& indexes = store_.indexes();
        if (const TaskItem* live =
                store_.isLiveRow(row) ? indexes.liveParentOf(row.get()) : indexes.task(*row->parentId))
            return {live, true};
        return {indexes.hiddenParentsById.value(*row->parentId), false};
    }
    // The parent also when it is only known as a member: a logged member that is no live task's parent is
    // in no index, and only members can be listed.
    SnapshotDisplayRows::Parent listableParent(const TaskRows::Row& row) const {
        const SnapshotDisplayRows::Parent found = parent(row);
        if (found.address || !row->parentId)
            return found;
        if (!loggedMembers_) {
            loggedMembers_.emplace();
            for (const TaskRows::Row& member : members_.rows())
                if (!store_.isLiveRow(member))
                    loggedMembers_->insert(member->id, member.get());
        }
        return {loggedMembers_->value(*row->parentId), false};
    }
    SnapshotDisplayRows::FindParent finder() const {
        return [this](const TaskRows::Row& row) { return listableParent(row); };
    }
    SnapshotDisplayRows::LiveRow liveRows() const {
        return [this](const TaskItem* task) { return store_.liveRow(task); };
    }

private:
    const WorkspaceStore& store_;
    const TaskRows& members_;
    mutable std::optional<QHash<ID<TaskItem>, const TaskItem*>> loggedMembers_;
};

} // namespace

std::optional<TaskCollection> WorkspaceStore::collection(const ID<TaskCollection>& id) const {
    const TaskCollection* found = indexes_->collectionsById.value(id);
    return found ? std::optional(*found) : std::nullopt;
}

std::vector<TaskItem> WorkspaceStore::tasksInCollection(const ID<TaskCollection>& id) const {
    return collectionRows(indexes_->collectionsById.value(id), indexes_, clock_->now(), calendar_).toVector();
}

std::vector<GroupedDisplayRows> WorkspaceStore::groupedTasksInCollection(const ID<TaskCollection>& id,
                                                                         const ListFilters& filters) const {
    return GroupedDisplayRows::plain(groupedRowsInCollection(id, filters));
}

std::vector<WorkspaceStore::StatusGroupSections>
WorkspaceStore::statusGroupedTasksInCollection(const ID<TaskCollection>& id,
                                               const ListFilters& filters) const {
    std::vector<StatusGroupSections> result;
    for (const StatusGroupSharedSections& group : statusGroupedRowsInCollection(id, filters))
        result.push_back({group.group, GroupedDisplayRows::plain(group.sections)});
    return result;
}

std::vector<GroupedSharedRows> WorkspaceStore::groupedRowsInCollection(const ID<TaskCollection>& id,
                                                                       const ListFilters& filters) const {
    // The members stay the snapshot's rows, into the display rows too.
    const TaskRows picked =
        collectionRows(indexes_->collectionsById.value(id), indexes_, clock_->now(), calendar_);
    std::vector<TaskRows::Row> members;
    members.reserve(picked.size());
    const ProjectAreas projectAreas(snapshot_->projects);
    for (const TaskRows::Row& task : picked.rows())
        if (!filters.isActive() || filters.matches(*task, today_, projectAreas))
            members.push_back(task);
    const GroupedTasks grouped =
        GroupedTasks::make(TaskRows(std::move(members)), untrashed(snapshot_->projects), areas());
    const MemberParents parents(*this, picked);
    return SnapshotDisplayRows::sections(grouped, parents.finder(), parents.liveRows());
}

std::vector<WorkspaceStore::StatusGroupSharedSections>
WorkspaceStore::statusGroupedRowsInCollection(const ID<TaskCollection>& id,
                                              const ListFilters& filters) const {
    // Partitioned as the snapshot's rows, each task read once and never copied; headers take no part,
    // as in every status grouping.
    const TaskRows picked =
        collectionRows(indexes_->collectionsById.value(id), indexes_, clock_->now(), calendar_);
    const ProjectAreas projectAreas(snapshot_->projects);
    const MemberParents parents(*this, picked);
    std::map<StatusGroupID, TaskRows> parts;
    for (const TaskRows::Row& task : picked.rows())
        if (task->type != TaskType::header &&
            (!filters.isActive() || filters.matches(*task, today_, projectAreas)))
            parts[StatusGroups::classify(*task, parents.parent(task).address, today_)].push_back(task);
    std::vector<StatusGroupSharedSections> result;
    for (const StatusGroupDescriptor& descriptor : StatusGroups::all()) {
        const auto part = parts.find(descriptor.id);
        if (part == parts.end() || part->second.empty())
            continue;
        if (descriptor.id == StatusGroupID::active) {
            result.push_back({descriptor.id, SnapshotDisplayRows::sections(
                                                 GroupedTasks::make(std::move(part->second),
                                                                    untrashed(snapshot_->projects), areas()),
                                                 parents.finder(), parents.liveRows())});
        } else {
            result.push_back({descriptor.id,
                              {GroupedSharedRows{GroupedSharedRows::Loose{},
                                                 SnapshotDisplayRows::rows(part->second, parents.finder(),
                                                                           parents.liveRows())}}});
        }
    }
    return result;
}

} // namespace vorlenk
