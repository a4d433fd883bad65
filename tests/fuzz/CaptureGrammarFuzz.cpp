// The quick-entry line: any line parses, the same way each time, against a few projects and areas.
#include "FuzzInput.h"
#include "VorlenkCore/Capture/Grammar/CaptureGrammar.h"

#include <QTimeZone>

using namespace vorlenk;

namespace {

const std::vector<CaptureTarget>& targets() {
    static const std::vector<CaptureTarget> all{
        {QStringLiteral("Home"), CaptureLocation::area(ID<Area>(QStringLiteral("a-home")))},
        {QStringLiteral("Errands"), CaptureLocation::project(ID<Project>(QStringLiteral("p-errands")),
                                                             ID<Area>(QStringLiteral("a-home")))},
        {QStringLiteral("Big Move 2027"),
         CaptureLocation::project(ID<Project>(QStringLiteral("p-move")), std::nullopt)},
    };
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = fuzz::text(data, size);
    static const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2026, 12, 16};
    const CaptureParse parsed = CaptureGrammar::parse(input, targets(), today, calendar, Weekday::monday);
    fuzz::require(CaptureGrammar::parse(input, targets(), today, calendar, Weekday::monday) == parsed,
                  "a line parses the same way each time", input);
    return 0;
}
