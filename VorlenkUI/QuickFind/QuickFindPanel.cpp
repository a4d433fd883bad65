/*
 * Presents the quick-find store as a flat list model whose lines hold finished display values.
 * Store signals lead to refresh(), which builds the complete wanted list and passes it to
 * update(). That turns the shown list into the wanted one by removing, moving, inserting and
 * refreshing rows matched by id, so views keep the rows that stay. Rows count headings while the
 * store's selection counts only hits, so each line carries its hit index for the way back.
 */
#include "VorlenkUI/QuickFind/QuickFindPanel.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/QuickFind/QuickFindRow.h"

namespace vorlenk {

QuickFindPanel::QuickFindPanel(QuickFindStore& store, QObject* parent)
    : QAbstractListModel(parent), store_(store) {
    connect(&store_, &QuickFindStore::presentedChanged, this, &QuickFindPanel::presentedChanged);
    // Connected before refresh, so listeners to this signal still see the previous lines;
    // stateChanged follows once the list is rebuilt.
    connect(&store_, &QuickFindStore::queryChanged, this, &QuickFindPanel::queryChanged);
    connect(&store_, &QuickFindStore::queryChanged, this, &QuickFindPanel::refresh);
    connect(&store_, &QuickFindStore::resultsChanged, this, &QuickFindPanel::refresh);
    // Refreshes first because selectedRow() reads the flags on the lines, which would still mark
    // the old selection.
    connect(&store_, &QuickFindStore::selectedIndexChanged, this, [this] {
        refresh();
        if (const int row = selectedRow(); row >= 0)
            emit selectionMoved(row);
    });
    refresh();
}

int QuickFindPanel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant QuickFindPanel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const Line& line = lines_[size_t(index.row())];
    switch (role) {
    case idRole:
        return line.id;
    case isHeaderRole:
        return line.isHeader;
    case titleRole:
    case Qt::DisplayRole:
        return line.title;
    case subtitleRole:
        return line.subtitle;
    case glyphRole:
        return line.glyph;
    case struckRole:
        return line.struck;
    case badgeRole:
        return line.badge;
    case selectedRole:
        return line.selected;
    case accessibleNameRole:
        return line.accessibleName;
    case identifierRole:
        return line.identifier;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickFindPanel::roleNames() const {
    return {{idRole, "itemId"},
            {isHeaderRole, "isHeader"},
            {titleRole, "title"},
            {subtitleRole, "subtitle"},
            {glyphRole, "glyph"},
            {struckRole, "struck"},
            {badgeRole, "badge"},
            {selectedRole, "selected"},
            {accessibleNameRole, "accessibleName"},
            {identifierRole, "identifier"}};
}

// The blank query is tested first, because the list is empty in that state too and would otherwise
// read as "No results". stateHint() keeps the same order so that both texts match.
QString QuickFindPanel::stateTitle() const {
    if (store_.isQueryEmpty())
        return uiText("quickfind.empty", "Start typing to search");
    if (lines_.empty())
        return uiText("quickfind.noResults", "No results");
    return {};
}

QString QuickFindPanel::stateHint() const {
    if (store_.isQueryEmpty())
        return uiText("quickfind.emptyHint", "Tasks, projects, areas, tags and lists");
    if (lines_.empty())
        return uiText("quickfind.noResultsHint", "Try a different search term");
    return {};
}

// Gives a row, not a hit index: with one heading on top, hit 0 is row 1. Returns -1 when no line
// is selected.
int QuickFindPanel::selectedRow() const {
    for (size_t row = 0; row < lines_.size(); ++row)
        if (lines_[row].selected)
            return int(row);
    return -1;
}

QString QuickFindPanel::placeholder() {
    return uiText("quickfind.placeholder", "Search tasks, projects, areas, tags and lists");
}

QString QuickFindPanel::fieldLabel() {
    return uiText("quickfind.field", "Quick Find");
}

// Translates a row to a hit through the line's hitIndex. With rows heading, hit 0, hit 1, heading,
// hit 2, row 4 activates hit 2 and rows 0 and 3 do nothing.
void QuickFindPanel::activateRow(int row) {
    if (row < 0 || row >= int(lines_.size()) || lines_[size_t(row)].isHeader)
        return;
    const int hitIndex = lines_[size_t(row)].hitIndex;
    const std::vector<QuickFindHit>& hits = store_.hits();
    // The line may be older than the hits; a hit no longer there opens nothing.
    if (hitIndex < 0 || size_t(hitIndex) >= hits.size() ||
        hits[size_t(hitIndex)].id() != lines_[size_t(row)].id)
        return;
    store_.activate(hits[size_t(hitIndex)]);
}

// Rebuilds each line from the store, then lets update() work out what changed, so it can run after
// any signal. stateChanged comes last, when the state texts can read the new lines.
void QuickFindPanel::refresh() {
    std::vector<Line> lines;
    // The start state lists nothing, whatever a blank text would find.
    if (!store_.isQueryEmpty()) {
        const std::vector<QuickFindItem> items = store_.items();
        lines.reserve(items.size());
        for (const QuickFindItem& item : items) {
            std::visit(
                Overloaded{
                    [&](const QuickFindItem::Header& header) {
                        const QString title = quickFindSectionTitle(header.section);
                        // Values are given by position: id, heading flag, title, subtitle, glyph,
                        // struck, badge, selected, accessible name, identifier, hit index. The -1
                        // marks a line without a hit.
                        lines.push_back(Line{item.id(),
                                             true,
                                             title,
                                             {},
                                             {},
                                             false,
                                             {},
                                             false,
                                             title,
                                             QStringLiteral("quick-find-header-") + toRaw(header.section),
                                             -1});
                    },
                    [&](const QuickFindItem::Hit& found) {
                        // Both sides are positions in the flat hit list. The row also carries the
                        // selection into the accessibility label.
                        const QuickFindRow row{found.hit, found.index == store_.selectedIndex()};
                        lines.push_back(
                            Line{item.id(), false, QuickFindRow::title(found.hit),
                                 QuickFindRow::subtitle(found.hit), QuickFindRow::icon(found.hit).name(),
                                 QuickFindRow::isStruckThrough(found.hit),
                                 QuickFindRow::badge(found.hit).value_or(QString()), row.isSelected,
                                 row.accessibilityLabel(), row.identifier(), found.index});
                    },
                },
                item.value);
        }
    }
    update(std::move(lines));
    emit stateChanged();
}

// Works in three passes: drop unwanted ids, put the rest in order, trim the excess. From A B C D
// to C A E: D and B are removed, C moves above A, and E is inserted at row 2.
void QuickFindPanel::update(std::vector<Line> lines) {
    QSet<QString> wanted;
    for (const Line& line : lines)
        wanted.insert(line.id);
    // Gone lines first, from the bottom so the positions above stay valid.
    for (int row = count() - 1; row >= 0; --row) {
        if (wanted.contains(lines_[size_t(row)].id))
            continue;
        // Widens to the whole run of unwanted lines so that it goes in one removal. In A X Y B
        // with X and Y gone, row 2 extends to first = 1 and rows 1 to 2 go together.
        int first = row;
        while (first > 0 && !wanted.contains(lines_[size_t(first - 1)].id))
            --first;
        // lines_ may change only between the begin and end calls, since views rely on rowCount()
        // agreeing with the announced rows.
        beginRemoveRows({}, first, row);
        lines_.erase(lines_.begin() + first, lines_.begin() + row + 1);
        endRemoveRows();
        // The loop then steps to first - 1, which is already known to be wanted, or ends.
        row = first;
    }
    // Then the wanted order: a line in place is refreshed, one further down moved up, a new one inserted.
    for (int target = 0; target < int(lines.size()); ++target) {
        // Rows above target already match the wanted list, so the search for a moved line starts
        // below it.
        Line& next = lines[size_t(target)];
        if (target < count() && lines_[size_t(target)].id == next.id) {
            if (!(lines_[size_t(target)] == next)) {
                lines_[size_t(target)] = std::move(next);
                emit dataChanged(index(target), index(target));
            }
            continue;
        }
        int found = -1;
        for (int other = target + 1; other < count(); ++other)
            if (lines_[size_t(other)].id == next.id) {
                found = other;
                break;
            }
        if (found >= 0) {
            // The source lies below target, so the destination is the plain target row and is
            // valid for beginMoveRows.
            beginMoveRows({}, found, found, {}, target);
            // Taken out before the erase. As target is above found, erasing does not shift the
            // insertion point.
            Line moved = std::move(lines_[size_t(found)]);
            lines_.erase(lines_.begin() + found);
            lines_.insert(lines_.begin() + target, std::move(moved));
            endMoveRows();
            // The move carried the old contents along, so a change in them is announced
            // separately, after endMoveRows.
            if (!(lines_[size_t(target)] == next)) {
                lines_[size_t(target)] = std::move(next);
                emit dataChanged(index(target), index(target));
            }
            continue;
        }
        beginInsertRows({}, target, target);
        lines_.insert(lines_.begin() + target, std::move(next));
        endInsertRows();
    }
    // Lines beyond the wanted ones can only be duplicates of ids already placed.
    if (count() > int(lines.size())) {
        beginRemoveRows({}, int(lines.size()), count() - 1);
        lines_.erase(lines_.begin() + qsizetype(lines.size()), lines_.end());
        endRemoveRows();
    }
}

} // namespace vorlenk
