#include "VorlenkUI/TaskList/TaskListPatch.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/ReadModel/SnapshotChanges.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListModel/RowAddressSet.h"
#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"
#include "VorlenkUI/TaskList/Rules/TaskListSectionRules.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace vorlenk {

namespace {

using Section = ListModel::Section;
using Next = TaskListRows::Next;

// Rows equal as a page holds them: the same case over the same shared task, or equal values for the
// rows a page makes of its own (projects, logged tasks, projected occurrences).
bool sameRow(const ListRow& a, const ListRow& b) {
    if (a.value.index() != b.value.index())
        return false;
    // Nearly every row of a long page is a task row: read without asking each case in turn.
    if (const auto* task = a.get<ListRow::Task>())
        return task->shared.row() == b.get<ListRow::Task>()->shared.row();
    if (const SharedTask* shared = a.sharedTask())
        return shared->row() == b.sharedTask()->row();
    if (const auto* parent = a.get<ListRow::ContextParent>()) {
        const auto* other = b.get<ListRow::ContextParent>();
        return parent->shared().row() == other->shared().row() && parent->scope() == other->scope();
    }
    return a == b;
}

// What a row is matched by among the rows of its section that moved: its case and its task's address
// where it shares one, else its id.
struct RowKey {
    int kind = 0;
    const void* task = nullptr;
    QString id{};
    bool operator==(const RowKey&) const = default;
};

size_t qHash(const RowKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.kind, key.task, key.id);
}

RowKey keyOf(const ListRow& row) {
    const int kind = int(row.value.index());
    if (const SharedTask* shared = row.sharedTask())
        return {kind, shared->row().get(), {}};
    if (const auto* parent = row.get<ListRow::ContextParent>())
        return {kind, parent->shared().row().get(), parent->scope()};
    return {kind, nullptr, row.id()};
}

// The parts of a section its rows' lines read, beside the rows themselves.
bool sameFrame(const Section& a, const Section& b) {
    return a.id == b.id && a.kind == b.kind && a.isCollapsed == b.isCollapsed &&
           a.showsRowContext == b.showsRowContext && a.viewList == b.viewList;
}

bool sameItem(const AgendaSectionItem& a, const AgendaSectionItem& b) {
    return a.events == b.events && a.showsDay == b.showsDay && a.eventsOnly == b.eventsOnly;
}

// What changed for the lines: tasks whose line may read otherwise (their own row, a parent's subtask
// tally, the window's state of them) and projects whose headers and rows count otherwise.
struct Dirty {
    QSet<ID<TaskItem>> tasks;
    RowAddressSet rows;
    QSet<ID<Project>> projects;

    // `copied` for a section whose rows are copies of the snapshot's tasks, found by their id instead.
    bool holds(const ListRow& row, bool copied) const {
        if (const auto* task = row.get<ListRow::Task>())
            return rows.contains(task->shared.row().get()) || (copied && tasks.contains(task->shared->id));
        if (const SharedTask* shared = row.sharedTask())
            return rows.contains(shared->row().get()) || (copied && tasks.contains((*shared)->id));
        if (const auto* parent = row.get<ListRow::ContextParent>())
            return rows.contains(&parent->task()) || (copied && tasks.contains(parent->task().id));
        if (const auto* logged = row.get<ListRow::Logged>())
            return tasks.contains(logged->task().id);
        if (const auto* project = row.get<ListRow::ProjectRow>())
            return projects.contains(project->project().id);
        if (const auto* ghost = row.get<ListRow::Ghost>())
            return tasks.contains(ghost->ghost().templateTask.id);
        return false;
    }
    // The row stands as `was` did and none of what changed is its: nearly every row of a long page is
    // a task row, read without asking each case in turn.
    bool unchanged(const ListRow& was, const ListRow& row, bool copied) const {
        if (const auto* task = row.get<ListRow::Task>())
            if (const auto* old = was.get<ListRow::Task>()) {
                const TaskItem* address = task->shared.row().get();
                return old->shared.row().get() == address && !rows.contains(address) &&
                       !(copied && tasks.contains(address->id));
            }
        return sameRow(was, row) && !holds(row, copied);
    }
    bool holdsHeader(const Section& section) const {
        if (const auto* group = section.kind.get<ListModel::SectionKind::ProjectGroup>())
            return projects.contains(group->project.id);
        return false;
    }
};

