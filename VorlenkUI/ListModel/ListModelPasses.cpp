#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/AbsentParentSlot.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/ListModel/RowAddressSet.h"
#include "VorlenkUI/ListModel/SnapshotContextParents.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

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

// Whether every row with a task holds a live row the store handed out. Then a task is known by the address
// of its row: the snapshot holds each id once, so two rows of one task share the address, and a big page
// is walked without hashing a single id.
bool holdsLiveRowsOnly(const std::vector<ListModel::Section>& sections, const WorkspaceStore& store) {
    return std::ranges::all_of(sections, [&](const ListModel::Section& section) {
        return std::ranges::all_of(section.rows, [&](const ListRow& row) {
            // The other rows are never matched by their task.
            const SharedTask* shared = row.sharedTask();
            return !shared || store.isLiveRow(shared->row());
        });
    });
}

// A task known by its id: any row of it, copies included.
struct IdKey {
    using Key = ID<TaskItem>;
    static Key key(const TaskItem& task) { return task.id; }
};

// A task known by the address of its live row.
struct RowKey {
    using Key = const TaskItem*;
    static Key key(const TaskItem& task) { return &task; }
};

struct ById : IdKey {
    const WorkspaceStore& store;

    static constexpr bool findsParentsByAddress = false;

    // The key of a subtask's parent, which may have no live task.
    static std::optional<Key> parentKey(const TaskItem& task) { return task.parentId; }
    TaskRows::Row row(const Key& parent) const { return store.taskRow(parent); }
    // The subtasks, found first and made into rows after.
    using Children = TaskRows;
    Children findChildren(const TaskItem& task) const { return store.subtaskRows(task.id); }
    static bool isEmpty(const Children& found) { return found.empty(); }
    static void prefetch(const Children&, size_t) {}
    TaskRows rows(Children found) const { return found; }
};

// Only for pages holding live rows alone.
struct ByRow : RowKey {
    const WorkspaceStore& store;

    // A row's live parent is found by its address alone, without reading its task.
    static constexpr bool findsParentsByAddress = true;

    const TaskItem* liveParent(const TaskItem& task) const { return store.indexes().liveParentOf(&task); }
    TaskRows::Row row(Key parent) const { return parent ? store.liveRow(parent) : nullptr; }
    // The group found by address is read only when made into rows: reading it waits on memory, so the
    // groups a few steps on are asked for first, the group at `depth` 1 and its rows at 0.
    using Children = const std::vector<const TaskItem*>*;
    Children findChildren(const TaskItem& task) const { return store.indexes().childrenOf(&task); }
    static bool isEmpty(Children found) { return !found; }
    static void prefetch(Children found, size_t depth) {
        if (depth > 0)
            __builtin_prefetch(found);
        else
            __builtin_prefetch(found->data());
    }
    TaskRows rows(Children found) const {
        std::vector<TaskRows::Row> rows;
        rows.reserve(found->size());
        for (const TaskItem* child : *found)
            rows.push_back(store.liveRow(child));
        return TaskRows(std::move(rows));
    }
};

template <class Keys> void markContextParentsBy(std::vector<ListModel::Section>& sections) {
    using Key = typename Keys::Key;
    // Only absent parents can change, so only rows naming one of them are remembered. Every row of the page
    // is asked about, and few are absent parents: their set answers most of them without a probe.
    KeySet<Key> absentParents;
    for (const ListModel::Section& section : sections)
        for (const ListRow& row : section.rows)
            if (const auto* absent = row.get<ListRow::AbsentParent>())
                absentParents.insert(Keys::key(absent->task()));
    if (absentParents.isEmpty())
        return;
    KeySet<Key> shown;
    for (const ListModel::Section& section : sections)
        for (const ListRow& row : section.rows) {
            const TaskItem* task = nullptr;
            if (const auto* taskRow = row.get<ListRow::Task>())
                task = &taskRow->task();
            else if (const auto* header = row.get<ListRow::Header>())
                task = &header->task();
            if (task && absentParents.contains(Keys::key(*task)))
                shown.insert(Keys::key(*task));
        }
    for (ListModel::Section& section : sections)
        for (ListRow& row : section.rows) {
            auto* absent = std::get_if<ListRow::AbsentParent>(&row.value);
            if (!absent)
                continue;
            const Key key = Keys::key(absent->task());
            if (shown.contains(key)) {
                SharedTask task = std::move(absent->shared);
                row = ListRow::contextParent(std::move(task), section.id);
            } else {
                shown.insert(key);
            }
        }
}

