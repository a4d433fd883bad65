#pragma once

#include "VorlenkCore/Watch/Model/WatchLayoutGroup.h"
#include "VorlenkCore/Watch/Model/WatchViewSlot.h"

#include <variant>

namespace vorlenk {

// One row of the layout as the editor lists it: a group's header or one slot.
struct WatchLayoutRow {
    std::variant<WatchLayoutGroup, WatchViewSlot> value;

    static WatchLayoutRow header(WatchLayoutGroup group) { return {group}; }
    static WatchLayoutRow slot(WatchViewSlot slot) { return {std::move(slot)}; }

    bool isHeader() const { return std::holds_alternative<WatchLayoutGroup>(value); }
    // "header-<group>" or the slot's id.
    QString id() const {
        if (const auto* group = std::get_if<WatchLayoutGroup>(&value))
            return QStringLiteral("header-") + toRaw(*group);
        return std::get<WatchViewSlot>(value).id();
    }

    bool operator==(const WatchLayoutRow&) const = default;
};

} // namespace vorlenk
