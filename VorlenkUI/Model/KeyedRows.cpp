#include "VorlenkUI/LogbookReview/KeyedRows.h"

#include <QSet>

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
    const int before = count();
    QSet<QString> wanted;
    for (const Line& line : next)
        wanted.insert(line.id);
    // Lines that go, from the bottom so the positions above stay valid.
    for (int i = int(lines_.size()) - 1; i >= 0; --i) {
        if (wanted.contains(lines_[size_t(i)].id))
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        lines_.erase(lines_.begin() + i);
        endRemoveRows();
    }
    // Walk the wanted order; lines before `i` are final. A line already here moves up into place, a new
    // one is inserted, and a line that stays where it is changes only when its values did.
    for (int i = 0; i < int(next.size()); ++i) {
        Line& target = next[size_t(i)];
        if (i < int(lines_.size()) && lines_[size_t(i)].id == target.id) {
            if (!(lines_[size_t(i)] == target)) {
                lines_[size_t(i)] = std::move(target);
                emit dataChanged(index(i), index(i));
            }
            continue;
        }
        int found = -1;
        for (int j = i + 1; j < int(lines_.size()); ++j) {
            if (lines_[size_t(j)].id == target.id) {
                found = j;
                break;
            }
        }
        if (found < 0) {
            beginInsertRows(QModelIndex(), i, i);
            lines_.insert(lines_.begin() + i, std::move(target));
            endInsertRows();
            continue;
        }
        beginMoveRows(QModelIndex(), found, found, QModelIndex(), i);
        Line moved = std::move(lines_[size_t(found)]);
        lines_.erase(lines_.begin() + found);
        lines_.insert(lines_.begin() + i, std::move(moved));
        endMoveRows();
        if (!(lines_[size_t(i)] == target)) {
            lines_[size_t(i)] = std::move(target);
            emit dataChanged(index(i), index(i));
        }
    }
    if (count() != before)
        emit countChanged();
}

} // namespace vorlenk
