#pragma once

#include "VorlenkUI/Model/KeyedListModel.h"

#include <QList>
#include <vector>

namespace vorlenk {

// The deck's built pages as a list model for the deck's view, one row per page under the role
// "modelData". A page that joins or leaves the deck is one row inserted or removed, so the views of the
// other pages (the one on screen among them) stay as they are: their scroll position, open editor,
// popups and keyboard focus survive the pages built ahead or evicted in idle time. Main thread only.
class DeckPages : public KeyedListModel {
    Q_OBJECT

public:
    using KeyedListModel::KeyedListModel;

    // Brings the rows to the deck's pages, in their order.
    void update(const QList<QObject*>& pages);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row {
        QObject* id = nullptr;
        bool operator==(const Row& other) const = default;
    };

    std::vector<Row> rows_;
};

} // namespace vorlenk
