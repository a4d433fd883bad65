#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Watch/Model/WatchLayoutGroup.h"
#include "VorlenkCore/Watch/Model/WatchLayoutRow.h"
#include "VorlenkCore/Watch/Model/WatchViewSlot.h"

#include <QByteArray>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

// The user's arrangement of the watch's views in a primary, a secondary and an unused (hidden) group.
// The record enforces nothing; after resolved() every slot occurs once, every fixed slot and every
// given plan is there, and primary is not empty. The moves refuse (none) any result whose primary
// group would be empty, and the caller keeps its layout.
struct WatchLayout {
    std::vector<WatchViewSlot> primary{};
    std::vector<WatchViewSlot> secondary{};
    std::vector<WatchViewSlot> unused{};

    // Today, Inbox, Upcoming first; the other fixed views second; no plans.
    static const WatchLayout& defaultLayout();

    std::vector<WatchViewSlot>& operator[](WatchLayoutGroup group);
    const std::vector<WatchViewSlot>& operator[](WatchLayoutGroup group) const;

    // Each group's header followed by its slots, primary first.
    std::vector<WatchLayoutRow> rows() const;
    // Slot rows go to the group of the last header above them; primary before any header.
    static WatchLayout fromRows(const std::vector<WatchLayoutRow>& rows);
    // The rows at the offsets dragged as one block to the destination offset (counted before the move).
    std::optional<WatchLayout> moving(const QSet<qsizetype>& offsets, qsizetype destination) const;
    // Every occurrence of the slot taken out and put at the end of the group.
    std::optional<WatchLayout> moving(const WatchViewSlot& slot, WatchLayoutGroup group) const;
    std::optional<WatchLayoutGroup> group(const WatchViewSlot& slot) const;
    // Brought in line with the plans that exist: deleted plans and repeats dropped, new plans placed
    // first in secondary, missing fixed views put back at its end, and a primary group refilled.
    WatchLayout resolved(const std::vector<ID<Plan>>& plans) const;

    bool operator==(const WatchLayout&) const = default;
};

// {"primary":[ids],"secondary":[ids],"unused":[ids]}, all three keys written. Reading takes a missing or
// null key as empty and skips ids it does not know, but refuses anything that is not an object of
// string arrays.
template <> struct JsonCodec<WatchLayout> {
    static JsonValue encode(const WatchLayout& layout);
    static WatchLayout decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
