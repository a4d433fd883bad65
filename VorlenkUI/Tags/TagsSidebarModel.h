#pragma once

#include "VorlenkUI/Model/KeyedListModel.h"
#include "VorlenkUI/Navigation/ColumnFocus.h"
#include "VorlenkUI/Navigation/ShownViewFollower.h"
#include "VorlenkUI/Sidebar/SidebarFilterFieldModel.h"
#include "VorlenkUI/Tags/TagShortcutStore.h"
#include "VorlenkUI/Tags/TagTreeRow.h"
#include "VorlenkUI/Tags/TagsStore.h"

#include <QFont>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace vorlenk {

class TagCommands;

// The Tags view's sidebar: the tag outline with its filter, the empty state and the outline's keys.
// Without a filter the rows follow the unfolded tree with its mirrors; with one, every matching tag with
// its ancestors and subtrees, all open, no mirrors. Rows keep their identity across updates (moves,
// inserts, removes, never a reset), so an open rename field stays in place. Selecting a row selects its
// tag for the page (an echo row selects nothing); Up, Down, Left and Right go to the tags store; Return
// renames the selected tag; Delete asks to delete it. A real row has the tag's context menu; mirror and echo
// rows have none. Main thread only.
class TagsSidebarModel : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY emptyChanged)
    Q_PROPERTY(vorlenk::SidebarFilterFieldModel* filterField READ filterField CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyHint READ emptyHint CONSTANT)
    Q_PROPERTY(QString newTagTitle READ newTagTitle CONSTANT)
    Q_PROPERTY(QString topLevelTitle READ topLevelTitle CONSTANT)
    // The "Top Level" strip: an 18-point sidebar row under the outline, its text in the caption font,
    // its tint the sidebar row's wash shape.
    Q_PROPERTY(double topLevelHeight READ topLevelHeight CONSTANT)
    Q_PROPERTY(QFont topLevelFont READ topLevelFont CONSTANT)
    Q_PROPERTY(double washInset READ washInset CONSTANT)
    Q_PROPERTY(double washRadius READ washRadius CONSTANT)
    Q_PROPERTY(QString renamePlaceholder READ renamePlaceholder CONSTANT)
    Q_PROPERTY(QString mirrorLabel READ mirrorLabel CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)

    // The sidebar holds the keyboard as the window's sidebar column: the view reports its focus there and
    // takes the keyboard when it turns true (Vim's "h", a click into it).
    Q_PROPERTY(vorlenk::ColumnFocus* columnFocus READ columnFocus CONSTANT)
public:
    ColumnFocus* columnFocus() const { return focus_; }

    enum Role {
        keyRole = Qt::UserRole + 1,
        tagIdRole,
        nameRole,
        kindRole,
        indentRole,
        hasChildrenRole,
        expandedRole,
        mirroredRole,
        swatchColorRole,
        swatchEnabledRole,
        swatchLabelRole,
        selectedRole,
        renamingRole,
        shortcutKeyRole,
        shortcutInactiveRole,
        pillRole,
        pillTextRole,
        disclosureLabelRole,
        accessibleTextRole,
        identifierRole,
    };

    // The shortcut store is optional: without one no row shows a key.
    TagsSidebarModel(TagCommands& commands, TagsStore& tags, TagShortcutStore* shortcuts,
                     QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const std::vector<TagTreeRow>& rows() const { return rows_; }
    bool isEmpty() const;
    SidebarFilterFieldModel* filterField() { return &filter_; }
    const std::optional<QString>& filter() const { return filter_.filter(); }
    QString emptyTitle() const;
    QString emptyHint() const;
    QString newTagTitle() const;
    QString topLevelTitle() const;
    static constexpr double topLevelStripHeight = 18;
    static double topLevelHeight();
    static QFont topLevelFont();
    static double washInset();
    static double washRadius();
    QString renamePlaceholder() const;
    QString mirrorLabel() const;
    QString accessibleName() const;

    // The row's position by key; -1 when absent.
    Q_INVOKABLE int indexOf(const QString& key) const;
    // None closes the filter.
    void setFilter(std::optional<QString> text) { filter_.setFilter(std::move(text)); }

    Q_INVOKABLE void select(const QString& key);
    Q_INVOKABLE void toggle(const QString& key);
    Q_INVOKABLE void openColourPicker(const QString& key);
    Q_INVOKABLE void newTag();
    Q_INVOKABLE void requestDelete();
    // The context menu of a real row, built now; empty for mirror and echo rows.
    Q_INVOKABLE QVariantList menu(const QString& key) const;
    // The real row of the page's selected tag; empty when no tag is selected or its row is not shown.
    Q_INVOKABLE QString selectedKey() const;
    Q_INVOKABLE void runMenu(const QString& key, const QString& command);
    Q_INVOKABLE void commitRename(const QString& key, const QString& text);
    Q_INVOKABLE void cancelRename();
    // A key of the focused outline (the toolkit's key code, no modifiers); true when it was used.
    Q_INVOKABLE bool handleKey(int key);

    void refresh();

signals:
    void countChanged();
    void emptyChanged();

private:
    ColumnFocus* focus_ = nullptr;
    std::vector<TagTreeRow> buildRows() const;
    void update(std::vector<TagTreeRow> rows);
    const TagTreeRow* row(const QString& key) const;

    TagCommands& commands_;
    TagsStore& tags_;
    TagShortcutStore* shortcuts_;
    // The outline, which counts every tag, follows the workspace only while the Tags view is shown.
    ShownViewFollower follower_;
    SidebarFilterFieldModel filter_;
    std::vector<TagTreeRow> rows_;
    bool empty_ = true;
};

} // namespace vorlenk
