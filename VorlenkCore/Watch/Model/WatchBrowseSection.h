#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Watch/Model/WatchBrowseRow.h"
#include "VorlenkCore/Watch/Model/WatchLoggedProjectRow.h"

#include <QString>
#include <variant>
#include <vector>

namespace vorlenk {

// One section of a watch page: a heading line and its rows.
struct WatchBrowseSection {
    struct NoHeading {
        bool operator==(const NoHeading&) const = default;
    };
    struct ProjectHeading {
        ID<Project> id;
        QString name;
        bool operator==(const ProjectHeading&) const = default;
    };
    struct AreaHeading {
        ID<Area> id;
        QString name;
        bool operator==(const AreaHeading&) const = default;
    };
    struct HeaderHeading {
        ID<TaskItem> id;
        QString title;
        bool operator==(const HeaderHeading&) const = default;
    };
    struct DueHeading {
        bool operator==(const DueHeading&) const = default;
    };
    struct DayHeading {
        DayDate day;
        bool operator==(const DayHeading&) const = default;
    };
    using Heading =
        std::variant<NoHeading, ProjectHeading, AreaHeading, HeaderHeading, DueHeading, DayHeading>;

    // Unique within its page.
    QString id{};
    Heading heading{};
    std::vector<WatchBrowseRow> rows{};
    // Only the logbook fills it.
    std::vector<WatchLoggedProjectRow> loggedProjects{};

    // No rows and no logged projects; the heading does not count.
    bool isEmpty() const { return rows.empty() && loggedProjects.empty(); }

    bool operator==(const WatchBrowseSection&) const = default;
};

} // namespace vorlenk
