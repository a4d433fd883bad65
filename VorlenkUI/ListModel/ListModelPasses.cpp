#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/GhostParentSlot.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace vorlenk {
namespace {

bool hasOwnListPlacement(const TaskItem& task) {
    return task.isInInbox || task.isInToday || task.isAnytime || task.isInSomedayMaybe || task.isWaitingFor ||
           task.isDelegated || task.startDate.has_value();
}

const TaskItem* topLevelTask(const ListRow& row) {
    const auto* task = row.get<ListRow::Task>();
    return task && !task->task().parentId ? &task->task() : nullptr;
}

// Sections without a status group share one key.
int groupKey(const std::optional<StatusGroupID>& group) {
    return group ? int(*group) + 1 : 0;
}

} // namespace

void ListModel::insertFilteredSubtasks(const WorkspaceStore& store) {
    for (Section& section : sections) {
        QSet<ID<TaskItem>> present;
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem())
                present.insert(task->id);
        std::vector<ListRow> rows;
        rows.reserve(section.rows.size());
        for (const ListRow& row : section.rows) {
            rows.push_back(row);
            const TaskItem* parent = topLevelTask(row);
            if (!parent)
                continue;
            const TaskRows subtasks = store.subtaskRows(parent->id);
            for (const TaskRows::Row& subtask : subtasks.rows())
                if (!present.contains(subtask->id) && (!section.viewList || !hasOwnListPlacement(*subtask)))
                    rows.push_back(ListRow::task(SharedTask(subtask)));
        }
        if (rows.size() > section.rows.size())
            section.rows = std::move(rows);
    }
}

void ListModel::insertGhostParents(const WorkspaceStore& store) {
    // Only the parents of subtask rows are ever looked up, so only their ids are gathered: most rows of
    // a big page are not one of them.
    QSet<ID<TaskItem>> wantedParents;
    for (const Section& section : sections)
        for (const ListRow& row : section.rows)
            if (const auto* task = row.get<ListRow::Task>(); task && task->task().parentId)
                wantedParents.insert(*task->task().parentId);
    if (wantedParents.isEmpty()) {
        markContextParents();
        return;
    }

    QHash<int, QSet<ID<TaskItem>>> topLevelByGroup;
    for (const Section& section : sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = topLevelTask(row); task && wantedParents.contains(task->id))
                topLevelByGroup[groupKey(section.statusGroup)].insert(task->id);

    for (Section& section : sections) {
        const bool hasParented = std::ranges::any_of(section.rows, [](const ListRow& row) {
            const auto* task = row.get<ListRow::Task>();
            return task && task->task().parentId;
        });
        if (!hasParented)
            continue;
        const QSet<ID<TaskItem>> present = topLevelByGroup.value(groupKey(section.statusGroup));
        // What becomes of each row is settled first, so that the rows are moved only when some change:
        // a row stays, goes (its parent has its own row), or starts a ghost parent gathering the
        // subtasks of that parent.
        constexpr qsizetype kept = -1;
        constexpr qsizetype gathered = -2;
        std::vector<qsizetype> fate(section.rows.size(), kept);
        std::vector<GhostParentSlot> ghosts;
        QHash<ID<TaskItem>, qsizetype> slotOfParent;
        for (size_t index = 0; index < section.rows.size(); ++index) {
            const auto* task = section.rows[index].get<ListRow::Task>();
            if (!task || !task->task().parentId)
                continue;
            const ID<TaskItem>& parentId = *task->task().parentId;
            if (present.contains(parentId)) {
                fate[index] = gathered;
                continue;
            }
            if (const auto slot = slotOfParent.constFind(parentId); slot != slotOfParent.cend()) {
                ghosts[size_t(*slot)].children.push_back(index);
                fate[index] = gathered;
                continue;
            }
            TaskRows::Row parent = store.taskRow(parentId);
            if (!parent)
                continue;
            fate[index] = qsizetype(ghosts.size());
            slotOfParent.insert(parentId, qsizetype(ghosts.size()));
            ghosts.push_back({SharedTask(std::move(parent)), {index}});
        }
        if (std::ranges::all_of(fate, [](qsizetype entry) { return entry == kept; }))
            continue;
        std::vector<ListRow> rows;
        rows.reserve(section.rows.size() + ghosts.size());
        for (size_t index = 0; index < section.rows.size(); ++index) {
            if (fate[index] == kept)
                rows.push_back(std::move(section.rows[index]));
            else if (fate[index] != gathered)
                ghosts[size_t(fate[index])].appendRows(section.rows, rows);
        }
        section.rows = std::move(rows);
    }
    markContextParents();
}

