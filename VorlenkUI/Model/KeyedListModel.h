#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace vorlenk {

// A list model whose rows are records with a key of their own (an `id`, or another member), kept by the
// subclass in a vector. A new set of rows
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
        // A row that stays tells only the roles whose value changed, and nothing when none did, for a
        // model whose every role is a value of its row alone: the view's bindings on the other roles are
        // not evaluated again, nor any one once for each role it reads.
        bool changedRolesOnly = false;
        // Takes the rows of each removal once the view was told of it, to let them go where it likes;
        // without it they are freed at once.
        std::function<void(std::vector<Row>&&)> dropped;
    };

    // Brings `rows` to `next`, whose ids must be unique.
    template <class Row>
    void applyKeyed(std::vector<Row>& rows, std::vector<Row> next, const KeyedSteps<Row>& steps = {}) {
        applyKeyed(rows, std::move(next), &Row::id, steps);
    }

    // The same for rows known by another key: `key` gives a row's key (a member, or a function of the
    // row), unique among `next`.
    template <class Row, class KeyOf>
    requires std::invocable<const KeyOf&, const Row&>
    void applyKeyed(std::vector<Row>& rows, std::vector<Row> next, const KeyOf& key,
                    const KeyedSteps<Row>& steps = {}) {
        using Key = std::decay_t<std::invoke_result_t<const KeyOf&, const Row&>>;
        const auto keyOf = [&key](const Row& row) -> decltype(auto) { return std::invoke(key, row); };
        QSet<Key> wanted;
        for (const Row& row : next)
            wanted.insert(keyOf(row));
        // Rows that go, a run of neighbours at a time, from the bottom so the positions above stay valid.
        for (int last = int(rows.size()) - 1; last >= 0; --last) {
            if (wanted.contains(keyOf(rows[size_t(last)])))
                continue;
            int first = last;
            while (first > 0 && !wanted.contains(keyOf(rows[size_t(first - 1)])))
                --first;
            removeKeyed(rows, first, last, steps);
            last = first;
        }
        // Walk the wanted order; rows before `i` are final. A row already here moves up into place, a run
        // of new ones is inserted at once, and a row that stays changes only when its value did. The keys
        // here are gathered at the first row out of place: a list that only changes values never needs
        // them, and a long one filled or grown tells its view of one insertion, not one per row.
        std::optional<QSet<Key>> here;
        for (int i = 0; i < int(next.size()); ++i) {
            Row& target = next[size_t(i)];
            if (i >= int(rows.size()) || !(keyOf(rows[size_t(i)]) == keyOf(target))) {
                if (!here) {
                    here.emplace();
                    here->reserve(qsizetype(rows.size()));
                    for (const Row& row : rows)
                        here->insert(keyOf(row));
                }
                if (!here->contains(keyOf(target))) {
                    int last = i;
                    while (last + 1 < int(next.size()) && !here->contains(keyOf(next[size_t(last + 1)])))
                        ++last;
                    beginInsertRows(QModelIndex(), i, last);
                    rows.insert(rows.begin() + i, std::make_move_iterator(next.begin() + i),
                                std::make_move_iterator(next.begin() + last + 1));
                    if (steps.arriving)
                        for (int at = i; at <= last; ++at)
                            steps.arriving(rows[size_t(at)]);
                    endInsertRows();
                    i = last;
                    continue;
                }
                int found = -1;
                for (int j = i + 1; j < int(rows.size()); ++j) {
                    if (keyOf(rows[size_t(j)]) == keyOf(target)) {
                        found = j;
                        break;
                    }
                }
                if (found < 0) {
                    // Not reached, as a key here and not at `i` stands below it; kept so that a wanted row
                    // is never dropped.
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
            const std::vector<std::pair<int, QVariant>> before =
                steps.changedRolesOnly ? valuesAt(i) : std::vector<std::pair<int, QVariant>>{};
            const Row old = std::exchange(rows[size_t(i)], std::move(target));
            if (steps.changed)
                steps.changed(old, rows[size_t(i)]);
            if (!steps.changedRolesOnly) {
                emit dataChanged(index(i), index(i));
                continue;
            }
            QList<int> roles;
            for (const auto& [role, value] : before)
                if (data(index(i), role) != value)
                    roles.append(role);
            if (!roles.isEmpty())
                emit dataChanged(index(i), index(i), roles);
        }
        // Rows beyond the wanted ones can only be second copies of a key placed above.
        if (rows.size() > next.size())
            removeKeyed(rows, int(next.size()), int(rows.size()) - 1, steps);
    }

private:
    // The row's value of each of its roles.
    std::vector<std::pair<int, QVariant>> valuesAt(int row) const {
        std::vector<std::pair<int, QVariant>> values;
        const QHash<int, QByteArray> names = roleNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            values.emplace_back(it.key(), data(index(row), it.key()));
        return values;
    }

    template <class Row>
    void removeKeyed(std::vector<Row>& rows, int first, int last, const KeyedSteps<Row>& steps) {
        beginRemoveRows(QModelIndex(), first, last);
        if (steps.leaving)
            for (int i = last; i >= first; --i)
                steps.leaving(rows[size_t(i)]);
        std::vector<Row> gone;
        if (steps.dropped)
            gone.assign(std::make_move_iterator(rows.begin() + first),
                        std::make_move_iterator(rows.begin() + last + 1));
        rows.erase(rows.begin() + first, rows.begin() + last + 1);
        endRemoveRows();
        if (steps.dropped)
            steps.dropped(std::move(gone));
    }
};

} // namespace vorlenk
