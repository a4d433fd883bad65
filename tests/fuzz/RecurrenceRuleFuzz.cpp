// Repeat-rule text and its expansion: a rule that reads writes a canonical text that reads as the same
// rule, and expanding it either refuses with a rule error or gives ascending days inside the window.
#include "FuzzInput.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    RecurrenceRuleSpec spec;
    try {
        spec = RecurrenceRuleSpec::parse(input);
    } catch (const RecurrenceRuleError&) {
        return 0;
    }
    const QString canonical = spec.canonical();
    const RecurrenceRuleSpec again = RecurrenceRuleSpec::parse(canonical);
    fuzz::require(again == spec, "the canonical text reads as the same rule", input);
    fuzz::require(again.canonical() == canonical, "the canonical text is stable", input);

    for (const PlainDate& start : {PlainDate{2026, 1, 31}, PlainDate{2024, 2, 29}, PlainDate{2026, 12, 16}}) {
        RecurrenceOccurrenceOptions options;
        options.limit = 40;
        try {
            const std::vector<PlainDate> days = RecurrenceExpand::occurrences(spec, start, options);
            fuzz::require(qint64(days.size()) <= 40, "no more days than the limit", input);
            for (std::size_t i = 1; i < days.size(); ++i)
                fuzz::require(days[i - 1] < days[i], "days ascend without repeats", input);
        } catch (const RecurrenceRuleError&) {
        }
    }
    return 0;
}
