#include "VorlenkUI/QuickFind/QuickFindPanelModel.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/QuickFind/QuickFindRow.h"

namespace vorlenk {

QuickFindPanelModel::QuickFindPanelModel(QuickFindStore& store, QObject* parent)
    : KeyedListModel(parent), store_(store) {
    connect(&store_, &QuickFindStore::presentedChanged, this, &QuickFindPanelModel::presentedChanged);
    connect(&store_, &QuickFindStore::queryChanged, this, &QuickFindPanelModel::queryChanged);
    connect(&store_, &QuickFindStore::queryChanged, this, &QuickFindPanelModel::refresh);
    connect(&store_, &QuickFindStore::resultsChanged, this, &QuickFindPanelModel::refresh);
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

QVariant QuickFindPanelModel::data(const QModelIndex& index, int role) const {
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

QString QuickFindPanelModel::placeholder() {
    return uiText("quickfind.placeholder", "Search tasks, projects, areas, tags and lists");
}

QString QuickFindPanelModel::fieldLabel() {
    return uiText("quickfind.field", "Quick Find");
}

void QuickFindPanelModel::activateRow(int row) {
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

void QuickFindPanelModel::refresh() {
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

void QuickFindPanelModel::update(std::vector<Line> lines) {
    applyKeyed(lines_, std::move(lines));
}

} // namespace vorlenk

#include "moc_QuickFindPanelModel.cpp"
