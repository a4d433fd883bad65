// Typed date words: any text is read or refused, never more than one day per rule, the same way each time.
#include "FuzzInput.h"
#include "VorlenkCore/Dates/NaturalLanguageDate.h"

#include <QTimeZone>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    static const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const DayDate today{2026, 12, 16};
    const auto resolved = NaturalLanguageDate::resolve(input, today, calendar, Weekday::monday);
    fuzz::require(NaturalLanguageDate::resolve(input, today, calendar, Weekday::monday) == resolved,
                  "a phrase resolves the same way each time", input);
    NaturalLanguageDate::interpret(input, today, calendar, Weekday::sunday);
    const std::vector<DayDate> suggested = NaturalLanguageDate::suggestions(input, today, calendar);
    fuzz::require(suggested.size() <= 3, "at most three suggestions", input);
    return 0;
}
