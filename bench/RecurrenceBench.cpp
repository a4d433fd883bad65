// The repeat-rule engine's hot paths: the next slot of a long-running series (a jump to the window,
// not a walk from its start), a counted series walked from its start, reading rule text, and
// occurrence identifiers.
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"

#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

// Times the repeat-rule engine on fixed rules and dates, so runs are comparable. Where occurrences
// are expanded, the rule is parsed before the loop and its cost stays out of the figure; parseRule
// measures that cost by itself.
void nextSlot(benchmark::State& state, const char* text) {
    const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(QString::fromLatin1(text));
    const PlainDate dtstart(1990, 1, 31);
    RecurrenceOccurrenceOptions options;
    // Starting 12,554 days after dtstart, the daily rule would show any walk from the start as a
    // much longer time.
    options.after = PlainDate(2024, 6, 15);
    options.limit = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecurrenceExpand::occurrences(spec, dtstart, options));
    }
}
BENCHMARK_CAPTURE(nextSlot, daily, "FREQ=DAILY");
BENCHMARK_CAPTURE(nextSlot, weekly, "FREQ=WEEKLY;BYDAY=MO,WE,FR");
// BYSETPOS=-1 keeps the last of the month's matching days, for June 2024 Friday the 28th.
BENCHMARK_CAPTURE(nextSlot, lastWeekday, "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1");
BENCHMARK_CAPTURE(nextSlot, yearly, "FREQ=YEARLY;BYMONTH=11;BYDAY=4TH");

void countedWalk(benchmark::State& state) {
    const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(u"FREQ=DAILY;COUNT=999");
    RecurrenceOccurrenceOptions options;
    // COUNT runs from the start date, so earlier slots use it up: 1 January 2026 is slot 732, and
    // slot 999 falls on 25 September 2026.
    options.after = PlainDate(2026, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecurrenceExpand::occurrences(spec, PlainDate(2024, 1, 1), options));
    }
}
BENCHMARK(countedWalk);

void parseRule(benchmark::State& state) {
    const QString text = QStringLiteral("RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=FR,MO,WE;UNTIL=20301231T000000Z");
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecurrenceRuleSpec::parse(text).canonical());
    }
}
BENCHMARK(parseRule);

void occurrenceId(benchmark::State& state) {
    const QString templateId = QStringLiteral("5f0c6a8e-3c1b-4b8e-9a53-2d8f0e7b9c41");
    PlainDate slot(2024, 1, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RecurrenceIdentity::occurrenceId(templateId, slot));
        // Moves on a day so that each iteration derives an identifier from a new slot; the step is
        // part of the time.
        slot = slot.addingDays(1);
    }
}
BENCHMARK(occurrenceId);

} // namespace

BENCHMARK_MAIN();
