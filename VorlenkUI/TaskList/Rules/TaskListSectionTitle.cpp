/*
 * Picks a section's title by testing its kind, one after another, and returns at the first match.
 * Names come from the record the kind carries, fixed titles from uiText, and days and months are
 * worded for the given calendar and locale.
 */
#include "VorlenkUI/TaskList/Rules/TaskListSectionTitle.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Dates/RelativeDay.h"
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString TaskListSectionTitle::of(const ListModel::SectionKind& kind, const DayDate& today,
                                 const Calendar& calendar, const QLocale& locale) {
    using Kind = ListModel::SectionKind;
    if (const auto* project = kind.get<Kind::ProjectGroup>())
        return PresentationTexts::displayTitle(project->project);
    if (const auto* area = kind.get<Kind::AreaGroup>())
        return area->area.name;
    // The active group is not singled out here; TaskListSectionRules::hasHeader is what leaves it
    // without a header.
    if (const auto* status = kind.get<Kind::StatusGroup>())
        return StatusGroupCommands::statusGroupTitle(status->group);
    if (kind.is<Kind::TodayDue>())
        return uiText("section.dueSoon", "Due Soon");
    if (kind.is<Kind::Overdue>())
        return uiText("section.overdue", "Overdue");
    if (kind.is<Kind::LoggedTasks>())
        return uiText("section.loggedTasks", "Logged Tasks");
    if (const auto* date = kind.get<Kind::DateGroup>()) {
        const DateBucket& bucket = date->bucket;
        if (const auto* day = std::get_if<DateBucket::Day>(&bucket.value))
            return RelativeDay::label(day->day, today, calendar, locale);
        if (std::holds_alternative<DateBucket::NextWeek>(bucket.value))
            return uiText("section.nextWeek", "Next Week");
        if (std::holds_alternative<DateBucket::RestOfMonth>(bucket.value))
            return uiText("section.restOfMonth", "Later This Month");
        if (const auto* month = std::get_if<DateBucket::Month>(&bucket.value)) {
            // The year appears only when it differs from today's. With today in 2030, June 2030
            // reads "June" in English and June 2031 reads "June 2031".
            return DateTexts::day(month->firstDay, month->firstDay.year == today.year ? u"MMMM" : u"MMMMy",
                                  calendar, locale);
        }
        // Takes whatever bucket the tests above did not match, so a new bucket type would read
        // "Later" until it gets its own test.
        return uiText("section.later", "Later");
    }
    // Kinds without a test above, such as flat and loose-tag sections, end here with an empty
    // title.
    return {};
}

} // namespace vorlenk
