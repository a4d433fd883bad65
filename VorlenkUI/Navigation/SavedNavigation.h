#pragma once

#include "VorlenkCore/Records/Plan.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QHash>
#include <QString>
#include <optional>

namespace vorlenk {

// The part of a window's navigation written to the defaults and read back at the next start, and the
// values kept there on their own. Main thread only.
class SavedNavigation {
public:
    virtual ~SavedNavigation() = default;

    // The plan last put into the Today slot ("navigation.lastSlotPlanId"); none removes it.
    virtual std::optional<ID<Plan>> lastSlotPlanId() const = 0;
    virtual void setLastSlotPlanId(std::optional<ID<Plan>> id) = 0;
    // The row at the top of each list page's visible part. Written while scrolling, so it notifies
    // nobody and saves only with the next save another change causes.
    virtual const QHash<SidebarItem, QString>& listTopRows() const = 0;
    virtual void setListTopRow(const SidebarItem& item, const std::optional<QString>& rowId) = 0;
    // Writes a pending save now; at quit.
    virtual void persistIfScheduled() = 0;
};

} // namespace vorlenk
