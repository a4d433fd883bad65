#include "VorlenkCore/Dates/FirstWeekday.h"

#include "Platform/Text/ProgramLocale.h"
#include "VorlenkCore/Lists/Forecast/ForecastInterval.h"
#include "VorlenkUI/Forecast/ForecastCalendarModel.h"
#include "VorlenkUI/Popovers/MonthGrid.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneLabels.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The date popover and the repeat editor start their weeks on the user's region's first weekday, read
// from the locale the programs format with and through the calendar they make from it; the Forecast's
// weeks begin on Monday whatever that day is.
TEST(FirstWeekdayTest, PickersStartOnTheRegionsFirstWeekdayAndForecastWeeksOnMonday) {
    const struct {
        const char* system;
        Weekday first;
    } cases[] = {
        {"en_US", Weekday::sunday},
        {"en_GB", Weekday::monday},
        {"de_DE", Weekday::monday},
        {"ja_JP", Weekday::sunday},
    };
    // Friday 1 January 2027 and Wednesday 13 January: neither a Sunday nor a Monday.
    const DayDate newYear{2027, 1, 1};
    const DayDate today{2027, 1, 13};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        const QLocale locale = ProgramLocale::forSystem(QLocale(QString::fromLatin1(c.system)));
        const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"), FirstWeekday::of(locale));
        // The letter the headings of a grid starting on that day begin with.
        const QString letter = MonthGrid::weekdayLetter(c.first == Weekday::sunday ? 7 : 1, locale);

        // The date popover's month grid.
        const MonthGrid popover = MonthGrid::containing(newYear, calendar);
        ASSERT_FALSE(popover.days.empty());
        EXPECT_EQ(popover.days.front().weekday(calendar), c.first) << "date popover";
        EXPECT_EQ(MonthGrid::weekdaySymbols(calendar, locale).value(0), letter) << "date popover";

        // The Forecast's month calendar.
        const std::vector<DayDate> forecast = ForecastCalendarModel::gridDays(newYear, calendar);
        ASSERT_FALSE(forecast.empty());
        EXPECT_EQ(forecast.front().weekday(calendar), Weekday::monday) << "forecast calendar";
        const QStringList forecastLetters = ForecastCalendarModel::weekdaySymbols(locale);
        EXPECT_EQ(forecastLetters.value(0), locale.standaloneDayName(1, QLocale::NarrowFormat))
            << "forecast calendar";
        EXPECT_EQ(forecastLetters.value(6), locale.standaloneDayName(7, QLocale::NarrowFormat))
            << "forecast calendar";

        // The Forecast's This Week and Next Week.
        for (const ForecastInterval week : {ForecastInterval::thisWeek, ForecastInterval::nextWeek}) {
            const DayRange range = ForecastIntervals::range(week, today, calendar);
            EXPECT_EQ(range.lower.weekday(calendar), Weekday::monday) << toRaw(week).toStdString();
            EXPECT_EQ(range.lower.addingDays(6), range.upper) << toRaw(week).toStdString();
        }

        // The repeat editor's weekday buttons.
        EXPECT_EQ(RepeatPaneLabels::weekday(0, calendar),
                  c.first == Weekday::sunday ? RecurrenceWeekday::su : RecurrenceWeekday::mo)
            << "repeat editor";
    }
}

} // namespace
} // namespace vorlenk::test
