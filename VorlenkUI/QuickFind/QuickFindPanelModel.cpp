/*
 * Presents the quick-find store as a list that grows in portions, with light lines holding just an
 * id, section, hit index and selection flag. refresh() lays out headings and hits up to wanted_
 * lines and applies the difference by key; data() reads titles and the like from the store when a
 * view asks. Because a line can outlast its hit, lookups go through an index and id check. A view
 * asks for further portions through canFetchMore() and fetchMore().
 */
#include "VorlenkUI/QuickFind/QuickFindPanelModel.h"

#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/QuickFind/QuickFindRow.h"

namespace vorlenk {

QuickFindPanelModel::QuickFindPanelModel(QuickFindStore& store, QObject* parent)
    : KeyedListModel(parent), store_(store) {
    connect(&store_, &QuickFindStore::presentedChanged, this, &QuickFindPanelModel::presentedChanged);
    connect(&store_, &QuickFindStore::queryChanged, this, &QuickFindPanelModel::queryChanged);
    // The limit is reset before refreshing, otherwise a list grown by scrolling would stay long
    // for the new text. The resultsChanged connection keeps the limit, so new results for the same
    // text do not shorten the list.
    connect(&store_, &QuickFindStore::queryChanged, this, [this] {
        // Another text starts its list at the top.
        wanted_ = linesAtOnce;
        refresh();
    });
    connect(&store_, &QuickFindStore::resultsChanged, this, &QuickFindPanelModel::refresh);
    // refresh() must run first: it extends the list as far as the selected hit, so selectedRow()
    // can find it.
    connect(&store_, &QuickFindStore::selectedIndexChanged, this, [this] {
        refresh();
        if (const int row = selectedRow(); row >= 0)
            emit selectionMoved(row);
    });
    refresh();
}

int QuickFindPanelModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

// moreHits_ is set by refresh() when it stops before the last hit.
bool QuickFindPanelModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && moreHits_;
}

void QuickFindPanelModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    // Counts from the lines present, not from the old limit, because refresh() may have gone past
    // it to reach the selection. With 60 lines shown, the next limit is 60 plus linesAtOnce.
    wanted_ = int(lines_.size()) + linesAtOnce;
    refresh();
}

QVariant QuickFindPanelModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(lines_.size()))
        return {};
    const Line& line = lines_[size_t(index.row())];
    // These roles come from the line itself, so they have an answer even when its hit has gone.
    switch (role) {
    case idRole:
        return line.id;
    case isHeaderRole:
        return line.isHeader;
    case selectedRole:
        return line.selected;
    default:
        break;
    }
    // Headings need no hit. Roles that do not apply give an empty string or false, so a delegate
    // still receives a value of the expected type.
    if (line.isHeader) {
        switch (role) {
        case titleRole:
        case Qt::DisplayRole:
        case accessibleNameRole:
            return quickFindSectionTitle(line.section);
        case subtitleRole:
        case glyphRole:
        case badgeRole:
            return QString();
        case struckRole:
            return false;
        case identifierRole:
            return QStringLiteral("quick-find-header-") + toRaw(line.section);
        default:
            return {};
        }
    }
    const QuickFindHit* hit = hitOf(line);
    if (!hit)
        return {};
    switch (role) {
    case titleRole:
    case Qt::DisplayRole:
        return QuickFindRow::title(*hit);
    case subtitleRole:
        return QuickFindRow::subtitle(*hit);
    case glyphRole:
        return QuickFindRow::icon(*hit).name();
    case struckRole:
        return QuickFindRow::isStruckThrough(*hit);
    case badgeRole:
        return QuickFindRow::badge(*hit).value_or(QString());
    case accessibleNameRole:
        return QuickFindRow{*hit, line.selected}.accessibilityLabel();
    case identifierRole:
        return QuickFindRow{*hit, line.selected}.identifier();
    default:
        return {};
    }
}

// Gives the hit only if the position is in range and still holds the same id; after a reorder, a
// line with index 3 may face another hit and gets null. The pointer goes into the store's own
// vector, so use it at once and don't keep it.
const QuickFindHit* QuickFindPanelModel::hitOf(const Line& line) const {
    const std::vector<QuickFindHit>& hits = store_.hits();
    if (line.hitIndex < 0 || line.hitIndex >= int(hits.size()) || hits[size_t(line.hitIndex)].id() != line.id)
        return nullptr;
    return &hits[size_t(line.hitIndex)];
}

