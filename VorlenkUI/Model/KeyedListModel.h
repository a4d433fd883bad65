#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorlenk {

// A list model whose rows are records with an `id`, kept by the subclass in a vector. A new set of rows
// is applied as removals, moves, insertions and changes of single rows, never as a reset, so every row
// that stays keeps its delegate and its place in the view. Main thread only.
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // What a subclass keeps beside its rows follows each step while the view is told of it: `leaving`
    // inside a removal, `arriving` inside an insertion, `changed` (stored value, new value) after a row
    // that stays took its new value and before the change is announced.
    template <class Row> struct KeyedSteps {
        std::function<void(const Row&)> leaving;
        std::function<void(const Row&)> arriving;
        std::function<void(const Row& old, const Row& now)> changed;
    };

    // Brings `rows` to `next`, whose ids must be unique.
    template <class Row>
    void applyKeyed(std::vector<Row>& rows, std::vector<Row> next, const KeyedSteps<Row>& steps = {}) {
        using Key = std::decay_t<decltype(next.front().id)>;
        QSet<Key> wanted;
        for (const Row& row : next)
            wanted.insert(row.id);
        // Rows that go, from the bottom so the positions above stay valid.
        for (int i = int(rows.size()) - 1; i >= 0; --i) {
            if (wanted.contains(rows[size_t(i)].id))
                continue;
            beginRemoveRows(QModelIndex(), i, i);
            if (steps.leaving)
                steps.leaving(rows[size_t(i)]);
            rows.erase(rows.begin() + i);
            endRemoveRows();
        }
        // Walk the wanted order; rows before `i` are final. A row already here moves up into place, a new
        // one is inserted, and a row that stays changes only when its value did.
        for (int i = 0; i < int(next.size()); ++i) {
            Row& target = next[size_t(i)];
            if (i >= int(rows.size()) || !(rows[size_t(i)].id == target.id)) {
                int found = -1;
                for (int j = i + 1; j < int(rows.size()); ++j) {
                    if (rows[size_t(j)].id == target.id) {
                        found = j;
                        break;
                    }
                }
                if (found < 0) {
                    beginInsertRows(QModelIndex(), i, i);
                    rows.insert(rows.begin() + i, std::move(target));
                    if (steps.arriving)
                        steps.arriving(rows[size_t(i)]);
                    endInsertRows();
                    continue;
                }
                beginMoveRows(QModelIndex(), found, found, QModelIndex(), i);
                Row moved = std::move(rows[size_t(found)]);
                rows.erase(rows.begin() + found);
                rows.insert(rows.begin() + i, std::move(moved));
                endMoveRows();
            }
            if (rows[size_t(i)] == target)
                continue;
            const Row old = std::exchange(rows[size_t(i)], std::move(target));
            if (steps.changed)
                steps.changed(old, rows[size_t(i)]);
            emit dataChanged(index(i), index(i));
        }
    }
};

} // namespace vorlenk
