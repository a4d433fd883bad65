#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Forecast/ForecastSection.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Forecast/ForecastStore.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <vector>

namespace vorlenk {

// The Forecast page's list sections: each forecast section of the store as a list section (the overdue
// tasks, or one date group's tasks followed by its projects), with the projected occurrences of
// repeating tasks placed among the rows of their days. Built inside the "forecast.sections" interval.
struct ForecastSections {
    static std::vector<ListModel::Section> sections(ForecastStore& forecast, const WorkspaceStore& workspace,
                                                    const ListFilters& filters);
    static ListModel::Section listSection(const ForecastSection& section);
    // The tasks of the sections, section after section.
    static std::vector<TaskItem> tasks(const std::vector<ListModel::Section>& sections);
};

} // namespace vorlenk