void ListModel::markContextParents() {
    // Only ghost parents can change, so only rows naming one of them are remembered.
    QSet<ID<TaskItem>> ghosts;
    for (const Section& section : sections)
        for (const ListRow& row : section.rows)
            if (const auto* ghost = row.get<ListRow::GhostParent>())
                ghosts.insert(ghost->task().id);
    if (ghosts.isEmpty())
        return;
    QSet<ID<TaskItem>> shown;
    for (const Section& section : sections)
        for (const ListRow& row : section.rows) {
            const TaskItem* task = nullptr;
            if (const auto* taskRow = row.get<ListRow::Task>())
                task = &taskRow->task();
            else if (const auto* header = row.get<ListRow::Header>())
                task = &header->task();
            if (task && ghosts.contains(task->id))
                shown.insert(task->id);
        }
    for (Section& section : sections)
        for (ListRow& row : section.rows) {
            auto* ghost = std::get_if<ListRow::GhostParent>(&row.value);
            if (!ghost)
                continue;
            if (shown.contains(ghost->task().id)) {
                SharedTask task = std::move(ghost->shared);
                row = ListRow::contextParent(std::move(task), section.id);
            } else {
                shown.insert(ghost->task().id);
            }
        }
}

void ListModel::expandSubtasks(const QSet<ID<TaskItem>>& collapsedTasks, const WorkspaceStore& store) {
    const DayDate& today = store.today();
    const auto& children = store.indexes().childrenByParent;
    for (Section& section : sections) {
        // Most sections have nothing to open or fold; they are not rebuilt.
        const bool mayChange = std::ranges::any_of(section.rows, [&](const ListRow& row) {
            if (const auto* task = row.get<ListRow::Task>())
                return !collapsedTasks.contains(task->task().id) && children.contains(task->task().id);
            const auto* ghost = row.get<ListRow::GhostParent>();
            return ghost && collapsedTasks.contains(ghost->task().id);
        });
        if (!mayChange)
            continue;
        // The rows are rebuilt whole, so they are moved over rather than copied.
        std::vector<ListRow> rows;
        rows.reserve(section.rows.size());
        std::optional<ID<TaskItem>> foldedParent;
        for (ListRow& row : section.rows) {
            if (const auto* subtask = row.get<ListRow::Subtask>();
                subtask && foldedParent && subtask->task().parentId == foldedParent)
                continue;
            const auto* ghost = row.get<ListRow::GhostParent>();
            foldedParent = ghost && collapsedTasks.contains(ghost->task().id)
                               ? std::optional<ID<TaskItem>>(ghost->task().id)
                               : std::nullopt;
            // The parent's task is shared, so it stays where it is when the row moves.
            const TaskItem* parent = nullptr;
            TaskRows opened;
            if (const auto* task = row.get<ListRow::Task>();
                task && !collapsedTasks.contains(task->task().id)) {
                parent = &task->task();
                opened = store.subtaskRows(parent->id);
            }
            rows.push_back(std::move(row));
            for (const TaskRows::Row& subtask : opened.rows())
                if (!section.statusGroup ||
                    StatusGroups::classify(*subtask, parent, today) == *section.statusGroup)
                    rows.push_back(ListRow::subtask(SharedTask(subtask)));
        }
        section.rows = std::move(rows);
    }
}

void ListModel::pruneAndCountMatches() {
    std::vector<Section> kept;
    kept.reserve(sections.size());
    std::optional<size_t> pendingArea;
    bool areaHasContent = false;
    const auto settle = [&] {
        if (pendingArea && !areaHasContent)
            kept.erase(kept.begin() + qsizetype(*pendingArea));
        pendingArea.reset();
        areaHasContent = false;
    };
    for (Section& section : sections) {
        const auto& kind = section.kind;
        if (kind.is<SectionKind::ProjectGroup>()) {
            if (section.rows.empty())
                continue;
            section.matchingCount = std::ranges::count_if(section.rows, [](const ListRow& row) {
                return row.is<ListRow::Task>() || row.is<ListRow::GhostParent>();
            });
            areaHasContent = true;
            kept.push_back(std::move(section));
        } else if (kind.is<SectionKind::AreaGroup>()) {
            settle();
            pendingArea = kept.size();
            areaHasContent = !section.rows.empty();
            kept.push_back(std::move(section));
        } else if (kind.is<SectionKind::DateGroup>() || kind.is<SectionKind::TodayDue>() ||
                   kind.is<SectionKind::Overdue>()) {
            settle();
            if (!section.rows.empty())
                kept.push_back(std::move(section));
        } else {
            settle();
            kept.push_back(std::move(section));
        }
    }
    settle();
    sections = std::move(kept);
}

void ListModel::appendLoggedSection(const std::vector<TaskItem>& tasks, const ID<Project>& projectId,
                                    bool isShown) {
    if (tasks.empty())
        return;
    Section section{QStringLiteral("logged"), SectionKind::loggedTasks(projectId),
                    ContainerKey::project(projectId)};
    section.rows.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        section.rows.push_back(ListRow::logged(task));
    section.isCollapsed = !isShown;
    section.acceptsGroupDrops = false;
    sections.push_back(std::move(section));
}

} // namespace vorlenk
