#pragma once

#include "VorlenkCore/Values/GtdList.h"

namespace vorlenk {

// Which GTD list pages group their tasks by project and area.
struct GroupingRule {
    // Anytime, Someday, Waiting For and Delegated group; Inbox, Today and Upcoming do not.
    static bool shouldGroup(GtdList list);
};

} // namespace vorlenk