// Whether a section's task rows are copies of the snapshot's tasks rather than its rows (the dated and
// tagged pages build theirs so): read off its first task row, as a page builds all of its rows one way.
bool copiesRows(const Section& section, const WorkspaceIndexes& before, const WorkspaceIndexes& now) {
    for (const ListRow& row : section.rows)
        if (const SharedTask* shared = row.sharedTask()) {
            const TaskItem* task = shared->row().get();
            return before.task(task->id) != task && now.task(task->id) != task;
        }
    return false;
}

template <class T>
void addChanged(const std::optional<T>& before, const std::optional<T>& now, QSet<T>& into) {
    if (before != now) {
        if (before)
            into.insert(*before);
        if (now)
            into.insert(*now);
    }
}

template <class T> void addDifference(const QSet<T>& before, const QSet<T>& now, QSet<T>& into) {
    for (const T& value : before)
        if (!now.contains(value))
            into.insert(value);
    for (const T& value : now)
        if (!before.contains(value))
            into.insert(value);
}

// The block of lines one item gave: its header, its events, its visible rows, in that order.
struct Block {
    qsizetype first = 0;
    qsizetype header = 0;
    qsizetype events = 0;
    qsizetype rows = 0;
};

std::optional<Block> blockOf(const AgendaSectionItem& item, qsizetype first, qsizetype count) {
    Block block{first};
    if (count == 0)
        return block;
    block.header = TaskListSectionRules::hasHeader(item.section) ? 1 : 0;
    block.rows = item.section->isCollapsed ? 0 : qsizetype(item.section->rows.size());
    block.events = count - block.header - block.rows;
    if (block.events < 0)
        return std::nullopt;
    return block;
}

// The drop rule's reading of a row as its line stores it: only task, absent-parent and subtask rows have one.
BlockDropRule::Row blockRowOf(const Section& section, qsizetype index) {
    const ListRow& row = section.rows[size_t(index)];
    if (!(row.is<ListRow::Task>() || row.is<ListRow::AbsentParent>() || row.is<ListRow::Subtask>()))
        return {};
    return TaskListRowRules::blockRow(section, *row.taskItem(), index, row.isSubtask());
}

// Matches the rows between the `head` and `tail` rows both sections share: walked side by side, a row
// found a few places further on along the other side makes the rows passed over moved, and only the
// moved ones are matched by their task. A row dragged across a long section is then one moved row, not
// a section's worth of rows hashed.
void matchMiddle(const std::vector<ListRow>& oldRows, const std::vector<ListRow>& newRows, qsizetype head,
                 qsizetype tail, std::vector<qsizetype>& oldOf) {
    constexpr qsizetype reach = 8;
    const qsizetype oldEnd = qsizetype(oldRows.size()) - tail;
    const qsizetype newEnd = qsizetype(newRows.size()) - tail;
    std::vector<qsizetype> oldMoved;
    std::vector<qsizetype> newMoved;
    qsizetype was = head;
    qsizetype now = head;
    while (was < oldEnd && now < newEnd) {
        if (sameRow(oldRows[size_t(was)], newRows[size_t(now)])) {
            oldOf[size_t(now++)] = was++;
            continue;
        }
        qsizetype oldSkip = 0;
        qsizetype newSkip = 0;
        for (qsizetype step = 1; step <= reach && !oldSkip && !newSkip; ++step) {
            if (was + step < oldEnd && sameRow(oldRows[size_t(was + step)], newRows[size_t(now)]))
                oldSkip = step;
            else if (now + step < newEnd && sameRow(oldRows[size_t(was)], newRows[size_t(now + step)]))
                newSkip = step;
        }
        if (!oldSkip && !newSkip)
            oldSkip = newSkip = 1;
        for (qsizetype step = 0; step < oldSkip; ++step)
            oldMoved.push_back(was++);
        for (qsizetype step = 0; step < newSkip; ++step)
            newMoved.push_back(now++);
    }
    while (was < oldEnd)
        oldMoved.push_back(was++);
    while (now < newEnd)
        newMoved.push_back(now++);
    if (oldMoved.empty() || newMoved.empty())
        return;
    QHash<RowKey, qsizetype> moved;
    moved.reserve(qsizetype(oldMoved.size()));
    for (const qsizetype at : oldMoved)
        moved.insert(keyOf(oldRows[size_t(at)]), at);
    for (const qsizetype at : newMoved) {
        const auto hit = moved.constFind(keyOf(newRows[size_t(at)]));
        if (hit != moved.cend() && sameRow(oldRows[size_t(*hit)], newRows[size_t(at)])) {
            oldOf[size_t(at)] = *hit;
            moved.erase(hit);
        }
    }
}

