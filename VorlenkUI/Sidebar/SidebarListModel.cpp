#include "VorlenkUI/Sidebar/SidebarListModel.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Sidebar/CountPillSegments.h"

#include <algorithm>

namespace vorlenk {

int SidebarListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

namespace {

constexpr RawTable<SidebarRow::Kind, 7> kindNames{{
    {SidebarRow::Kind::list, u"list"},
    {SidebarRow::Kind::gap, u"gap"},
    {SidebarRow::Kind::band, u"band"},
    {SidebarRow::Kind::project, u"project"},
    {SidebarRow::Kind::area, u"area"},
    {SidebarRow::Kind::focusHeading, u"focusHeading"},
    {SidebarRow::Kind::promoteGap, u"promoteGap"},
}};

} // namespace

QString SidebarListModel::kindName(SidebarRow::Kind kind) {
    return rawOf(kindNames, kind);
}

QString SidebarListModel::glyphName(const std::optional<Glyph>& glyph) {
    return glyph ? glyph->name() : QString();
}

QString SidebarListModel::spokenName(const SidebarRow& row) {
    if (row.kind == SidebarRow::Kind::focusHeading)
        return uiText("focus.heading", "Focused on %@").replace(QStringLiteral("%@"), row.title);
    return row.pill.accessibilityText.isEmpty()
               ? row.title
               : row.title + QStringLiteral(", ") + row.pill.accessibilityText;
}

QVariant SidebarListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size()))
        return {};
    const SidebarRow& row = rows_[size_t(index.row())];
    switch (role) {
    case kindRole:
        return kindName(row.kind);
    case keyRole:
        return row.key;
    case titleRole:
        return row.title;
    case untitledRole:
        return row.untitled;
    case glyphRole:
        return glyphName(row.glyph);
    case ringFractionRole:
        return row.ringFraction;
    case ringCompletedRole:
        return row.ringCompleted;
    case pillRole:
        return QVariant::fromValue(CountPillSegments{row.pill.drawnSegments()});
    case pillTextRole:
        return row.pill.accessibilityText;
    case nestedRole:
        return row.nested;
    case rowHeightRole:
        return row.height;
    case selectedRole:
        return row.selected;
    case collapsedRole:
        return row.collapsed;
    case ruleAboveRole:
        return row.ruleAbove;
    case renamingRole:
        return row.renaming;
    case movableRole:
        return row.movable;
    case identifierRole:
        return row.identifier;
    case cueRole:
        return row.cue;
    case foldOpacityRole:
        return FoldMotion::opacity(row.foldingAway ? 0 : 1);
    case foldOffsetRole:
        return FoldMotion::offsetY(row.foldingAway ? 0 : 1);
    case nameRole:
        // The stored name the rename field starts from.
        if (row.project)
            return row.project->name;
        if (row.area)
            return row.area->name;
        return row.title;
    case spokenNameRole:
        return spokenName(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> SidebarListModel::roleNames() const {
    return {
        {kindRole, "kind"},
        {keyRole, "rowKey"},
        {titleRole, "title"},
        {untitledRole, "untitled"},
        {glyphRole, "glyph"},
        {ringFractionRole, "ringFraction"},
        {ringCompletedRole, "ringCompleted"},
        {pillRole, "pill"},
        {pillTextRole, "pillText"},
        {nestedRole, "nested"},
        {rowHeightRole, "rowHeight"},
        {selectedRole, "selected"},
        {collapsedRole, "collapsed"},
        {ruleAboveRole, "ruleAbove"},
        {renamingRole, "renaming"},
        {movableRole, "movable"},
        {identifierRole, "identifier"},
        {foldOpacityRole, "foldOpacity"},
        {foldOffsetRole, "foldOffset"},
        {cueRole, "cue"},
        {nameRole, "storedName"},
        {spokenNameRole, "spokenName"},
    };
}

int SidebarListModel::indexOf(const QString& key) const {
    for (size_t index = 0; index < rows_.size(); ++index)
        if (rows_[index].key == key)
            return int(index);
    return -1;
}

const SidebarRow* SidebarListModel::row(const QString& key) const {
    const int index = indexOf(key);
    return index < 0 ? nullptr : &rows_[size_t(index)];
}

void SidebarListModel::update(std::vector<SidebarRow> rows) {
    const int before = count();
    applyKeyed(rows_, std::move(rows), &SidebarRow::key, {.changedRolesOnly = true});
    if (count() != before)
        emit countChanged();
    const auto selected = std::ranges::find_if(rows_, &SidebarRow::selected);
    const int selectedIndex = selected == rows_.end() ? -1 : int(selected - rows_.begin());
    const QString selectedKey = selectedIndex < 0 ? QString() : selected->key;
    if (selectedIndex == selectedIndex_ && selectedKey == selectedKey_)
        return;
    selectedIndex_ = selectedIndex;
    selectedKey_ = selectedKey;
    emit selectedRowChanged();
}

} // namespace vorlenk

#include "moc_SidebarListModel.cpp"
