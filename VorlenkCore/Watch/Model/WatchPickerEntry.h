#pragma once

#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Values/GtdList.h"

#include <optional>

namespace vorlenk {

// One destination of the watch's start picker, with its count where it has one. The payload fields
// of other kinds keep their defaults, so entries compare by kind and payload.
struct WatchPickerEntry {
    enum class Kind { plan, areasAndProjects, tags, list, forecast, review, logbook };

    Kind kind = Kind::areasAndProjects;
    // plan
    ID<Plan> plan{};
    QString name{};
    std::optional<QString> glyph{};
    // plan: its open tasks; review: the projects due.
    qint64 count = 0;
    // list
    GtdList list = GtdList::inbox;
    OutstandingCount listCount{};

    static WatchPickerEntry ofPlan(const Plan& plan, qint64 count);
    static WatchPickerEntry ofList(GtdList list, OutstandingCount count);
    static WatchPickerEntry ofReview(qint64 due);
    static WatchPickerEntry of(Kind kind) { return {kind}; }

    // "plan-<id>", "list-<stored name>", "review", "areas", "tags", "forecast", "logbook": the same
    // texts as the layout's slots.
    QString id() const;

    bool operator==(const WatchPickerEntry&) const = default;
};

} // namespace vorlenk
