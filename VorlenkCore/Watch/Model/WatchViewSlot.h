#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QHashFunctions>
#include <array>
#include <optional>

namespace vorlenk {

// One view the watch can show: a GTD list, a plan, or one of the fixed pages. Payload fields of other
// kinds keep their defaults, so slots compare by kind and payload.
struct WatchViewSlot {
    enum class Kind { list, plan, areasAndProjects, tags, forecast, review, logbook };

    Kind kind = Kind::list;
    GtdList list = GtdList::inbox;
    ID<Plan> plan{};

    static WatchViewSlot ofList(GtdList list) { return {Kind::list, list, {}}; }
    static WatchViewSlot ofPlan(ID<Plan> plan) { return {Kind::plan, GtdList::inbox, std::move(plan)}; }
    static WatchViewSlot of(Kind kind) { return {kind, GtdList::inbox, {}}; }

    // The twelve slots every complete layout holds, in the order missing ones are put back.
    static const std::array<WatchViewSlot, 12>& fixed();

    // "list-<stored name>", "plan-<id>", "areas", "tags", "forecast", "review", "logbook".
    QString id() const;
    bool isPlan() const { return kind == Kind::plan; }
    // The slot an id names; none for any other text ("plan-" alone included).
    static std::optional<WatchViewSlot> fromId(QStringView id);

    bool operator==(const WatchViewSlot&) const = default;
};

size_t qHash(const WatchViewSlot& slot, size_t seed = 0);

// One JSON string, the slot's id; an unknown id fails ("Unknown watch view …").
template <> struct JsonCodec<WatchViewSlot> {
    static JsonValue encode(const WatchViewSlot& slot) { return slot.id(); }
    static WatchViewSlot decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
