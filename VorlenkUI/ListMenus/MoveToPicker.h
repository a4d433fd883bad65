#pragma once

#include "VorlenkUI/ListMenus/MoveDestinations.h"
#include "VorlenkUI/Model/KeyedListModel.h"

#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

class CommandContext;
class MoveCommands;

// The searchable "Move to" list the desktop opens in place of the submenu once the destinations are
// more than a menu shows in the smallest window: a field over the destinations in the submenu's order
// (the lists, the projects without an area, then each area followed by its projects), narrowed as the
// person types. Up and Down move the selection, Return moves the tasks to the selected destination,
// Escape closes it. It opens for the tasks the window's presentation holds and moves them through the
// command layer. Main thread only.
class MoveToPicker : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool presented READ presented NOTIFY presentedChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString title READ title NOTIFY presentedChanged)
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectionChanged)
    Q_PROPERTY(int count READ count NOTIFY linesChanged)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(int cardWidth READ cardWidth CONSTANT)
    Q_PROPERTY(int cardTop READ cardTop CONSTANT)
    Q_PROPERTY(int listMaxHeight READ listMaxHeight CONSTANT)

public:
    enum Role {
        idRole = Qt::UserRole + 1,
        titleRole,
        subtitleRole,
        shownAreaRole,
        indentRole,
        selectedRole,
        accessibleNameRole
    };

    struct Line {
        // The row's identifier, also its accessibility identifier: "move-to-list-inbox",
        // "move-to-area-<id>", "move-to-project-<id>".
        QString id;
        MoveDestination destination;
        // The area a project belongs to; empty for the rest.
        QString subtitle;
        // 1 for a project set in under its area's row.
        int indent = 0;
        // The area shown beside a project whose area's row the query left out; empty for the rest.
        QString shownArea;
        QString accessibleName;
        bool operator==(const Line&) const = default;
    };

    // A "Move to" submenu holds up to this many destinations; more open the searchable list.
    static constexpr size_t menuLimit = 12;
    static bool wantsPicker(const MoveDestinations& destinations);
    // The destinations in the submenu's order whose title, or whose area's name, holds every word of
    // the query, ignoring case; all of them for a blank query. A project stays set in under its area
    // while the area's row is shown; otherwise it names its area beside its title.
    static std::vector<Line> lines(const MoveDestinations& destinations, const QString& query);
    // Opens the list for the tasks.
    static void open(CommandContext& context, std::vector<ID<TaskItem>> taskIds);

    MoveToPicker(CommandContext& context, MoveCommands& moves, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Line>& shownLines() const { return lines_; }
    bool presented() const;
    QString query() const { return query_; }
    void setQuery(const QString& query);
    // "Move to", or "Move N Tasks to" for more than one task.
    QString title() const;
    int selectedRow() const { return lines_.empty() ? -1 : selected_; }
    int count() const { return int(lines_.size()); }
    static QString emptyText();
    static QString placeholder();
    static int cardWidth() { return 420; }
    static int cardTop() { return 56; }
    static int listMaxHeight() { return 360; }

    Q_INVOKABLE void moveUp() { select(selected_ - 1); }
    Q_INVOKABLE void moveDown() { select(selected_ + 1); }
    // Moves the tasks to the selected destination and closes; does nothing while nothing matches.
    Q_INVOKABLE void activateSelected() { activateRow(selected_); }
    Q_INVOKABLE void activateRow(int row);
    Q_INVOKABLE void close();

signals:
    void presentedChanged();
    void queryChanged();
    void selectionChanged();
    void linesChanged();
    // The keyboard moved the selection onto this row: the view brings it into sight.
    void selectionMoved(int row);

private:
    void opened();
    void refresh();
    void select(int row);

    CommandContext& context_;
    MoveCommands& moves_;
    MoveDestinations destinations_;
    QString query_;
    std::vector<Line> lines_;
    int selected_ = 0;
};

} // namespace vorlenk