template <class Keys>
void insertAbsentParentsBy(std::vector<ListModel::Section>& sections, const Keys& keys) {
    using Key = typename Keys::Key;
    // The task rows with a parent, by section, with their parent's key. Only the parents of these rows are
    // ever looked up, and only these rows are looked into again, so each row's task is read once here: on a
    // big page reading the tasks, not the rows, is what costs. Found by address, only the rows whose parent
    // is live are listed: the others would stay as they are, and are told from top-level rows below.
    struct Parented {
        size_t index;
        std::optional<Key> parent;
    };
    std::vector<std::vector<Parented>> parented(sections.size());
    KeySet<Key> wantedParents;
    for (size_t at = 0; at < sections.size(); ++at) {
        const std::vector<ListRow>& rows = sections[at].rows;
        if constexpr (Keys::findsParentsByAddress) {
            for (size_t index = 0; index < rows.size(); ++index) {
                if (const auto* task = rows[index].get<ListRow::Task>()) {
                    if (const TaskItem* parent = keys.liveParent(task->task())) {
                        parented[at].push_back(Parented{index, parent});
                        wantedParents.insert(parent);
                    }
                }
            }
        } else {
            // Reading each task waits on memory: the tasks a few rows on are asked for first.
            constexpr size_t ahead = 8;
            for (size_t index = 0; index < rows.size(); ++index) {
                if (index + ahead < rows.size())
                    if (const auto* next = rows[index + ahead].get<ListRow::Task>())
                        __builtin_prefetch(&next->task().parentId);
                if (const auto* task = rows[index].get<ListRow::Task>(); task && task->task().parentId) {
                    const Parented& row =
                        parented[at].emplace_back(Parented{index, keys.parentKey(task->task())});
                    if (row.parent)
                        wantedParents.insert(*row.parent);
                }
            }
        }
    }
    if (wantedParents.isEmpty()) {
        markContextParentsBy<Keys>(sections);
        return;
    }

    // The other task rows are the top-level ones: among those that are wanted parents, a subtask whose
    // parent is not live is told apart by its task, read once all of them are found.
    std::vector<std::pair<int, const TaskItem*>> wantedRows;
    for (size_t at = 0; at < sections.size(); ++at) {
        const std::vector<ListRow>& rows = sections[at].rows;
        auto nextParented = parented[at].cbegin();
        for (size_t index = 0; index < rows.size(); ++index) {
            if (nextParented != parented[at].cend() && nextParented->index == index) {
                ++nextParented;
                continue;
            }
            const auto* task = rows[index].get<ListRow::Task>();
            if (task && wantedParents.contains(Keys::key(task->task())))
                wantedRows.emplace_back(groupKey(sections[at].statusGroup), &task->task());
        }
    }
    QHash<int, QSet<Key>> topLevelByGroup;
    constexpr size_t ahead = 8;
    for (size_t at = 0; at < wantedRows.size(); ++at) {
        if (at + ahead < wantedRows.size())
            __builtin_prefetch(&wantedRows[at + ahead].second->parentId);
        const auto& [group, task] = wantedRows[at];
        if (!task->parentId)
            topLevelByGroup[group].insert(Keys::key(*task));
    }

    for (size_t at = 0; at < sections.size(); ++at) {
        if (parented[at].empty())
            continue;
        ListModel::Section& section = sections[at];
        const QSet<Key> present = topLevelByGroup.value(groupKey(section.statusGroup));
        // What becomes of each row is settled first, so that the rows are moved only when some change:
        // a row stays, goes (its parent has its own row), or starts a absent parent gathering the
        // subtasks of that parent.
        constexpr qsizetype kept = -1;
        constexpr qsizetype gathered = -2;
        std::vector<qsizetype> fate(section.rows.size(), kept);
        std::vector<AbsentParentSlot> absentParents;
        QHash<Key, qsizetype> slotOfParent;
        bool changes = false;
        for (const Parented& row : parented[at]) {
            if (!row.parent)
                continue;
            if (present.contains(*row.parent)) {
                fate[row.index] = gathered;
                changes = true;
                continue;
            }
            if (const auto slot = slotOfParent.constFind(*row.parent); slot != slotOfParent.cend()) {
                absentParents[size_t(*slot)].children.push_back(row.index);
                fate[row.index] = gathered;
                continue;
            }
            TaskRows::Row parent = keys.row(*row.parent);
            if (!parent)
                continue;
            fate[row.index] = qsizetype(absentParents.size());
            slotOfParent.insert(*row.parent, qsizetype(absentParents.size()));
            absentParents.push_back({SharedTask(std::move(parent)), {row.index}});
            changes = true;
        }
        if (!changes)
            continue;
        // Room for exactly the rows that stay: the model keeps this vector as long as the page, and the
        // rows gathered under a parent with its own row go.
        size_t count = 0;
        for (const qsizetype rowFate : fate)
            if (rowFate == kept)
                ++count;
            else if (rowFate != gathered)
                count += 1 + absentParents[size_t(rowFate)].children.size();
        std::vector<ListRow> rows;
        rows.reserve(count);
        for (size_t index = 0; index < section.rows.size(); ++index) {
            if (fate[index] == kept)
                rows.push_back(std::move(section.rows[index]));
            else if (fate[index] != gathered)
                absentParents[size_t(fate[index])].appendRows(section.rows, rows);
        }
        section.rows = std::move(rows);
    }
    markContextParentsBy<Keys>(sections);
}

