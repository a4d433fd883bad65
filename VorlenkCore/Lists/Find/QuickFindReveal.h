#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"

#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// Where a found task is shown.
struct RevealDestination {
    struct InProject {
        ID<Project> projectId;
        // The area the project sits in, when known.
        std::optional<ID<Area>> areaId;
        bool operator==(const InProject&) const = default;
    };
    struct InArea {
        ID<Area> areaId;
        bool operator==(const InArea&) const = default;
    };
    struct InList {
        GtdList list = GtdList::inbox;
        bool operator==(const InList&) const = default;
    };
    struct Logbook {
        bool operator==(const Logbook&) const = default;
    };

    std::variant<InProject, InArea, InList, Logbook> value;

    bool operator==(const RevealDestination&) const = default;
};

namespace QuickFindReveal {

// Logged tasks in the logbook; else the project page (under the project's own area, else the task's),
// the area page, or the GTD list.
RevealDestination destination(const TaskItem& task, const std::vector<Project>& projects);
// Today, waiting, delegated, someday, then anytime (Upcoming when dated), else the Inbox.
GtdList gtdList(const TaskItem& task);
// The list whose page shows the task, to reveal it there: `gtdList`'s list while the task is in it; else
// the first list that holds it, Anytime first (an Anytime task with only a deadline, or one whose start
// has passed, is not in Upcoming); `gtdList`'s list when none does. The parent is the task's own, when
// it has one.
GtdList shownList(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays);

} // namespace QuickFindReveal

} // namespace vorlenk
