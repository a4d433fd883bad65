/*
 * Checks how WallClock::at turns a day and minutes on the local clock into an instant, around both
 * clock changes in Berlin.
 */
#include "VorlenkCore/Dates/WallClock.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(WallClock, ReadsTheClockOnTheDayAcrossDaylightSavingChanges) {
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const auto utc = [](int y, int m, int d, int h, int min) {
        return QDateTime(QDate(y, m, d), QTime(h, min), QTimeZone::utc());
    };
    struct Case {
        const char* name;
        DayDate day;
        qint64 minutes;
        std::optional<QDateTime> instant;
    };
    // The minutes name a clock reading, not time elapsed: 09:00 on 31 March 2024 is 8 hours after
    // midnight. 02:30 does not exist that day and becomes 03:30, which is 01:30 UTC. On 27 October
    // 02:30 occurs at 00:30 and 01:30 UTC, and the earlier is taken. 1440 minutes are refused
    // rather than read as the next midnight.
    const std::vector<Case> cases{
        {"winter", DayDate{2024, 1, 15}, 9 * 60, utc(2024, 1, 15, 8, 0)},
        {"summer", DayDate{2024, 6, 1}, 9 * 60, utc(2024, 6, 1, 7, 0)},
        {"the spring-forward day keeps 09:00", DayDate{2024, 3, 31}, 9 * 60, utc(2024, 3, 31, 7, 0)},
        {"inside the gap moves on by it: 03:30", DayDate{2024, 3, 31}, 2 * 60 + 30, utc(2024, 3, 31, 1, 30)},
        {"midnight", DayDate{2024, 3, 31}, 0, utc(2024, 3, 30, 23, 0)},
        {"the fall-back day keeps 09:00", DayDate{2024, 10, 27}, 9 * 60, utc(2024, 10, 27, 8, 0)},
        {"twice shown: the first", DayDate{2024, 10, 27}, 2 * 60 + 30, utc(2024, 10, 27, 0, 30)},
        {"out of range minutes", DayDate{2024, 6, 1}, 24 * 60, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WallClock::at(c.day, c.minutes, berlin), c.instant);
    }
}

} // namespace
} // namespace vorlenk::test
