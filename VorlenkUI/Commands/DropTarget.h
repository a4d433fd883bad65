#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QString>
#include <variant>

namespace vorlenk {

// What a drag is over when it is let go, as the views resolve it; only the command layer decides what a
// drop there means.
struct DropTarget {
    struct Row {
        ID<TaskItem> taskId;
        DropZone zone = DropZone::after;
        bool operator==(const Row&) const = default;
    };
    struct Section {
        QString sectionId;
        bool operator==(const Section&) const = default;
    };
    struct Sidebar {
        SidebarItem item;
        bool operator==(const Sidebar&) const = default;
    };
    struct ForecastDay {
        DayDate day;
        ForecastPlacement plots = ForecastPlacement::due;
        bool operator==(const ForecastDay&) const = default;
    };
    struct StatusGroup {
        StatusGroupID group = StatusGroupID::active;
        bool operator==(const StatusGroup&) const = default;
    };
    struct LooseProjects {
        bool operator==(const LooseProjects&) const = default;
    };

    std::variant<Row, Section, Sidebar, ForecastDay, StatusGroup, LooseProjects> value;

    template <class Case> const Case* get() const { return std::get_if<Case>(&value); }
    template <class Case> bool is() const { return std::holds_alternative<Case>(value); }

    bool operator==(const DropTarget&) const = default;
};

} // namespace vorlenk