// The new content of the lines when each item keeps the lines it had, in the same places: the same
// sections in the same order, each with the same frame, events and number of rows, and at each place a
// row the line there shows (the same row, or a new version of its task, whose line keeps the id). No line
// comes, goes or moves, and only the lines of what changed are made again: a long page is walked once,
// comparing rows, without a list of every line it keeps. None when some line would come, go or move: the
// lines are then matched as `follow` does.
std::optional<std::vector<TaskListRows::Change>>
changesInPlace(const TaskListPatch::Basis& basis, const TaskListLines& lines,
               const std::vector<AgendaSectionItem>& items, const std::vector<qsizetype>& firstLines,
               const Dirty& dirty, const WorkspaceIndexes& before, const WorkspaceIndexes& now,
               TaskListEntries::Maker& maker) {
    if (items.size() != basis.items.size())
        return std::nullopt;
    // The sections tell first whether every line may stay: a row that came or went in a late section
    // must not cost a walk of every row before it.
    for (size_t at = 0; at < items.size(); ++at) {
        const AgendaSectionItem& was = basis.items[at];
        const AgendaSectionItem& item = items[at];
        if (was.section->id != item.section->id || !sameFrame(was.section, item.section) ||
            !sameItem(was, item))
            return std::nullopt;
        if (AgendaSectionItem::isShown(item) && !item.section->isCollapsed &&
            was.section->rows.size() != item.section->rows.size())
            return std::nullopt;
    }
    std::vector<TaskListRows::Change> changes;
    for (size_t at = 0; at < items.size(); ++at) {
        const AgendaSectionItem& was = basis.items[at];
        const AgendaSectionItem& item = items[at];
        const Section& section = item.section;
        if (was.section->id != section.id || !sameFrame(was.section, section) || !sameItem(was, item))
            return std::nullopt;
        const qsizetype count = basis.lineCounts[at];
        if (!AgendaSectionItem::isShown(item)) {
            if (count != 0)
                return std::nullopt;
            continue;
        }
        const std::optional<Block> block = blockOf(was, firstLines[at], count);
        if (count == 0 || !block)
            return std::nullopt;
        if (block->header &&
            (was.section->matchingCount != section.matchingCount || dirty.holdsHeader(section)))
            changes.push_back(
                TaskListRows::Change{int(block->first), TaskListLines::make(*maker.header(section))});
        if (section.isCollapsed)
            continue;
        const std::vector<ListRow>& oldRows = was.section->rows;
        const std::vector<ListRow>& newRows = section.rows;
        if (oldRows.size() != newRows.size())
            return std::nullopt;
        const bool copied = copiesRows(section, before, now);
        const qsizetype rowsAt = block->first + block->header + block->events;
        for (size_t row = 0; row < newRows.size(); ++row) {
            const bool same = sameRow(oldRows[row], newRows[row]);
            if (same && !dirty.holds(newRows[row], copied))
                continue;
            const qsizetype place = rowsAt + qsizetype(row);
            TaskListLines::Line line = TaskListLines::make(maker.row(section, qsizetype(row)));
            if (!same && line->id != lines[size_t(place)].id)
                return std::nullopt;
            changes.push_back(TaskListRows::Change{int(place), std::move(line)});
        }
    }
    return changes;
}

} // namespace