template <class Keys>
void expandSubtasksBy(std::vector<ListModel::Section>& sections, const QSet<ID<TaskItem>>& collapsedTasks,
                      const Keys& keys) {
    const DayDate& today = keys.store.today();
    const bool anyCollapsed = !collapsedTasks.isEmpty();
    const auto isCollapsed = [&](const TaskItem& task) {
        return anyCollapsed && collapsedTasks.contains(task.id);
    };
    for (ListModel::Section& section : sections) {
        // The subtasks of each unfolded task row are looked up once, in row order, and read once all are
        // found. Most sections have nothing to open or fold; they are not rebuilt.
        std::vector<std::pair<size_t, typename Keys::Children>> found;
        bool foldsAbsentParent = false;
        for (size_t index = 0; index < section.rows.size(); ++index) {
            const ListRow& row = section.rows[index];
            if (const auto* task = row.get<ListRow::Task>()) {
                if (isCollapsed(task->task()))
                    continue;
                if (typename Keys::Children children = keys.findChildren(task->task());
                    !Keys::isEmpty(children))
                    found.emplace_back(index, std::move(children));
            } else if (const auto* absent = row.get<ListRow::AbsentParent>();
                       absent && isCollapsed(absent->task())) {
                foldsAbsentParent = true;
            }
        }
        if (found.empty() && !foldsAbsentParent)
            continue;
        std::vector<std::pair<size_t, TaskRows>> opened;
        opened.reserve(found.size());
        constexpr size_t ahead = 8;
        for (size_t at = 0; at < found.size(); ++at) {
            if (at + 2 * ahead < found.size())
                Keys::prefetch(found[at + 2 * ahead].second, 1);
            if (at + ahead < found.size())
                Keys::prefetch(found[at + ahead].second, 0);
            if (TaskRows children = keys.rows(std::move(found[at].second)); !children.empty())
                opened.emplace_back(found[at].first, std::move(children));
        }
        if (opened.empty() && !foldsAbsentParent)
            continue;
        // The rows are rebuilt whole, so they are moved over rather than copied, once: room is made for
        // every subtask up front.
        size_t subtasks = 0;
        for (const auto& [index, children] : opened)
            subtasks += children.size();
        std::vector<ListRow> rows;
        rows.reserve(section.rows.size() + subtasks);
        std::optional<ID<TaskItem>> foldedParent;
        auto nextOpened = opened.cbegin();
        for (size_t index = 0; index < section.rows.size(); ++index) {
            ListRow& row = section.rows[index];
            if (const auto* subtask = row.get<ListRow::Subtask>();
                subtask && foldedParent && subtask->task().parentId == foldedParent)
                continue;
            const auto* absent = row.get<ListRow::AbsentParent>();
            foldedParent = absent && isCollapsed(absent->task())
                               ? std::optional<ID<TaskItem>>(absent->task().id)
                               : std::nullopt;
            // The parent's task is shared, so it stays where it is when the row moves.
            const TaskItem* parent = nullptr;
            const TaskRows* children = nullptr;
            if (nextOpened != opened.cend() && nextOpened->first == index) {
                parent = &std::get<ListRow::Task>(row.value).task();
                children = &nextOpened->second;
                ++nextOpened;
            }
            rows.push_back(std::move(row));
            if (!children)
                continue;
            for (const TaskRows::Row& subtask : children->rows())
                if (!section.statusGroup ||
                    StatusGroups::classify(*subtask, parent, today) == *section.statusGroup)
                    rows.push_back(ListRow::subtask(SharedTask(subtask)));
        }
        // The room was made before the status groups and folded parents left some subtasks out; the model
        // keeps these rows as long as the page, so the room they did not take is given back.
        if (rows.size() < rows.capacity())
            rows.shrink_to_fit();
        section.rows = std::move(rows);
    }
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

void ListModel::insertAbsentParents(const WorkspaceStore& store) {
    if (holdsLiveRowsOnly(sections, store))
        insertAbsentParentsBy(sections, ByRow{{}, store});
    else
        insertAbsentParentsBy(sections, ById{{}, store});
}

void ListModel::markContextParents() {
    markContextParentsBy<IdKey>(sections);
}

void SnapshotContextParents::mark(std::vector<ListModel::Section>& sections) {
    markContextParentsBy<RowKey>(sections);
}

void ListModel::expandSubtasks(const QSet<ID<TaskItem>>& collapsedTasks, const WorkspaceStore& store) {
    if (holdsLiveRowsOnly(sections, store))
        expandSubtasksBy(sections, collapsedTasks, ByRow{{}, store});
    else
        expandSubtasksBy(sections, collapsedTasks, ById{{}, store});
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
                return row.is<ListRow::Task>() || row.is<ListRow::AbsentParent>();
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
