/*
 * Offers the deck's pages to QML as a flat list model, with the page object itself as each row's
 * key and data; update() leaves changing the rows to applyKeyed.
 */
#include "VorlenkUI/Shell/Pages/DeckPages.h"

namespace vorlenk {

void DeckPages::update(const QList<QObject*>& pages) {
    std::vector<Row> next;
    next.reserve(size_t(pages.size()));
    for (QObject* page : pages)
        next.push_back(Row{page});
    applyKeyed(rows_, std::move(next));
}

int DeckPages::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant DeckPages::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !index.isValid() || index.row() >= int(rows_.size()))
        return {};
    return QVariant::fromValue(rows_[size_t(index.row())].id);
}

QHash<int, QByteArray> DeckPages::roleNames() const {
    return {{Qt::UserRole, "modelData"}};
}

} // namespace vorlenk

#include "moc_DeckPages.cpp"
