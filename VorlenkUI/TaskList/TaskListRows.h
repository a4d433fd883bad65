#pragma once

#include "VorlenkUI/TaskList/TaskListLines.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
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

    // One line of the next set: the line now at `current` kept (moved when it is wanted elsewhere), with
    // `fresh` as its new content when given; or, with no current line (-1), `fresh` arriving. A kept line
    // without new content may stand for `count` current lines from `current` on, kept in their order: a
    // long list's lines that stay are named in a few runs rather than one by one. `differs` when `fresh`
    // was already found to read otherwise than the current line (nextOf): it is taken without comparing
    // the two again, which on a long page costs as much as finding them.
    struct Next {
        int current = -1;
        TaskListLines::Line fresh{};
        int count = 1;
        bool differs = false;
    };
    // New content for the line at `at`, which stays where it stands. `markOnly` when `fresh` is that line
    // with the other selection mark: it is then taken without comparing the rest of the line. `markOnly`
    // without `fresh`: the line takes `selected` as its mark, where it stands when the list alone holds
    // it (no view has it to compare), else as a copy with that mark. `differs` when `fresh` is known to
    // read otherwise than the line, which is then not compared again.
    struct Change {
        int at = 0;
        TaskListLines::Line fresh{};
        bool markOnly = false;
        bool selected = false;
        bool differs = false;
    };

    explicit TaskListRows(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(lines_.size()); }
    const TaskListLines& entries() const { return lines_; }
    // The line's position, or -1. Found from the id and the place the line last stood, outward from
    // there, so a click on a long page does not walk its lines.
    Q_INVOKABLE int indexOf(const QString& id) const;
    // The line with the id, or null.
    const TaskListEntry* find(const QString& id) const;
    // Whether some line shows the task.
    bool showsTask(const ID<TaskItem>& taskId) const { return taskLines_.contains(taskId); }
    // How many lines show the task.
    int linesShowing(const ID<TaskItem>& taskId) const { return taskLines_.value(taskId, 0); }
    // The ids of the lines drawn selected.
    const QSet<QString>& selectedIds() const { return selected_; }

    // Brings the lines to `next`, each line known by its id. Ids must be unique.
    void apply(std::vector<TaskListEntry> next);
    // What `apply` brings the lines to, named against `current`: each line of `next` that `current`
    // holds under its id is kept, without new content where it reads the same, and named as differing
    // where it does not. Pure, so a long page's next lines can be worked out off the main thread from a
    // copy of the lines it holds, and taken as long as the list still holds those very lines.
    static std::vector<Next> nextOf(const TaskListLines& current, std::vector<TaskListEntry> next);
    // Brings the lines to `next`, which names the current lines it keeps (each at most once); the lines it
    // does not name go. A run of kept lines (`Next::count`) is taken as its lines one by one would be. A kept
    // line given fresh content is told changed only when the content differs (or is named as differing).
    // Ids must be unique in the result. Works in the lines that change, not in those that stay.
    void patch(std::vector<Next> next);
    // Gives the lines their new content where it differs, each line kept at its place; only those are
    // told changed.
    void replace(std::vector<Change> changes);

signals:
    void countChanged();

private:
    // A line and where it stood when last placed or found: right until lines before it come, go or move,
    // and then off by as many places as they were.
    struct Placed {
        const TaskListEntry* line = nullptr;
        mutable int place = 0;
    };

    // A line given new content under its id and task: the line it replaced, still alive, or the line
    // itself when it took its new mark in place, and the mark it had.
    struct Kept {
        int at = 0;
        const TaskListEntry* was = nullptr;
        bool wasSelected = false;
    };

    void arrived(const TaskListEntry& line, int place);
    // Brings the index by id and the selected ids to the kept lines' new content.
    void followKept(const std::vector<Kept>& kept);
    void left(const TaskListEntry& line);
    // The position of `line`, looked for outward from `hint` both ways at once; -1 when not held.
    int placeNear(const TaskListEntry* line, int hint) const;

    TaskListLines lines_;
    // How many lines show each task, kept with every line that arrives or leaves.
    QHash<ID<TaskItem>, int> taskLines_;
    // Every line by its id, kept with every line that arrives or leaves.
    QHash<QString, Placed> byId_;
    QSet<QString> selected_;
};

} // namespace vorlenk
