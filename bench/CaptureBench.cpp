// Parsing one quick-entry line, as the panel does on every keystroke, against a workspace with a
// realistic number of projects and areas.
#include "VorlenkCore/Capture/Grammar/CaptureGrammar.h"

#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

std::vector<CaptureTarget> makeTargets() {
    std::vector<CaptureTarget> targets;
    for (int i = 0; i < 120; ++i)
        targets.push_back({QStringLiteral("Project %1").arg(i),
                           CaptureLocation::project(ID<Project>(QStringLiteral("p-%1").arg(i)),
                                                    ID<Area>(QStringLiteral("a-%1").arg(i % 12)))});
    for (int i = 0; i < 12; ++i)
        targets.push_back({QStringLiteral("Area %1").arg(i),
                           CaptureLocation::area(ID<Area>(QStringLiteral("a-%1").arg(i)))});
    targets.push_back({QStringLiteral("Errands"), CaptureLocation::project("p-errands", ID<Area>("a-1"))});
    return targets;
}

void CaptureParseTypicalLine(benchmark::State& state) {
    const auto targets = makeTargets();
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2026, 12, 16};
    const QString line =
        QStringLiteral("Call Anna about the lease #home #calls @Errands next friday (ask about the keys)");
    for (auto _ : state) {
        auto parsed = CaptureGrammar::parse(line, targets, today, calendar, Weekday::monday);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(CaptureParseTypicalLine)->Unit(benchmark::kMicrosecond);

void CaptureParsePlainTitle(benchmark::State& state) {
    const auto targets = makeTargets();
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2026, 12, 16};
    const QString line = QStringLiteral("Buy milk");
    for (auto _ : state) {
        auto parsed = CaptureGrammar::parse(line, targets, today, calendar, Weekday::monday);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(CaptureParsePlainTitle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
