#include "VorlenkUI/TaskList/TaskListRows.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "VorlenkUI/TaskList/TaskListEntryView.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace vorlenk {

TaskListRows::TaskListRows(QObject* parent) : QAbstractListModel(parent) {}

int TaskListRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant TaskListRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const TaskListEntry& entry = lines_[size_t(index.row())];
    switch (role) {
    case idRole:
    case Qt::DisplayRole:
        return entry.id;
    case kindRole:
        return TaskListEntry::kindName(entry.kind);
    case entryRole:
        return QVariant::fromValue(TaskListEntryView(lines_.line(size_t(index.row()))));
    default:
        return {};
    }
}

QHash<int, QByteArray> TaskListRows::roleNames() const {
    return {{idRole, "rowId"}, {kindRole, "kind"}, {entryRole, "entry"}};
}

int TaskListRows::indexOf(const QString& id) const {
    const auto found = byId_.constFind(id);
    if (found == byId_.cend())
        return -1;
    const int at = placeNear(found->line, found->place);
    if (at >= 0)
        found->place = at;
    return at;
}

int TaskListRows::placeNear(const TaskListEntry* line, int hint) const {
    // Lines are compared by their address, which the list holds without reading its lines.
    const std::vector<TaskListLines::Line>& lines = lines_.lines();
    const int size = int(lines.size());
    if (size == 0)
        return -1;
    hint = std::clamp(hint, 0, size - 1);
    for (int distance = 0; hint - distance >= 0 || hint + distance < size; ++distance) {
        if (hint - distance >= 0 && lines[size_t(hint - distance)].get() == line)
            return hint - distance;
        if (hint + distance < size && lines[size_t(hint + distance)].get() == line)
            return hint + distance;
    }
    return -1;
}

const TaskListEntry* TaskListRows::find(const QString& id) const {
    const auto found = byId_.constFind(id);
    return found == byId_.cend() ? nullptr : found->line;
}

void TaskListRows::arrived(const TaskListEntry& line, int place) {
    if (line.selected)
        selected_.insert(line.id);
    byId_.insert(line.id, Placed{&line, place});
    if (line.taskId)
        ++taskLines_[*line.taskId];
}

void TaskListRows::left(const TaskListEntry& line) {
    if (line.selected)
        selected_.remove(line.id);
    // A line arriving under the id of one still leaving (the list's next lines name each id once) has
    // taken its place already.
    if (const auto found = byId_.constFind(line.id); found != byId_.cend() && found->line == &line)
        byId_.erase(found);
    if (!line.taskId)
        return;
    const auto found = taskLines_.find(*line.taskId);
    if (found != taskLines_.end() && --*found <= 0)
        taskLines_.erase(found);
}

void TaskListRows::apply(std::vector<TaskListEntry> next) {
    patch(nextOf(lines_, std::move(next)));
}

std::vector<TaskListRows::Next> TaskListRows::nextOf(const TaskListLines& current,
                                                     std::vector<TaskListEntry> next) {
    QHash<QString, int> here;
    here.reserve(qsizetype(current.size()));
    for (int i = 0; i < int(current.size()); ++i)
        here.insert(current[size_t(i)].id, i);
    std::vector<Next> wanted;
    wanted.reserve(next.size());
    for (TaskListEntry& entry : next) {
        const int at = here.value(entry.id, -1);
        // A line equal to the one kept needs no new content.
        if (at >= 0 && current[size_t(at)] == entry)
            wanted.push_back(Next{at, nullptr});
        else
            wanted.push_back(Next{at, TaskListLines::make(std::move(entry)), 1, at >= 0});
    }
    releaseInBackground(std::move(next));
    return wanted;
}

void TaskListRows::replace(std::vector<Change> changes) {
    std::vector<TaskListLines::Line>& lines = lines_.lines();
    std::vector<TaskListLines::Line> replaced;
    std::vector<int> changed;
    // The lines that keep their row and take new content (a new selection mark, most often), with the
    // line each replaces: only what is kept by the line's address and its mark follows, once all are in.
    std::vector<Kept> kept;
    for (Change& change : changes) {
        TaskListLines::Line& line = lines[size_t(change.at)];
        if (change.markOnly && !change.fresh) {
            if (line->selected == change.selected)
                continue;
            kept.push_back(Kept{change.at, line.get(), line->selected});
            changed.push_back(change.at);
            if (line.use_count() == 1) {
                // Held by the list alone (every line is made as one that may change): no view has the line
                // to compare with, and a long selection costs no copy of each line it marks.
                const_cast<TaskListEntry&>(*line).selected = change.selected;
                continue;
            }
            auto marked = std::make_shared<TaskListEntry>(*line);
            marked->selected = change.selected;
            replaced.push_back(std::exchange(line, std::move(marked)));
            continue;
        }
        if (!change.markOnly && !change.differs && *change.fresh == *line)
            continue;
        const TaskListEntry& fresh = *change.fresh;
        if (change.markOnly || (fresh.id == line->id && fresh.taskId == line->taskId)) {
            kept.push_back(Kept{change.at, line.get(), line->selected});
        } else {
            left(*line);
            arrived(fresh, change.at);
        }
        replaced.push_back(std::exchange(line, std::move(change.fresh)));
        changed.push_back(change.at);
    }
    followKept(kept);
    // Lines changed side by side are told in one change: a long selection is a few runs of lines.
    std::ranges::sort(changed);
    for (size_t start = 0; start < changed.size();) {
        size_t end = start + 1;
        while (end < changed.size() && changed[end] == changed[end - 1] + 1)
            ++end;
        emit dataChanged(index(changed[start]), index(changed[end - 1]));
        start = end;
    }
    // The lines replaced outlive followKept: no line held now has the address of one of them.
    releaseInBackground(std::move(replaced));
    releaseInBackground(std::move(changes));
}

