/*
 * Holds a list's lines in one vector and changes it by two routes: a whole new set goes through
 * the base class's keyed steps, while added lines and new values are written straight into the
 * vector with the matching model signals. Values are stored before dataChanged goes out, so a view
 * that reads back at once gets the new ones.
 */
#include "VorlenkUI/Model/KeyedRows.h"

#include <QThreadPool>
#include <algorithm>
#include <iterator>
#include <memory>

namespace vorlenk {

int KeyedRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant KeyedRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const Line& line = lines_[size_t(index.row())];
    switch (role) {
    case idRole:
    case Qt::DisplayRole:
        return line.id;
    case lineRole:
        return line.values;
    default:
        return {};
    }
}

QHash<int, QByteArray> KeyedRows::roleNames() const {
    return {{idRole, "lineId"}, {lineRole, "line"}};
}

int KeyedRows::indexOf(const QString& id) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].id == id)
            return int(i);
    return -1;
}

QStringList KeyedRows::ids() const {
    QStringList out;
    for (const Line& line : lines_)
        out << line.id;
    return out;
}

void KeyedRows::apply(std::vector<Line> next) {
    // Compared after the steps, so swapping three lines for three others sends row signals but no
    // countChanged.
    const int before = count();
    KeyedSteps<Line> steps;
    // Many lines gone at once (a Trash of thousands emptied or restored) are freed off the main thread:
    // each holds a few maps and lists of values, and freeing them all would hold the window.
    steps.dropped = [](std::vector<Line>&& gone) {
        // The limit applies to each removed run, not to the whole call: a shorter run stays in
        // removeKeyed's local vector and is freed when that returns.
        constexpr std::size_t freedHere = 1000;
        if (gone.size() < freedHere)
            return;
        QThreadPool::globalInstance()->start(
            [held = std::make_shared<std::vector<Line>>(std::move(gone))]() mutable { held.reset(); });
    };
    applyKeyed(lines_, std::move(next), steps);
    if (count() != before)
        emit countChanged();
}

void KeyedRows::append(std::vector<Line> more) {
    // An empty insertion would give beginInsertRows a last row before its first. With 5 lines held
    // and 3 added, rows 5 to 7 are announced.
    if (more.empty())
        return;
    const int first = count();
    beginInsertRows(QModelIndex(), first, first + int(more.size()) - 1);
    lines_.insert(lines_.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    endInsertRows();
    emit countChanged();
}

void KeyedRows::change(int index, QVariantMap values) {
    Line& line = lines_.at(size_t(index));
    if (line.values == values)
        return;
    line.values = std::move(values);
    emit dataChanged(this->index(index), this->index(index), {lineRole});
}

void KeyedRows::setValue(const std::vector<int>& indexes, const QString& key, const QVariant& value) {
    std::size_t at = 0;
    while (at < indexes.size()) {
        const int first = indexes[at];
        int last = first;
        // Indexes 2, 3, 4, 7 give two signals, for 2 to 4 and for 7. A lower index after a higher
        // one would join the run without lowering `first`, leaving its line untold, hence the
        // ascending order.
        for (; at < indexes.size() && indexes[at] <= last + 1; ++at) {
            last = std::max(last, indexes[at]);
            lines_.at(std::size_t(indexes[at])).values.insert(key, value);
        }
        emit dataChanged(index(first), index(last), {lineRole});
    }
}

} // namespace vorlenk

#include "moc_KeyedRows.cpp"
