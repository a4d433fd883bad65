#pragma once

#include "VorlenkUI/Model/KeyedListModel.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

class CollectionCommands;
class CommandContext;

// The Collections view's sidebar: one row per collection in the read model's order, with its icon and
// name, the row of the shown collection selected. Rows keep their identity across updates (moves,
// inserts, removes, never a reset). Choosing a row selects its collection for the page; a row dragged
// onto another reorders the collections through the command layer; Delete and the row menu's "Delete
// Collection…" ask to confirm; the menu's "Edit Collection…" opens the editor. With no collection, an
// empty state offers "New Collection". Nothing is written here. Main thread only.
class CollectionsSidebarModel : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY countChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT)
    Q_PROPERTY(QString emptySymbol READ emptySymbol CONSTANT)
    Q_PROPERTY(QString newCollectionTitle READ newCollectionTitle CONSTANT)
    Q_PROPERTY(QString editTitle READ editTitle CONSTANT)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (Vim's "h", a click into it).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)
public:
    ColumnFocus* columnFocus() const { return focus_; }

    struct Row {
        QString id;
        QString name;
        QString symbol;
        bool selected = false;
        bool operator==(const Row&) const = default;
    };

    enum Role {
        collectionIdRole = Qt::UserRole + 1,
        nameRole,
        symbolRole,
        selectedRole,
        identifierRole,
    };

    CollectionsSidebarModel(CommandContext& context, CollectionCommands& collections,
                            NavigationSelection& selection, EditorNavigation& editor,
                            QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const std::vector<Row>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.empty(); }
    static QString emptyTitle();
    static QString emptyHint();
    static QString emptySymbol() { return QStringLiteral("folder.badge.gearshape"); }
    static QString newCollectionTitle();
    static QString editTitle();
    static QString deleteTitle();
    static QString accessibleName();
    // The list-move destination of a row let go over another: below it when it came from above, above it
    // when it came from below.
    static int dropDestination(int from, int onto);

    Q_INVOKABLE void select(const QString& collectionId);
    // The empty state's button: shows the Collections view when it is not shown, then opens the editor
    // for a new collection.
    Q_INVOKABLE void newCollection();
    // The row menu's entries: edit (only while the collection exists) and asking to delete.
    Q_INVOKABLE void editCollection(const QString& collectionId);
    Q_INVOKABLE void requestDelete(const QString& collectionId);
    // The row at `from` let go over the row at `onto`.
    Q_INVOKABLE void dropRow(int from, int onto);
    // A key of the focused list (the toolkit's key code, no modifiers); true when it was used. Delete
    // asks to delete the selected collection; Up and Down choose the row above or below.
    Q_INVOKABLE bool handleKey(int key);

    void refresh();

signals:
    void countChanged();

private:
    ColumnFocus* focus_ = nullptr;
    std::optional<ID<TaskCollection>> selectedId() const;
    std::vector<Row> buildRows() const;

    CommandContext& context_;
    CollectionCommands& collections_;
    NavigationSelection& selection_;
    std::vector<Row> rows_;
};

} // namespace vorlenk