void TaskListRows::followKept(const std::vector<Kept>& kept) {
    if (kept.empty())
        return;
    const std::vector<TaskListLines::Line>& lines = lines_.lines();
    // The lines now at another address than the one the index by id holds.
    const auto moved = [&](const Kept& line) { return lines[size_t(line.at)].get() != line.was; };
    const auto movedCount = size_t(std::ranges::count_if(kept, moved));
    // Many lines (a long selection marked or cleared) are found by one walk of the index by id, each
    // entry read where it says its line stands, instead of a look-up of each line's id; the few whose
    // place was not up to date are looked up after.
    constexpr size_t walkedFrom = 512;
    if (movedCount >= walkedFrom && qsizetype(movedCount) * 4 >= byId_.size()) {
        std::vector<const TaskListEntry*> was(lines.size(), nullptr);
        for (const Kept& line : kept)
            if (moved(line))
                was[size_t(line.at)] = line.was;
        size_t found = 0;
        for (Placed& placed : byId_) {
            if (placed.place < 0 || placed.place >= int(lines.size()))
                continue;
            const TaskListEntry*& before = was[size_t(placed.place)];
            if (before && before == placed.line) {
                placed.line = lines[size_t(placed.place)].get();
                before = nullptr;
                ++found;
            }
        }
        if (found < movedCount)
            for (const Kept& line : kept)
                if (was[size_t(line.at)])
                    byId_[lines[size_t(line.at)]->id] = Placed{lines[size_t(line.at)].get(), line.at};
    } else if (movedCount > 0) {
        for (const Kept& line : kept)
            if (moved(line))
                byId_[lines[size_t(line.at)]->id] = Placed{lines[size_t(line.at)].get(), line.at};
    }
    qsizetype marked = 0;
    qsizetype unmarked = 0;
    for (const Kept& line : kept)
        if (const bool selected = lines[size_t(line.at)]->selected; selected != line.wasSelected)
            ++(selected ? marked : unmarked);
    if (marked == 0 && unmarked == 0)
        return;
    // More marks taken away than kept (a click under a long selection): the selected ids are read off the
    // lines again, where striking each off would first copy the whole set the page may still share.
    const qsizetype stays = selected_.size() - unmarked;
    if (unmarked > stays + marked) {
        QSet<QString> selected;
        selected.reserve(stays + marked);
        for (const TaskListEntry& line : lines_)
            if (line.selected)
                selected.insert(line.id);
        releaseInBackground(std::exchange(selected_, std::move(selected)));
        return;
    }
    selected_.reserve(selected_.size() + marked);
    for (const Kept& line : kept) {
        const TaskListEntry& now = *lines[size_t(line.at)];
        if (now.selected == line.wasSelected)
            continue;
        if (now.selected)
            selected_.insert(now.id);
        else
            selected_.remove(now.id);
    }
}

