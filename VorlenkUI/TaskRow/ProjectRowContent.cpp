/*
 * Gathers what a project's row shows from the project, its task tally and today's date, with
 * lengths chosen by density.
 */
#include "VorlenkUI/TaskRow/ProjectRowContent.h"

#include "VorlenkCore/Dates/DateTexts.h"

namespace vorlenk {

ProjectRowContent ProjectRowContent::make(const Project& project, const ProjectTaskTally& tally,
                                          const DayDate& today, const Calendar& calendar, RowDensity density,
                                          const QLocale& locale) {
    const bool compact = density == RowDensity::compact;
    ProjectRowContent content;
    content.name = project.name;
    content.completion = tally.completion();
    content.isCompleted = project.isCompleted;
    // Just the years are compared: on 1 January 2025 a start on 31 December 2024 carries its year,
    // though one day old. Without a start date the text stays unset.
    if (project.startDate) {
        content.startText = DateTexts::day(
            *project.startDate, project.startDate->year == today.year ? u"dMMM" : u"dMMMy", calendar, locale);
    }
    content.spacing = compact ? 8 : 10;
    content.verticalPadding = compact ? 2 : 5;
    content.ringSize = compact ? 18 : 20;
    return content;
}

} // namespace vorlenk
