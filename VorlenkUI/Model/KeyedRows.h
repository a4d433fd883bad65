#pragma once

#include "VorlenkUI/Model/KeyedListModel.h"

#include <QVariantMap>
#include <vector>

namespace vorlenk {

// The lines of a page list as a list view's model: each line an id and the values its delegate shows. A
// new set of lines is applied as removals, moves, insertions and changes of single lines, never as a
// reset, so every line that stays keeps its delegate and its place in the view. Main thread only.
class KeyedRows : public KeyedListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    struct Line {
        QString id;
        QVariantMap values;
        bool operator==(const Line&) const = default;
    };
    enum Role { idRole = Qt::UserRole + 1, lineRole };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(lines_.size()); }
    const std::vector<Line>& lines() const { return lines_; }
    // The line's position, or -1.
    Q_INVOKABLE int indexOf(const QString& id) const;
    QStringList ids() const;

    // Brings the lines to `next`, whose ids must be unique.
    void apply(std::vector<Line> next);
    // Adds `more`, whose ids must be new, after the last line: one insertion.
    void append(std::vector<Line> more);
    // Gives the line at `index` new values, its id and place kept: a change of a few lines of a long
    // list, without walking the others.
    void change(int index, QVariantMap values);
    // Sets one value of the lines at `indexes`, in ascending order, their ids and places kept: each run
    // of neighbouring lines is told as one change, so many lines changed at once cost one walk of them.
    void setValue(const std::vector<int>& indexes, const QString& key, const QVariant& value);

signals:
    void countChanged();

private:
    std::vector<Line> lines_;
};

} // namespace vorlenk
