#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Watch/Model/WatchProjectRow.h"

#include <vector>

namespace vorlenk {

// The watch's overview of open projects: those in no area, then each area with its own.
struct WatchAreasPage {
    struct AreaSection {
        ID<Area> id{};
        QString name{};
        std::vector<WatchProjectRow> projects{};

        bool operator==(const AreaSection&) const = default;
    };

    std::vector<WatchProjectRow> looseProjects{};
    std::vector<AreaSection> areas{};
    // Open projects the row budget left out.
    qint64 moreOnPhone = 0;

    bool operator==(const WatchAreasPage&) const = default;
};

} // namespace vorlenk
