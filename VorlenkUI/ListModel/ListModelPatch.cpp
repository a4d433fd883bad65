#include "VorlenkUI/ListModel/ListModelPatch.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/ListModelBuilder.h"
#include "VorlenkUI/ListModel/RowAddressSet.h"

#include <QHash>
#include <algorithm>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

namespace vorlenk {

namespace {

using Section = ListModel::Section;

// How far up and down a family is followed: subtasks nest one level, but rows synced from elsewhere may
// nest deeper, and a loop of parents must not run forever.
constexpr int familyDepth = 8;

// The live family of a task in `indexes`: its topmost live ancestor and every live task below that one.
// A task that is not live brings the live tasks below it.
void addFamily(const ID<TaskItem>& id, const WorkspaceIndexes& indexes, QSet<ID<TaskItem>>& family) {
    ID<TaskItem> top = id;
    for (int depth = 0; depth < familyDepth; ++depth) {
        const TaskItem* task = indexes.task(top);
        if (!task || !task->parentId || !indexes.task(*task->parentId))
            break;
        top = *task->parentId;
    }
    std::vector<std::pair<ID<TaskItem>, int>> pending{{top, 0}};
    family.insert(top);
    while (!pending.empty()) {
        const auto [parent, depth] = pending.back();
        pending.pop_back();
        if (depth >= familyDepth)
            continue;
        if (const std::vector<const TaskItem*>* children = indexes.childrenByParent.find(parent))
            for (const TaskItem* child : *children)
                if (!family.contains(child->id)) {
                    family.insert(child->id);
                    pending.emplace_back(child->id, depth + 1);
                }
    }
}

bool isParentRow(const ListRow& row) {
    return row.is<ListRow::AbsentParent>() || row.is<ListRow::ContextParent>();
}

// The task a row is known by on these pages; null for rows they never hold.
const TaskItem* rowTask(const ListRow& row) {
    if (const TaskItem* task = row.taskItem())
        return task;
    if (const auto* parent = row.get<ListRow::ContextParent>())
        return &parent->task();
    return nullptr;
}

// The rows of a section as runs: each run is a row and the subtask rows under it, and runs stand in the
// rank order of the first task each took from the section's own rows, its own task or, under a parent
// from elsewhere, its first subtask's. False when a row is of a kind these pages never hold, or a parent
// from elsewhere shows no subtask (folded), whose place cannot be read from its rows.
bool runStarts(const std::vector<ListRow>& rows, std::vector<size_t>& starts) {
    for (size_t at = 0; at < rows.size(); ++at) {
        const ListRow& row = rows[at];
        if (row.is<ListRow::Subtask>()) {
            if (starts.empty())
                return false;
            continue;
        }
        if (!rowTask(row))
            return false;
        if (isParentRow(row) && (at + 1 >= rows.size() || !rows[at + 1].is<ListRow::Subtask>()))
            return false;
        starts.push_back(at);
    }
    return true;
}

const TaskItem& runKey(const std::vector<ListRow>& rows, size_t start) {
    return *rowTask(rows[isParentRow(rows[start]) ? start + 1 : start]);
}

// The section's rows with the runs of `runs` (its families made again) put among the rows it keeps, by
// rank order of their runs; none when the rows cannot be read as runs.
std::optional<std::vector<ListRow>> merged(std::vector<ListRow> kept, const std::vector<ListRow>& runs) {
    // A family leaves whole, a parent from elsewhere with its subtasks: what is kept reads as before.
    if (runs.empty())
        return kept;
    std::vector<size_t> keptStarts;
    std::vector<size_t> runStartsOfNew;
    if (!runStarts(kept, keptStarts) || !runStarts(runs, runStartsOfNew))
        return std::nullopt;
    // Where each run goes among the kept rows: before the first kept run that does not precede it.
    std::vector<size_t> places;
    places.reserve(runStartsOfNew.size());
    auto nextKept = keptStarts.cbegin();
    for (const size_t start : runStartsOfNew) {
        const TaskItem& key = runKey(runs, start);
        nextKept =
            std::lower_bound(nextKept, keptStarts.cend(), key, [&](size_t keptStart, const TaskItem& task) {
                return RankOrder::precedes(runKey(kept, keptStart), task);
            });
        places.push_back(nextKept == keptStarts.cend() ? kept.size() : *nextKept);
    }
    const auto endOf = [&](size_t run) {
        return run + 1 < runStartsOfNew.size() ? runStartsOfNew[run + 1] : runs.size();
    };
    // A few runs (a task added, moved or changed) go into the kept rows where they stand, from the last:
    // a long section is moved along once for each rather than copied whole.
    constexpr size_t fewRuns = 4;
    if (runStartsOfNew.size() <= fewRuns) {
        for (size_t run = runStartsOfNew.size(); run-- > 0;)
            kept.insert(kept.begin() + qsizetype(places[run]), runs.begin() + qsizetype(runStartsOfNew[run]),
                        runs.begin() + qsizetype(endOf(run)));
        return kept;
    }
    std::vector<ListRow> rows;
    rows.reserve(kept.size() + runs.size());
    size_t copied = 0;
    for (size_t run = 0; run < runStartsOfNew.size(); ++run) {
        rows.insert(rows.end(), std::make_move_iterator(kept.begin() + qsizetype(copied)),
                    std::make_move_iterator(kept.begin() + qsizetype(places[run])));
        copied = places[run];
        rows.insert(rows.end(), runs.begin() + qsizetype(runStartsOfNew[run]),
                    runs.begin() + qsizetype(endOf(run)));
    }
    rows.insert(rows.end(), std::make_move_iterator(kept.begin() + qsizetype(copied)),
                std::make_move_iterator(kept.end()));
    return rows;
}

// A row of the section the page keeps, which a fresh build puts in the same section: a row of the
// section's own tasks (not a subtask shown under its parent) that is not leaving.
const TaskItem* keptMember(const Section& section, const RowAddressSet& leaving) {
    for (size_t at = 0; at < section.rows.size(); ++at) {
        const ListRow& row = section.rows[at];
        const bool member = row.is<ListRow::Task>() || row.is<ListRow::Header>() ||
                            (row.is<ListRow::Subtask>() && at > 0 && isParentRow(section.rows[at - 1]));
        if (member && !leaving.contains(row.taskItem()))
            return row.taskItem();
    }
    return nullptr;
}

// The sections of the Inbox or of a GTD list that groups, as a fresh build gives them, but holding only
// the rows of the tasks of `family` and one kept row of each section `before` keeps: those are looked up
// among the list's members by rank rather than found by walking every member. None when the store's
// members are not of its snapshot, or a kept row is not among them.
std::optional<ListModel> sparseListPage(GtdList list, const ListModel& before, const RowAddressSet& leaving,
                                        const QSet<ID<TaskItem>>& family, const ListModel::ViewState& state,
                                        const WorkspaceStore& store) {
    if (list == GtdList::today || list == GtdList::upcoming ||
        store.indexes().snapshot.get() != &store.snapshot())
        return std::nullopt;
    const std::shared_ptr<const ListMembers> members = store.listMembers();
    const std::vector<const TaskItem*>& all = members->of(list);
    const std::vector<TaskPlace>& places = members->placesOf(list);
    const bool grouped = GroupingRule::shouldGroup(list);
    if (grouped && places.size() != all.size())
        return std::nullopt;
    const auto find = [&](const TaskItem* task) -> std::optional<size_t> {
        const auto at =
            std::lower_bound(all.begin(), all.end(), task, [](const TaskItem* a, const TaskItem* b) {
                return RankOrder::precedes(*a, *b);
            });
        if (at == all.end() || *at != task)
            return std::nullopt;
        return size_t(at - all.begin());
    };
    std::vector<size_t> picked;
    for (const ID<TaskItem>& id : family)
        if (const TaskItem* task = store.indexes().task(id))
            if (const std::optional<size_t> at = find(task))
                picked.push_back(*at);
    for (const Section& section : before.sections) {
        const TaskItem* kept = keptMember(section, leaving);
        if (!kept)
            continue;
        const std::optional<size_t> at = find(kept);
        if (!at)
            return std::nullopt;
        picked.push_back(*at);
    }
    std::ranges::sort(picked);
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    std::vector<TaskRows::Row> rows;
    std::vector<TaskPlace> placesOfRows;
    rows.reserve(picked.size());
    for (const size_t at : picked) {
        rows.push_back(store.liveRow(all[at]));
        if (grouped)
            placesOfRows.push_back(places[at]);
    }
    return ListModelBuilder::listOf(list, TaskRows(std::move(rows)), placesOfRows, store,
                                    state.collapsedProjects);
}

// Adds `row` to `kept` unless its task is `leaving`, with the task it shares held through the store's
// indexes rather than through `before`, the indexes it was handed out with (`handsOver`). A row held so
// keeps the whole snapshot of those indexes alive: a page that kept its rows from commit to commit, and
// gained one at each, would hold every snapshot since it was first built. Only rows of `before` that the
// store's snapshot still holds (none of `gone`, the rows that left) are handed over; the store's indexes
// are of its snapshot, which shares those rows. A long page keeps every row at each commit: each is read
// in one visit, and the row handed over is made with its new hold rather than copied and then changed,
// as each hold taken and dropped is a count changed on the one block all the rows share.
void keepRow(std::vector<ListRow>& kept, const ListRow& row, const RowAddressSet& leaving, bool handsOver,
             const std::shared_ptr<const WorkspaceIndexes>& before, const RowAddressSet& gone,
             const WorkspaceStore& store) {
    std::visit(
        [&](const auto& value) {
            using Case = std::decay_t<decltype(value)>;
            constexpr bool isContext = std::is_same_v<Case, ListRow::ContextParent>;
            if constexpr (isContext ||
                          requires { requires std::is_same_v<decltype(Case::shared), SharedTask>; }) {
                const TaskRows::Row& shared = [&]() -> const TaskRows::Row& {
                    if constexpr (isContext)
                        return value.shared().row();
                    else
                        return value.shared.row();
                }();
                // The task the row is known by (rowTask): a logged row is known by none.
                if (!std::is_same_v<Case, ListRow::Logged> && leaving.contains(shared.get()))
                    return;
                if (handsOver && !shared.owner_before(before) && !before.owner_before(shared) &&
                    !gone.contains(shared.get())) {
                    SharedTask live(store.liveRow(shared.get()));
                    if constexpr (isContext)
                        kept.push_back(ListRow::contextParent(std::move(live), value.scope()));
                    else
                        kept.push_back(ListRow{Case{std::move(live)}});
                    return;
                }
            }
            kept.push_back(ListRow{value});
        },
        row.value);
}

} // namespace

std::size_t ListModelPatch::changeLimitFor(const ListModel& before) {
    std::size_t rows = 0;
    for (const ListModel::Section& section : before.sections)
        rows += section.rows.size();
    return std::max(changeLimit, rows / 2);
}

std::optional<ListModel>
ListModelPatch::follow(const ListModel& before, const ListModel::ViewState& beforeState,
                       const std::shared_ptr<const WorkspaceIndexes>& beforeShared,
                       const SnapshotChanges& changes, const std::optional<SidebarItem>& page,
                       const ListModel::ViewState& state, const WorkspaceStore& store) {
    if (changes.otherTables || changes.taskIds.size() > qsizetype(changeLimitFor(before)) ||
        !(beforeState.filters == state.filters) || beforeState.statusGrouped != state.statusGrouped ||
        beforeState.loggedTasksShown != state.loggedTasksShown)
        return std::nullopt;
    if (!ListModelBuilder::isRanked(page, state))
        return std::nullopt;
    const SignpostInterval interval(QStringLiteral("listModel.follow"));
    const WorkspaceIndexes& beforeIndexes = *beforeShared;
    const ID<Project>* projectId = page ? page->get<ID<Project>>() : nullptr;

    // The families whose rows may change: those of the tasks that changed, and of those folded or
    // unfolded, before the change and after it.
    QSet<ID<TaskItem>> family;
    const WorkspaceIndexes& indexes = store.indexes();
    const auto follow = [&](const ID<TaskItem>& id) {
        addFamily(id, beforeIndexes, family);
        addFamily(id, indexes, family);
    };
    for (const ID<TaskItem>& id : changes.taskIds)
        follow(id);
    for (const ID<TaskItem>& id : beforeState.collapsedTasks)
        if (!state.collapsedTasks.contains(id))
            follow(id);
    for (const ID<TaskItem>& id : state.collapsedTasks)
        if (!beforeState.collapsedTasks.contains(id))
            follow(id);
    RowAddressSet leaving;
    RowAddressSet arriving;
    for (const ID<TaskItem>& id : family) {
        if (const TaskItem* task = beforeIndexes.task(id))
            leaving.insert(task);
        if (const TaskItem* task = indexes.task(id))
            arriving.insert(task);
    }

    // The page's sections as a fresh build gives them: a GTD list's found from its members by rank, with
    // only the rows of those families and one row of each section the page keeps; any other page's built
    // whole.
    std::optional<ListModel> model;
    if (const GtdList* list = page ? page->get<GtdList>() : nullptr)
        model = sparseListPage(*list, before, leaving, family, state, store);
    else if (!page)
        model = sparseListPage(GtdList::inbox, before, leaving, family, state, store);
    if (!model)
        model = ListModelBuilder::rankedPage(page, state, store);
    if (!model)
        return std::nullopt;

    // The fresh sections keep only the rows of those families, which the passes then make into their
    // rows on the page: the families are whole, so the passes see all they ask about.
    std::vector<bool> allArriving(model->sections.size(), true);
    for (size_t at = 0; at < model->sections.size(); ++at) {
        std::vector<ListRow>& rows = model->sections[at].rows;
        const auto end = std::remove_if(rows.begin(), rows.end(), [&](const ListRow& row) {
            const TaskItem* task = row.taskItem();
            return !task || !arriving.contains(task);
        });
        allArriving[at] = end == rows.end();
        rows.erase(end, rows.end());
    }
    model->insertAbsentParents(store);
    model->expandSubtasks(state.collapsedTasks, store);

    // Every other row stays as the page had it.
    QHash<QString, size_t> beforeAt;
    for (size_t at = 0; at < before.sections.size(); ++at)
        if (!before.sections[at].kind.is<ListModel::SectionKind::LoggedTasks>())
            beforeAt.insert(before.sections[at].id, at);
    // The rows kept are handed over to the store's indexes, unless those are not of its snapshot (while it
    // assigns a new one).
    RowAddressSet gone;
    for (const TaskItem* task : changes.left)
        gone.insert(task);
    const bool handsOver = indexes.snapshot.get() == &store.snapshot();
    // With room for `arriving` rows more, which the rows made again may add.
    const auto keptRows = [&](const Section& section, size_t arriving) {
        std::vector<ListRow> kept;
        kept.reserve(section.rows.size() + arriving);
        for (const ListRow& row : section.rows) {
            // Nearly every row of a long page is a task row of `before`'s indexes: handed over where it
            // stands, its new row made in place, without asking each case in turn.
            if (const auto* task = row.get<ListRow::Task>()) {
                const TaskRows::Row& shared = task->shared.row();
                const TaskItem* address = shared.get();
                if (leaving.contains(address))
                    continue;
                if (handsOver && !shared.owner_before(beforeShared) && !beforeShared.owner_before(shared) &&
                    !gone.contains(address)) {
                    kept.push_back(ListRow{ListRow::Task{SharedTask(store.liveRow(address))}});
                    continue;
                }
            }
            keepRow(kept, row, leaving, handsOver, beforeShared, gone, store);
        }
        return kept;
    };
    for (size_t at = 0; at < model->sections.size(); ++at) {
        Section& section = model->sections[at];
        const auto found = beforeAt.constFind(section.id);
        if (found == beforeAt.cend()) {
            // A section the page did not have holds only rows that moved in.
            if (!allArriving[at])
                return std::nullopt;
            continue;
        }
        const Section& old = before.sections[*found];
        beforeAt.erase(found);
        std::vector<ListRow> kept = keptRows(old, section.rows.size());
        if (section.rows.empty() && kept.size() == old.rows.size()) {
            section.rows = std::move(kept);
            continue;
        }
        std::optional<std::vector<ListRow>> rows = merged(std::move(kept), section.rows);
        if (!rows)
            return std::nullopt;
        section.rows = std::move(*rows);
    }
    // A section the page no longer has had only rows that moved out.
    for (const size_t at : std::as_const(beforeAt))
        if (!keptRows(before.sections[at], 0).empty())
            return std::nullopt;
    if (projectId)
        model->appendLoggedSection(store.loggedTasksInProject(*projectId), *projectId,
                                   state.loggedTasksShown);
    return model;
}

} // namespace vorlenk