void TaskListRows::patch(std::vector<Next> next) {
    std::vector<TaskListLines::Line>& lines = lines_.lines();
    const int before = int(lines.size());
    // A list's first lines are taken as they come.
    if (lines.empty()) {
        if (next.empty())
            return;
        beginInsertRows(QModelIndex(), 0, int(next.size()) - 1);
        lines.reserve(next.size());
        taskLines_.reserve(qsizetype(next.size()));
        byId_.reserve(qsizetype(next.size()));
        for (Next& line : next) {
            arrived(*line.fresh, int(lines.size()));
            lines.push_back(std::move(line.fresh));
        }
        endInsertRows();
        emit countChanged();
        return;
    }
    // How many lines the next set has: a run of kept lines counts each.
    const auto linesOf = [](const Next& line) { return line.current >= 0 && !line.fresh ? line.count : 1; };
    std::size_t wanted = 0;
    for (const Next& line : next)
        wanted += size_t(linesOf(line));
    // Every line kept where it stands, some with new content (a line's task changed, the window selected
    // it): only those are told changed, without a walk of the rest for moves.
    if (wanted == lines.size() && std::ranges::all_of(next, [&, at = 0](const Next& line) mutable {
            const bool inPlace = line.current == at;
            at += linesOf(line);
            return inPlace;
        })) {
        std::vector<Change> changes;
        int at = 0;
        for (Next& line : next) {
            const int span = linesOf(line);
            if (line.fresh)
                changes.push_back(Change{at, std::move(line.fresh), false, false, line.differs});
            at += span;
        }
        releaseInBackground(std::move(next));
        replace(std::move(changes));
        return;
    }
    // When more lines go than stay (a long page moved to the Trash), the indexes of the lines are made
    // again from those that stay, once the others are gone, instead of struck off line by line.
    const auto keptOf = [&](const Next& line) { return line.current >= 0 ? linesOf(line) : 0; };
    const int kept = std::accumulate(next.begin(), next.end(), 0,
                                     [&](int sum, const Next& line) { return sum + keptOf(line); });
    const bool reindexed = before - kept > kept;
    if (reindexed) {
        releaseInBackground(std::exchange(byId_, {}));
        releaseInBackground(std::exchange(taskLines_, {}));
        releaseInBackground(std::exchange(selected_, {}));
    }
    // The lines from `start` to `end` go, in one removal.
    const auto removeLines = [&](int start, int end) {
        beginRemoveRows(QModelIndex(), start, end);
        for (int at = start; at <= end && !reindexed; ++at)
            left(*lines[size_t(at)]);
        releaseInBackground(
            std::vector<TaskListLines::Line>(std::make_move_iterator(lines.begin() + start),
                                             std::make_move_iterator(lines.begin() + end + 1)));
        lines.erase(lines.begin() + start, lines.begin() + end + 1);
        endRemoveRows();
    };
    // Whether the kept lines keep their order: each of them stands after the one kept before it.
    bool inOrder = true;
    for (int end = 0; const Next& line : next) {
        if (line.current < 0)
            continue;
        if (line.current < end) {
            inOrder = false;
            break;
        }
        end = line.current + linesOf(line);
    }
    if (inOrder) {
        // Nothing kept changed its order (lines only came, went or changed): the lines between the kept
        // ones go, from the end, found from the kept runs without a walk of every line.
        int end = before;
        for (auto line = next.rbegin();; ++line) {
            while (line != next.rend() && line->current < 0)
                ++line;
            const int keptEnd = line == next.rend() ? 0 : line->current + linesOf(*line);
            if (keptEnd < end)
                removeLines(keptEnd, end - 1);
            if (line == next.rend())
                break;
            end = line->current;
        }
    } else {
        // Where each current line is wanted, and which current line each place now holds; lines that
        // arrived hold none.
        std::vector<int> wantedAt(static_cast<size_t>(before), -1);
        for (int i = 0; const Next& line : next) {
            if (line.current >= 0)
                for (int k = 0; k < linesOf(line); ++k)
                    wantedAt[size_t(line.current + k)] = i + k;
            i += linesOf(line);
        }
        std::vector<int> origin(static_cast<size_t>(before));
        for (int i = 0; i < before; ++i)
            origin[size_t(i)] = i;

        // Removals, from the end, in runs of adjacent lines.
        for (int end = before - 1; end >= 0;) {
            if (wantedAt[size_t(end)] >= 0) {
                --end;
                continue;
            }
            int start = end;
            while (start > 0 && wantedAt[size_t(start - 1)] < 0)
                --start;
            removeLines(start, end);
            origin.erase(origin.begin() + start, origin.begin() + end + 1);
            end = start - 1;
        }

        // The kept lines stay where the longest run of them already in the wanted order stands (the longest
        // increasing sequence of their places), and every other kept line moves once, in runs of neighbours
        // that travel together, to just behind the kept line it follows: the fewest moves that give the
        // order. A view pays for each move in proportion to the changes it has pending, so a few lines pushed
        // behind a long section must not move the long section instead.
        std::vector<int> keptOrder;
        keptOrder.reserve(wanted);
        for (const Next& line : next)
            if (line.current >= 0)
                for (int k = 0; k < linesOf(line); ++k)
                    keptOrder.push_back(line.current + k);
        std::vector<bool> stays(static_cast<size_t>(before), false);
        if (std::ranges::is_sorted(keptOrder)) {
            // Nothing kept changed its order (lines only came, went or changed): every kept line stays.
            for (const int current : keptOrder)
                stays[size_t(current)] = true;
        } else {
            // Patience sorting: tails[k] is the index in keptOrder of the smallest end of a run of
            // length k + 1.
            std::vector<int> tails;
            std::vector<int> previous(keptOrder.size(), -1);
            for (int at = 0; at < int(keptOrder.size()); ++at) {
                // A line after the longest run's end extends it: on a long list where a few lines moved,
                // that is nearly every line, which then costs no search.
                const auto place = !tails.empty() && keptOrder[size_t(tails.back())] < keptOrder[size_t(at)]
                                       ? tails.end()
                                       : std::lower_bound(tails.begin(), tails.end(), keptOrder[size_t(at)],
                                                          [&](int tail, int value) {
                                                              return keptOrder[size_t(tail)] < value;
                                                          });
                if (place != tails.begin())
                    previous[size_t(at)] = *(place - 1);
                if (place == tails.end())
                    tails.push_back(at);
                else
                    *place = at;
            }
            for (int at = tails.empty() ? -1 : tails.back(); at >= 0; at = previous[size_t(at)])
                stays[size_t(keptOrder[size_t(at)])] = true;
        }
        const auto placeOf = [&](int current) {
            return int(std::find(origin.begin(), origin.end(), current) - origin.begin());
        };
        for (size_t at = 0; at < keptOrder.size();) {
            if (stays[size_t(keptOrder[at])]) {
                ++at;
                continue;
            }
            // The run of lines to move: wanted one after another and standing one after another now.
            const int from = placeOf(keptOrder[at]);
            size_t runEnd = at + 1;
            while (runEnd < keptOrder.size() && !stays[size_t(keptOrder[runEnd])] &&
                   from + int(runEnd - at) < int(origin.size()) &&
                   origin[size_t(from) + (runEnd - at)] == keptOrder[runEnd])
                ++runEnd;
            const int length = int(runEnd - at);
            // Every kept line wanted before the run is in its place by now: the run goes right behind the
            // last.
            const int to = at == 0 ? 0 : placeOf(keptOrder[at - 1]) + 1;
            if (to < from || to > from + length) {
                beginMoveRows(QModelIndex(), from, from + length - 1, QModelIndex(), to);
                if (to < from) {
                    std::rotate(lines.begin() + to, lines.begin() + from, lines.begin() + from + length);
                    std::rotate(origin.begin() + to, origin.begin() + from, origin.begin() + from + length);
                } else {
                    std::rotate(lines.begin() + from, lines.begin() + from + length, lines.begin() + to);
                    std::rotate(origin.begin() + from, origin.begin() + from + length, origin.begin() + to);
                }
                endMoveRows();
            }
            for (size_t moved = at; moved < runEnd; ++moved)
                stays[size_t(keptOrder[moved])] = true;
            at = runEnd;
        }
    }

    if (reindexed) {
        byId_.reserve(qsizetype(wanted));
        taskLines_.reserve(qsizetype(wanted));
        for (int at = 0; at < int(lines.size()); ++at)
            arrived(*lines[size_t(at)], at);
    }
    // Room for the lines to come grows by doubling: a list that gains a line at a time must not move
    // every line it holds for each.
    if (wanted > lines.capacity())
        lines.reserve(std::max(wanted, lines.capacity() * 2));
    std::vector<TaskListLines::Line> replaced;
    // The kept lines stand in the wanted order: the new ones go in between, and kept ones given other
    // content are told changed. `i` is the place of the next set's line `entry` begins.
    for (size_t entry = 0, i = 0; entry < next.size();) {
        Next& target = next[entry];
        if (target.current < 0) {
            // New lines side by side arrive in one insertion.
            size_t end = entry + 1;
            while (end < next.size() && next[end].current < 0)
                ++end;
            const size_t count = end - entry;
            beginInsertRows(QModelIndex(), int(i), int(i + count) - 1);
            std::vector<TaskListLines::Line> arriving;
            arriving.reserve(count);
            for (size_t at = entry; at < end; ++at) {
                arrived(*next[at].fresh, int(i + (at - entry)));
                arriving.push_back(std::move(next[at].fresh));
            }
            lines.insert(lines.begin() + qsizetype(i), std::make_move_iterator(arriving.begin()),
                         std::make_move_iterator(arriving.end()));
            endInsertRows();
            i += count;
            entry = end;
            continue;
        }
        const auto span = size_t(linesOf(target));
        if (target.fresh && (target.differs || !(*target.fresh == *lines[i]))) {
            left(*lines[i]);
            arrived(*target.fresh, int(i));
            replaced.push_back(std::exchange(lines[i], std::move(target.fresh)));
            emit dataChanged(index(int(i)), index(int(i)));
        }
        i += span;
        ++entry;
    }
    // The lines replaced, and what is left of the wanted ones, may be the last holds of large lines.
    releaseInBackground(std::move(replaced));
    releaseInBackground(std::move(next));
    if (count() != before)
        emit countChanged();
}

} // namespace vorlenk

#include "moc_TaskListRows.cpp"
