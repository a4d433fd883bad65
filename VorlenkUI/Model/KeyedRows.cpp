#include "VorlenkUI/Model/KeyedRows.h"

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
    applyKeyed(lines_, std::move(next));
    if (count() != before)
        emit countChanged();
}

void KeyedRows::change(int index, QVariantMap values) {
    Line& line = lines_.at(size_t(index));
    if (line.values == values)
        return;
    line.values = std::move(values);
    emit dataChanged(this->index(index), this->index(index), {lineRole});
}

} // namespace vorlenk

#include "moc_KeyedRows.cpp"
