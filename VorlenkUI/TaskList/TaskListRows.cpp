#include "VorlenkUI/TaskList/TaskListRows.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "VorlenkUI/TaskList/TaskListEntryView.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace vorlenk {

TaskListRows::TaskListRows(QObject* parent) : QAbstractListModel(parent) {}

int TaskListRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant TaskListRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(entries_.size()))
        return {};
    const TaskListEntry& entry = entries_[size_t(index.row())];
    switch (role) {
    case idRole:
    case Qt::DisplayRole:
        return entry.id;
    case kindRole:
        return TaskListEntry::kindName(entry.kind);
    case entryRole:
        return QVariant::fromValue(TaskListEntryView(entry));
    default:
        return {};
    }
}

QHash<int, QByteArray> TaskListRows::roleNames() const {
    return {{idRole, "rowId"}, {kindRole, "kind"}, {entryRole, "entry"}};
}

int TaskListRows::indexOf(const QString& id) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == id)
            return int(i);
    }
    return -1;
}

void TaskListRows::apply(std::vector<TaskListEntry> next) {
    const int before = count();
    // A list's first lines are taken as they come: the walk below would move them into a second vector
    // as large as the first.
    if (entries_.empty()) {
        if (next.empty())
            return;
        beginInsertRows(QModelIndex(), 0, int(next.size()) - 1);
        entries_ = std::move(next);
        endInsertRows();
        emit countChanged();
        return;
    }
    QHash<QString, int> wantedAt;
    wantedAt.reserve(qsizetype(next.size()));
    for (int i = 0; i < int(next.size()); ++i)
        wantedAt.insert(next[size_t(i)].id, i);

    // Removals, from the end, in runs of adjacent lines.
    for (int end = int(entries_.size()) - 1; end >= 0;) {
        if (wantedAt.contains(entries_[size_t(end)].id)) {
            --end;
            continue;
        }
        int start = end;
        while (start > 0 && !wantedAt.contains(entries_[size_t(start - 1)].id))
            --start;
        beginRemoveRows(QModelIndex(), start, end);
        entries_.erase(entries_.begin() + start, entries_.begin() + end + 1);
        endRemoveRows();
        end = start - 1;
    }

    entries_.reserve(next.size());
    QSet<QString> here;
    here.reserve(qsizetype(entries_.size()));
    for (const TaskListEntry& entry : entries_)
        here.insert(entry.id);

    // Walk the wanted order; lines before `i` are final. A line already here moves into place and a new
    // one is inserted. When the line in the way is the one that moved down (the wanted line is right
    // behind it), that line moves instead, so one row moved anywhere costs one move.
    for (int i = 0; i < int(next.size());) {
        TaskListEntry& target = next[size_t(i)];
        if (i < int(entries_.size()) && entries_[size_t(i)].id == target.id) {
            if (!(entries_[size_t(i)] == target)) {
                entries_[size_t(i)] = std::move(target);
                emit dataChanged(index(i), index(i));
            }
            ++i;
            continue;
        }
        if (!here.contains(target.id)) {
            // New lines side by side arrive in one insertion.
            int end = i + 1;
            while (end < int(next.size()) && !here.contains(next[size_t(end)].id))
                ++end;
            beginInsertRows(QModelIndex(), i, end - 1);
            entries_.insert(entries_.begin() + i, std::make_move_iterator(next.begin() + i),
                            std::make_move_iterator(next.begin() + end));
            endInsertRows();
            i = end;
            continue;
        }
        int found = -1;
        for (int j = i + 1; j < int(entries_.size()); ++j) {
            if (entries_[size_t(j)].id == target.id) {
                found = j;
                break;
            }
        }
        const int last = int(entries_.size()) - 1;
        const int occupantWanted = std::min(wantedAt.value(entries_[size_t(i)].id), last);
        if (found == i + 1 && occupantWanted > found) {
            beginMoveRows(QModelIndex(), i, i, QModelIndex(), occupantWanted + 1);
            TaskListEntry moved = std::move(entries_[size_t(i)]);
            entries_.erase(entries_.begin() + i);
            entries_.insert(entries_.begin() + occupantWanted, std::move(moved));
            endMoveRows();
            continue;
        }
        beginMoveRows(QModelIndex(), found, found, QModelIndex(), i);
        TaskListEntry moved = std::move(entries_[size_t(found)]);
        entries_.erase(entries_.begin() + found);
        entries_.insert(entries_.begin() + i, std::move(moved));
        endMoveRows();
    }
    // What is left of the new lines are copies of lines kept in place, as many as the list is long.
    releaseInBackground(std::move(next));
    releaseInBackground(std::move(wantedAt));
    if (count() != before)
        emit countChanged();
}

} // namespace vorlenk
