#pragma once

#include "VorlenkUI/Navigation/Marks/ItemMark.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// A set of identifiers with one observable mark per identifier a row has asked about. A mark, once
// handed out, stays the same object for the set's life and always says whether its identifier is in
// the set. Main thread only.
template <class Id> class ItemMarks {
public:
    // The identifier's mark, created on the first request.
    ItemMark& mark(const Id& id) {
        auto found = marks_.find(id);
        if (found == marks_.end())
            found = marks_.insert(id, std::make_shared<ItemMark>(ids_.contains(id)));
        return **found;
    }

    // Touches only the marks whose membership flipped; creates none. Costs the fewer of the marks handed
    // out and the identifiers of both sets: Select All on a long list, where a few rows asked for marks,
    // reads those marks and not the difference of two long sets.
    void update(const QSet<Id>& ids) {
        if (marks_.size() <= ids_.size() + ids.size()) {
            ids_ = ids;
            // Told once all are found: a row told may ask for a mark of its own.
            std::vector<std::shared_ptr<ItemMark>> flipped;
            for (auto mark = marks_.cbegin(); mark != marks_.cend(); ++mark)
                if ((*mark)->isOn() != ids_.contains(mark.key()))
                    flipped.push_back(*mark);
            for (const std::shared_ptr<ItemMark>& mark : flipped)
                mark->setOn(!mark->isOn());
            return;
        }
        QSet<Id> flipped = ids_ - ids;
        flipped.unite(ids - ids_);
        ids_ = ids;
        for (const Id& id : flipped)
            if (const auto found = marks_.constFind(id); found != marks_.constEnd())
                (*found)->setOn(ids_.contains(id));
    }
    void update(const std::optional<Id>& id) { update(id ? QSet<Id>{*id} : QSet<Id>{}); }

    const QSet<Id>& ids() const { return ids_; }
    bool hasMark(const Id& id) const { return marks_.contains(id); }

private:
    QHash<Id, std::shared_ptr<ItemMark>> marks_;
    QSet<Id> ids_;
};

} // namespace vorlenk
