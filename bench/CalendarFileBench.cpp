// Expanding one repeating calendar event for a month's window, as the agenda asks: an event lasting
// 1,010 years that repeats every four hours, beside an ordinary weekly meeting, an hourly event begun
// years before the window and one every five minutes (or six, on two weekdays) since 2010 in a zone with
// clock changes. Each should cost about its occurrences in the month.
#include "Platform/Calendar/CalendarFile.h"

#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

CalendarFile eventFile(const char* event) {
    const QByteArray text = QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n"
                                       "BEGIN:VEVENT\r\nUID:bench\r\n") +
                            event + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return CalendarFile::parse(text, QStringLiteral("bench.ics"));
}

void expandMonth(benchmark::State& state, const char* event, int year = 2026, int month = 6) {
    const CalendarFile file = eventFile(event);
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime from(QDate(year, month, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime to = from.addMonths(1);
    std::size_t count = 0;
    for (auto _ : state) {
        const std::vector<CalendarFileEvent> occurrences = file.occurrences(from, to, berlin);
        count = occurrences.size();
        benchmark::DoNotOptimize(occurrences.data());
    }
    state.counters["occurrences"] = double(count);
}

BENCHMARK_CAPTURE(expandMonth, lastingCenturiesEveryFourHours,
                  "DTSTART:20160101T000000Z\r\nDTEND:30260101T000000Z\r\nRRULE:FREQ=HOURLY;INTERVAL=4\r\n")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expandMonth, lastingCenturiesEveryFourHoursInBerlin,
                  "DTSTART;TZID=Europe/Berlin:20160101T000000\r\nDTEND;TZID=Europe/Berlin:30260101T000000\r\n"
                  "RRULE:FREQ=HOURLY;INTERVAL=4\r\n")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expandMonth, weeklyMeeting,
                  "DTSTART;TZID=Europe/Berlin:20100104T100000\r\nDTEND;TZID=Europe/Berlin:20100104T110000\r\n"
                  "RRULE:FREQ=WEEKLY;BYDAY=MO,TH\r\n")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expandMonth, hourlySinceYearsAgo,
                  "DTSTART:20160101T000000Z\r\nDTEND:20160101T003000Z\r\nRRULE:FREQ=HOURLY\r\n")
    ->Unit(benchmark::kMicrosecond);
// The month of the change to summer time, seventeen years and 1.8 million occurrences after its start.
BENCHMARK_CAPTURE(expandMonth, everyFiveMinutesSince2010InBerlin,
                  "DTSTART;TZID=Europe/Berlin:20100101T000000\r\nDURATION:PT5M\r\n"
                  "RRULE:FREQ=MINUTELY;INTERVAL=5\r\n",
                  2027, 3)
    ->Unit(benchmark::kMicrosecond);
// Only on some weekdays: the same grid, of which the steps on those days are shown.
BENCHMARK_CAPTURE(expandMonth, everySixMinutesOnMondaysAndWednesdaysSince2010InBerlin,
                  "DTSTART;TZID=Europe/Berlin:20100101T000000\r\nDURATION:PT6M\r\n"
                  "RRULE:FREQ=MINUTELY;INTERVAL=6;BYDAY=MO,WE\r\n",
                  2027, 3)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(expandMonth, everyFiveMinutesSince2010Floating,
                  "DTSTART:20100101T000000\r\nDURATION:PT5M\r\nRRULE:FREQ=MINUTELY;INTERVAL=5\r\n", 2027, 3)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
