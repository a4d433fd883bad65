/*
 * Checks how a start date and a status change together when a date is set, a preset is applied,
 * Someday is toggled or the schedule is cleared. Each case edits a copy of its start value and
 * compares the whole result; the random preset is checked by range instead. Today is passed in, so
 * the results do not depend on the clock.
 */
#include "VorlenkUI/Commands/Add/StartSchedule.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

struct ScheduleCase {
    const char* name;
    StartSchedule start;
    std::function<void(StartSchedule&)> edit;
    StartSchedule expected;
};

TEST(StartSchedule, Rules) {
    const DayDate today{2024, 6, 1}; // a Saturday
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    // A later date turns the status today into anytime, while someday and inbox keep theirs. From
    // Saturday 1 June, tomorrow is the 2nd, next week starts on Monday the 3rd and next month on 1
    // July. The today preset replaces even waitingFor, and pickDate changes nothing by itself.
    const std::vector<ScheduleCase> cases{
        {"today moved later",
         {std::nullopt, GtdStatus::today},
         [&](StartSchedule& s) {
             s.setDate(DayDate{2024, 6, 5}, today);
         },
         {DayDate{2024, 6, 5}, GtdStatus::anytime}},
        {"today kept on today",
         {std::nullopt, GtdStatus::today},
         [&](StartSchedule& s) { s.setDate(today, today); },
         {today, GtdStatus::today}},
        {"someday keeps its status",
         {std::nullopt, GtdStatus::somedayMaybe},
         [&](StartSchedule& s) {
             s.setDate(DayDate{2024, 6, 5}, today);
         },
         {DayDate{2024, 6, 5}, GtdStatus::somedayMaybe}},
        {"today preset",
         {DayDate{2024, 7, 1}, GtdStatus::waitingFor},
         [&](StartSchedule& s) { s.apply(DeferPreset::today, today, calendar); },
         {today, GtdStatus::today}},
        {"tomorrow",
         {std::nullopt, GtdStatus::today},
         [&](StartSchedule& s) { s.apply(DeferPreset::tomorrow, today, calendar); },
         {DayDate{2024, 6, 2}, GtdStatus::anytime}},
        {"next week",
         {std::nullopt, GtdStatus::inbox},
         [&](StartSchedule& s) { s.apply(DeferPreset::nextWeek, today, calendar); },
         {DayDate{2024, 6, 3}, GtdStatus::inbox}},
        {"next month",
         {std::nullopt, GtdStatus::anytime},
         [&](StartSchedule& s) { s.apply(DeferPreset::nextMonth, today, calendar); },
         {DayDate{2024, 7, 1}, GtdStatus::anytime}},
        {"pick a date",
         {DayDate{2024, 7, 1}, GtdStatus::waitingFor},
         [&](StartSchedule& s) { s.apply(DeferPreset::pickDate, today, calendar); },
         {DayDate{2024, 7, 1}, GtdStatus::waitingFor}},
        {"someday on a dated today",
         {today, GtdStatus::today},
         [](StartSchedule& s) { s.toggleSomeday(); },
         {std::nullopt, GtdStatus::somedayMaybe}},
        {"someday twice",
         {today, GtdStatus::today},
         [](StartSchedule& s) {
             // The first toggle drops the date and the second does not bring it back: the result
             // is anytime with no date, not the dated today it began with.
             s.toggleSomeday();
             s.toggleSomeday();
         },
         {std::nullopt, GtdStatus::anytime}},
        {"clear",
         {today, GtdStatus::today},
         [](StartSchedule& s) { s.clear(); },
         {std::nullopt, GtdStatus::inbox}},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartSchedule schedule = c.start;
        c.edit(schedule);
        EXPECT_EQ(schedule, c.expected);
    }
    StartSchedule random{std::nullopt, GtdStatus::inbox};
    random.apply(DeferPreset::random, today, calendar);
    // Stops the test here if no date was set, since the next checks dereference it.
    ASSERT_TRUE(random.date);
    // Both ends are allowed: 2 June is one day ahead and 1 July is thirty.
    EXPECT_GE(*random.date, today.addingDays(1));
    EXPECT_LE(*random.date, today.addingDays(30));
}

} // namespace
} // namespace vorlenk::test
