// A collection's rules document from any text: reading never fails, a refused document keeps its text
// unchanged, and the rules of one that reads are written as a document that reads as the same rules.
#include "FuzzInput.h"
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    const FilterRuleSet read = FilterRuleSet::read(input);
    fuzz::require(FilterRuleSet::read(input) == read, "a document reads the same way each time", input);
    if (const FilterRuleSet::Unsupported* refused = read.unsupported()) {
        fuzz::require(refused->original == input, "a refused document is kept as written", input);
        return 0;
    }
    const QString written = FilterRuleSet::json(*read.rules());
    const FilterRuleSet again = FilterRuleSet::read(written);
    fuzz::require(again.rules() != nullptr, "written rules read", input);
    fuzz::require(FilterRuleSet::json(*again.rules()) == written, "written rules write themselves", input);
    return 0;
}