QHash<int, QByteArray> QuickFindPanelModel::roleNames() const {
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

// The blank query goes first, since the list is empty then as well.
QString QuickFindPanelModel::stateTitle() const {
    if (store_.isQueryEmpty())
        return uiText("quickfind.empty", "Start typing to search");
    if (lines_.empty())
        return uiText("quickfind.noResults", "No results");
    return {};
}

QString QuickFindPanelModel::stateHint() const {
    if (store_.isQueryEmpty())
        return uiText("quickfind.emptyHint", "Tasks, projects, areas, tags and lists");
    if (lines_.empty())
        return uiText("quickfind.noResultsHint", "Try a different search term");
    return {};
}

int QuickFindPanelModel::selectedRow() const {
    for (size_t row = 0; row < lines_.size(); ++row)
        if (lines_[row].selected)
            return int(row);
    return -1;
}

QString QuickFindPanelModel::selectedName() const {
    const int row = selectedRow();
    // Without a selection the row is -1, and the name is empty without asking data().
    return row < 0 ? QString() : data(index(row), accessibleNameRole).toString();
}

QString QuickFindPanelModel::placeholder() {
    return uiText("quickfind.placeholder", "Search tasks, projects, areas, tags and lists");
}

QString QuickFindPanelModel::fieldLabel() {
    return uiText("quickfind.field", "Quick Find");
}

void QuickFindPanelModel::activateRow(int row) {
    if (row < 0 || row >= int(lines_.size()) || lines_[size_t(row)].isHeader)
        return;
    // Headings take up rows, so the row cannot index the hits directly: below a single heading,
    // row 3 is hit 2.
    const int hitIndex = lines_[size_t(row)].hitIndex;
    const std::vector<QuickFindHit>& hits = store_.hits();
    // The line may be older than the hits; a hit no longer there opens nothing.
    if (hitIndex < 0 || size_t(hitIndex) >= hits.size() ||
        hits[size_t(hitIndex)].id() != lines_[size_t(row)].id)
        return;
    store_.activate(hits[size_t(hitIndex)]);
}

void QuickFindPanelModel::refresh() {
    std::vector<Line> lines;
    moreHits_ = false;
    // The start state lists nothing, whatever a blank text would find.
    if (!store_.isQueryEmpty()) {
        const std::vector<QuickFindHit>& hits = store_.hits();
        const int selected = store_.selectedIndex();
        std::optional<QuickFindSection> current;
        for (size_t index = 0; index < hits.size(); ++index) {
            // With wanted_ 3, selection 0 and one section, the heading and hits 0 and 1 fill the
            // list, and hit 2 stops it. With selection 4 it runs on through hit 4. Testing before
            // the heading is added keeps a heading from ending the list without a hit, though the
            // pair may pass the limit by one line.
            if (int(lines.size()) >= wanted_ && int(index) > selected) {
                moreHits_ = true;
                break;
            }
            const QuickFindSection section = quickFindSection(hits[index]);
            // The empty optional differs from any section, so the first hit gets a heading. Hits
            // must come grouped by section: a section that returned later would add a second
            // heading with the same id.
            if (current != section) {
                const QuickFindItem header = QuickFindItem::header(section);
                lines.push_back(Line{header.id(), true, section, -1, false});
                current = section;
            }
            lines.push_back(Line{hits[index].id(), false, section, int(index), int(index) == selected});
        }
    }
    // Lines hold no titles or badges, so a renamed task leaves its line equal and the keyed
    // comparison cannot show it. The workspace version reveals such changes, and then all rows are
    // announced.
    const qint64 version = store_.store().snapshotVersion();
    applyKeyed(lines_, std::move(lines));
    // A line kept over a changed workspace may show its hit otherwise.
    if (version != shownVersion_ && !lines_.empty())
        emit dataChanged(index(0), index(int(lines_.size()) - 1));
    shownVersion_ = version;
    // Sent last, so the state texts and moreHits_ already describe the new list.
    emit stateChanged();
}

} // namespace vorlenk

#include "moc_QuickFindPanelModel.cpp"
