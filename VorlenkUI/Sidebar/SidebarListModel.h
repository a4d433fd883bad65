#pragma once

#include "VorlenkUI/Model/KeyedListModel.h"
#include "VorlenkUI/Sidebar/SidebarRow.h"

#include <QtQml/qqmlregistration.h>
#include <vector>

namespace vorlenk {

// The sidebar's rows for the view. An update never resets the model: rows whose key is gone are
// removed, new keys inserted, rows that moved are moved, and a row that stays but shows something new
// reports only a data change of the roles that changed, so the view keeps its delegates (and an open
// rename field) in place and a new count evaluates only the bindings on the count.
class SidebarListModel : public vorlenk::KeyedListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The selected row's position (-1 when none is selected): the view's current row follows it, and it is
    // brought into sight whenever another row becomes the selected one.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedRowChanged)

public:
    enum Role {
        kindRole = Qt::UserRole + 1,
        keyRole,
        titleRole,
        untitledRole,
        glyphRole,
        ringFractionRole,
        ringCompletedRole,
        pillRole,
        pillTextRole,
        nestedRole,
        rowHeightRole,
        selectedRole,
        collapsedRole,
        ruleAboveRole,
        renamingRole,
        movableRole,
        identifierRole,
        cueRole,
        nameRole,
        // Where a row's fold leaves it: faded out and 4 points higher while folding away, else in place.
        foldOpacityRole,
        foldOffsetRole,
        // What a screen reader reads for the row: its title with its count, or the focus heading.
        spokenNameRole,
    };

    using KeyedListModel::KeyedListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(rows_.size()); }
    const std::vector<SidebarRow>& rows() const { return rows_; }
    // The row's position by key; -1 when absent.
    Q_INVOKABLE int indexOf(const QString& key) const;
    const SidebarRow* row(const QString& key) const;
    int selectedIndex() const { return selectedIndex_; }
    void update(std::vector<SidebarRow> rows);

    // The view's name of a kind ("list", "project", …) and of a glyph.
    static QString kindName(SidebarRow::Kind kind);
    static QString glyphName(const std::optional<Glyph>& glyph);
    static QString spokenName(const SidebarRow& row);

signals:
    void countChanged();
    // Another row is the selected one, or the selected row moved; sent once the rows are in place.
    void selectedRowChanged();

private:
    std::vector<SidebarRow> rows_;
    QString selectedKey_;
    int selectedIndex_ = -1;
};

} // namespace vorlenk
