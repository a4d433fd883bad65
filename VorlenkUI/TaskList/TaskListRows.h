#pragma once

#include "VorlenkUI/TaskList/TaskListEntry.h"

#include <QAbstractListModel>
#include <vector>

namespace vorlenk {

// The lines of a task list as the list view's model. A new set of lines is applied as removals, moves,
// insertions and changes of single lines, never as a reset, so every line that stays keeps its
// delegate, its animations and its place in the view. Main thread only.
class TaskListRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { idRole = Qt::UserRole + 1, kindRole, entryRole };

    explicit TaskListRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(entries_.size()); }
    const std::vector<TaskListEntry>& entries() const { return entries_; }
    // The line's position, or -1.
    Q_INVOKABLE int indexOf(const QString& id) const;

    // Brings the lines to `next`. Ids must be unique.
    void apply(std::vector<TaskListEntry> next);

signals:
    void countChanged();

private:
    std::vector<TaskListEntry> entries_;
};

} // namespace vorlenk
