#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QString>
#include <vector>

namespace vorlenk {

// The tags menu of a tags rule: one on/off entry per tag of the whole tree (every node open, depth first),
// indented three spaces per level, and its one-line title: "Choose Tags" for none, the names of one or
// two tags, else the count (also when an id names no tag). Ids stay in the order they were chosen.
struct TagsValuePicker {
    struct Item {
        QString tagId;
        QString title;
        bool on = false;
        bool operator==(const Item&) const = default;
    };

    static std::vector<Item> items(const WorkspaceStore& store, const std::vector<QString>& selected);
    // Turning on appends the id; turning off removes every entry of it, the others in their order.
    static std::vector<QString> toggled(const std::vector<QString>& selected, const QString& tagId, bool on);
    static QString summary(const WorkspaceStore& store, const std::vector<QString>& selected);
};

} // namespace vorlenk