TaskListPatch::Basis TaskListPatch::Basis::of(std::vector<AgendaSectionItem> items,
                                              std::vector<qsizetype> counts,
                                              const TaskListEntries::Context& context) {
    Basis basis;
    basis.items = std::move(items);
    basis.lineCounts = std::move(counts);
    basis.indexes = context.store.sharedIndexes();
    basis.inputs() = context.inputs();
    basis.readingFont = currentReadingFont();
    basis.language = QLocale().name();
    basis.today = context.store.today();
    basis.dueSoonDays = context.store.dueSoonDays();
    return basis;
}

bool TaskListPatch::Basis::looksAlike(const TaskListEntries::Context& context) const {
    const WorkspaceStore& store = context.store;
    return look() == context.look() && readingFont == currentReadingFont() && language == QLocale().name() &&
           today == store.today() && dueSoonDays == store.dueSoonDays();
}

bool TaskListPatch::Basis::describes(const TaskListEntries::Context& context) const {
    return indexes && indexes == context.store.sharedIndexes() && items.size() == lineCounts.size() &&
           looksAlike(context) && windowState() == context.windowState();
}

void TaskListPatch::Basis::takeWindowState(const TaskListEntries::Context& context) {
    windowState() = context.windowState();
}

std::optional<std::vector<TaskListRows::Change>>
TaskListPatch::restate(const Basis& basis, const TaskListRows& rows,
                       const TaskListEntries::Context& context) {
    const WorkspaceStore& store = context.store;
    // A fold shows or hides lines: that is a walk of the page.
    if (!basis.indexes || basis.indexes != store.sharedIndexes() ||
        basis.items.size() != basis.lineCounts.size() || !basis.looksAlike(context) ||
        basis.collapsedTasks != context.collapsedTasks)
        return std::nullopt;
    QSet<ID<TaskItem>> editors;
    addChanged(basis.openTask, context.openTask, editors);
    addChanged(basis.closingEditor, context.closingEditor, editors);
    addChanged(basis.closedEditor, context.closedEditor, editors);
    std::vector<qsizetype> firstLines(basis.items.size());
    qsizetype first = 0;
    for (size_t at = 0; at < basis.items.size(); ++at) {
        firstLines[at] = first;
        first += basis.lineCounts[at];
    }
    if (first != qsizetype(rows.count()))
        return std::nullopt;
    TaskListEntries::Maker maker(context, basis.items);
    std::vector<TaskListRows::Change> changes;
    // A long selection made or taken away (Select All, the selection a move of many rows took away): the
    // tasks whose mark changed are found in one walk of the lines, one look-up in the selection a line,
    // rather than from the difference of two long selections and a look-up of each task's lines.
    const bool walked = basis.selected.size() + context.selected.size() >= marksWalkedFrom;
    QSet<ID<TaskItem>> tasks = editors;
    if (walked) {
        int at = 0;
        for (const TaskListEntry& line : rows.entries()) {
            const int place = at++;
            if (!TaskListEntries::takesSelectionMark(line) ||
                (!editors.isEmpty() && editors.contains(*line.taskId)))
                continue;
            const bool selected = context.selected.contains(*line.taskId);
            if (selected == line.selected)
                continue;
            // Whether its task is selected is all a line takes of the selection: a line only selected or
            // deselected is its line with that mark, not made again.
            changes.push_back(TaskListRows::Change{place, nullptr, true, selected});
        }
    } else {
        addDifference(basis.selected, context.selected, tasks);
    }
    for (const ID<TaskItem>& id : std::as_const(tasks)) {
        // A series template shows in its occurrences' lines, each under an id of its own.
        if (store.indexes().templatesById.value(id))
            return std::nullopt;
        // Every line showing the task carries its id: its own row, or its logged row. A line that
        // shows it under another id (the parent over a tagged page's rows) is not looked up so.
        int found = 0;
        for (const QString& lineId : {id.rawValue.toString(), QStringLiteral("logged-") + id.rawValue}) {
            const TaskListEntry* line = rows.find(lineId);
            if (!line || line->taskId != id)
                continue;
            ++found;
            const qsizetype at = rows.indexOf(lineId);
            const auto item = std::ranges::upper_bound(firstLines, at) - firstLines.begin() - 1;
            if (at < 0 || item < 0)
                return std::nullopt;
            const AgendaSectionItem& shown = basis.items[size_t(item)];
            const std::optional<Block> block =
                blockOf(shown, firstLines[size_t(item)], basis.lineCounts[size_t(item)]);
            const qsizetype row = at - (block ? block->first + block->header + block->events : 0);
            if (!block || row < 0 || row >= block->rows || shown.section->rows[size_t(row)].id() != lineId)
                return std::nullopt;
            if (!editors.contains(id)) {
                const bool selected =
                    TaskListEntries::takesSelectionMark(*line) && context.selected.contains(id);
                if (selected != line->selected)
                    changes.push_back(TaskListRows::Change{int(at), nullptr, true, selected});
                continue;
            }
            changes.push_back(
                TaskListRows::Change{int(at), TaskListLines::make(maker.row(shown.section, row))});
        }
        if (found != rows.linesShowing(id))
            return std::nullopt;
    }
    return changes;
}

std::optional<TaskListPatch::Followed> TaskListPatch::follow(const Basis& basis, const TaskListLines& lines,
                                                             const std::vector<AgendaSectionItem>& items,
                                                             const TaskListEntries::Context& context,
                                                             std::vector<qsizetype>& counts) {
    if (!basis.looksAlike(context))
        return std::nullopt;
    return followAlike(basis, lines, items, context, counts);
}

std::optional<TaskListPatch::Followed> TaskListPatch::followAlike(const Basis& basis,
                                                                  const TaskListLines& lines,
                                                                  const std::vector<AgendaSectionItem>& items,
                                                                  const TaskListEntries::Context& context,
                                                                  std::vector<qsizetype>& counts) {
    const WorkspaceStore& store = context.store;
    if (!basis.indexes || basis.items.size() != basis.lineCounts.size() ||
        TaskListEntries::leadingSection(basis.items) != TaskListEntries::leadingSection(items))
        return std::nullopt;
    // The same snapshot changed nothing: only the window's state of its tasks may have.
    const std::optional<SnapshotChanges> changes =
        basis.indexes == store.sharedIndexes()
            ? std::optional(SnapshotChanges{})
            : SnapshotChanges::between(basis.indexes->snapshot, store.sharedSnapshot(),
                                       std::max(changeLimit, lines.size() / 2));
    if (!changes || changes->otherTables)
        return std::nullopt;
    const SignpostInterval interval(QStringLiteral("taskList.follow"));
    const WorkspaceIndexes& before = *basis.indexes;
    const WorkspaceIndexes& now = store.indexes();

    // A line reads its task, its parent's subtasks (the parent's line counts them), its project's tally
    // (the project's header and rows), and a series template for every occurrence: a changed template
    // makes every line be built again.
    Dirty dirty;
    dirty.tasks = changes->taskIds;
    for (const std::vector<const TaskItem*>* rows : {&changes->left, &changes->arrived})
        for (const TaskItem* task : *rows) {
            if (task->isTemplate || before.templatesById.value(task->id) || now.templatesById.value(task->id))
                return std::nullopt;
            if (task->parentId) {
                dirty.tasks.insert(*task->parentId);
                for (const WorkspaceIndexes* indexes : {&before, &now})
                    if (const TaskItem* parent = indexes->task(*task->parentId); parent && parent->projectId)
                        dirty.projects.insert(*parent->projectId);
            }
            if (task->projectId)
                dirty.projects.insert(*task->projectId);
        }
    addDifference(basis.selected, context.selected, dirty.tasks);
    addDifference(basis.collapsedTasks, context.collapsedTasks, dirty.tasks);
    addChanged(basis.openTask, context.openTask, dirty.tasks);
    addChanged(basis.closingEditor, context.closingEditor, dirty.tasks);
    addChanged(basis.closedEditor, context.closedEditor, dirty.tasks);
    for (const ID<TaskItem>& id : std::as_const(dirty.tasks))
        for (const WorkspaceIndexes* indexes : {&before, &now})
            if (const TaskItem* task = indexes->task(id))
                dirty.rows.insert(task);

    QHash<QString, size_t> beforeAt;
    std::vector<qsizetype> firstLines(basis.items.size());
    qsizetype first = 0;
    for (size_t at = 0; at < basis.items.size(); ++at) {
        beforeAt.insert(basis.items[at].section->id, at);
        firstLines[at] = first;
        first += basis.lineCounts[at];
    }
    if (first != qsizetype(lines.size()))
        return std::nullopt;

    TaskListEntries::Maker maker(context, items);
    if (std::optional<std::vector<TaskListRows::Change>> changes =
            changesInPlace(basis, lines, items, firstLines, dirty, before, now, maker)) {
        counts = basis.lineCounts;
        return Followed{true, std::move(*changes), {}};
    }
    // The lines kept one after another as they stood are one run each: what a long page keeps is named in
    // a few entries, not one for each of its lines.
    std::vector<Next> next;
    std::vector<bool> claimed(lines.size(), false);
    // Lines made again whose row is not one the list has at its place: they may keep a line the list has
    // elsewhere under the same id (a task moved to another section). Resolved once all are made.
    std::vector<size_t> unmatched;
    qsizetype made = 0;
    // Keeps the `count` lines from `current` on, as they are.
    const auto keepRun = [&](qsizetype current, qsizetype count) {
        if (count <= 0)
            return;
        std::fill(claimed.begin() + current, claimed.begin() + current + count, true);
        made += count;
        if (!next.empty() && !next.back().fresh && next.back().current >= 0 &&
            next.back().current + next.back().count == current)
            next.back().count += int(count);
        else
            next.push_back(Next{int(current), nullptr, int(count)});
    };
    const auto keep = [&](qsizetype current) { keepRun(current, 1); };
    const auto fresh = [&](TaskListEntry line, qsizetype current) {
        if (current >= 0)
            claimed[size_t(current)] = true;
        else
            unmatched.push_back(next.size());
        ++made;
        next.push_back(Next{int(current), TaskListLines::make(std::move(line))});
    };
    counts.clear();
    counts.reserve(items.size());
    for (const AgendaSectionItem& item : items) {
        const qsizetype start = made;
        const auto found = beforeAt.constFind(item.section->id);
        std::optional<Block> old;
        const AgendaSectionItem* was = nullptr;
        if (found != beforeAt.cend()) {
            was = &basis.items[*found];
            old = blockOf(*was, firstLines[*found], basis.lineCounts[*found]);
            if (!old)
                return std::nullopt;
        }
        if (!AgendaSectionItem::isShown(item)) {
            counts.push_back(0);
            continue;
        }
        const Section& section = item.section;
        const bool oldShown = old && basis.lineCounts[*found] > 0;
        const bool sameSection = oldShown && sameFrame(was->section, section);
        // The header, when it reads otherwise.
        if (TaskListSectionRules::hasHeader(section)) {
            const qsizetype current = oldShown && old->header ? old->first : -1;
            if (current >= 0 && sameSection && was->section->rows.size() == section.rows.size() &&
                was->section->matchingCount == section.matchingCount && !dirty.holdsHeader(section))
                keep(current);
            else
                fresh(*maker.header(section), current);
        }
        // The events, kept when they are the same.
        const qsizetype oldEvents = oldShown ? old->events : 0;
        if (oldShown && sameItem(*was, item) && sameSection) {
            for (qsizetype at = 0; at < oldEvents; ++at)
                keep(old->first + old->header + at);
        } else {
            QHash<QString, qsizetype> eventsAt;
            for (qsizetype at = 0; at < oldEvents; ++at)
                eventsAt.insert(lines[size_t(old->first + old->header + at)].id,
                                old->first + old->header + at);
            for (TaskListEntry& event : maker.events(item)) {
                const qsizetype current = eventsAt.value(event.id, -1);
                fresh(std::move(event), current >= 0 && !claimed[size_t(current)] ? current : -1);
            }
        }
        // The rows: matched with the rows the section had, by their place where both agree at the two ends
        // and by their task in between.
        if (!section.isCollapsed) {
            const qsizetype rowsAt = oldShown ? old->first + old->header + old->events : 0;
            const std::vector<ListRow> none;
            const std::vector<ListRow>& oldRows =
                oldShown && !was->section->isCollapsed ? was->section->rows : none;
            const std::vector<ListRow>& newRows = section.rows;
            const qsizetype oldCount = qsizetype(oldRows.size());
            const qsizetype newCount = qsizetype(newRows.size());
            const bool copied = copiesRows(section, before, now);
            // The leading rows that stand where they stood and did not change keep their lines as they
            // are, in one run: a section no commit touched is read row by row once, without its lines.
            qsizetype unchanged = 0;
            if (sameSection)
                while (unchanged < oldCount && unchanged < newCount &&
                       dirty.unchanged(oldRows[size_t(unchanged)], newRows[size_t(unchanged)], copied))
                    ++unchanged;
            // A section no commit touched keeps its lines in one run, with no place to match.
            if (unchanged == newCount && unchanged == oldCount) {
                keepRun(rowsAt, unchanged);
                counts.push_back(made - start);
                continue;
            }
            std::vector<qsizetype> oldOf(size_t(newCount), -1);
            std::iota(oldOf.begin(), oldOf.begin() + unchanged, qsizetype(0));
            qsizetype head = unchanged;
            while (head < oldCount && head < newCount &&
                   sameRow(oldRows[size_t(head)], newRows[size_t(head)])) {
                oldOf[size_t(head)] = head;
                ++head;
            }
            qsizetype tail = 0;
            while (tail < oldCount - head && tail < newCount - head &&
                   sameRow(oldRows[size_t(oldCount - 1 - tail)], newRows[size_t(newCount - 1 - tail)])) {
                oldOf[size_t(newCount - 1 - tail)] = oldCount - 1 - tail;
                ++tail;
            }
            if (head + tail < newCount && head + tail < oldCount)
                matchMiddle(oldRows, newRows, head, tail, oldOf);
            // The last of them stands before the same row as before only when the section did not change.
            const qsizetype kept = unchanged == newCount && unchanged == oldCount
                                       ? unchanged
                                       : std::max<qsizetype>(unchanged - 1, 0);
            keepRun(rowsAt, kept);
            for (qsizetype at = kept; at < newCount; ++at) {
                const qsizetype oldRow = oldOf[size_t(at)];
                const qsizetype current = oldRow >= 0 ? rowsAt + oldRow : -1;
                const ListRow& row = newRows[size_t(at)];
                if (current >= 0 && sameSection && !dirty.holds(row, copied)) {
                    // A row at either end of its section where it was, before the same row as before,
                    // stands where it stood; any other is read from its line.
                    const bool sameNext = at + 1 < newCount
                                              ? oldOf[size_t(at + 1)] == oldRow + 1 && oldRow + 1 < oldCount
                                              : oldRow + 1 == oldCount;
                    const bool samePlace = sameNext && (at == 0) == (oldRow == 0);
                    const TaskListEntry* line = samePlace ? nullptr : &lines[size_t(current)];
                    if (!line ||
                        (line->firstInSection == (at == 0) && line->shade == section.shadePosition(at) &&
                         line->block == blockRowOf(section, at))) {
                        keep(current);
                        continue;
                    }
                }
                fresh(maker.row(section, at), current);
            }
        }
        counts.push_back(made - start);
    }

    // A line made again for a row the list showed elsewhere keeps that line.
    if (!unmatched.empty()) {
        QHash<QString, qsizetype> left;
        for (qsizetype at = 0; at < qsizetype(lines.size()); ++at)
            if (!claimed[size_t(at)])
                left.insert(lines[size_t(at)].id, at);
        for (const size_t at : unmatched) {
            const auto hit = left.constFind(next[at].fresh->id);
            if (hit == left.cend())
                continue;
            next[at].current = int(*hit);
            left.erase(hit);
        }
    }
    return Followed{false, {}, std::move(next)};
}

} // namespace vorlenk
