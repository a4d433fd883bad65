#pragma once

#include "VorlenkCore/Lists/Filters/FilterRule.h"
#include "VorlenkCore/Records/CollectionMatchLogic.h"

#include <QString>
#include <vector>

namespace vorlenk {

// The words the collection editor and the rule summaries speak of rules with: a field's name, an
// operator's phrase (written to follow the field's name), a unit's word (plural whatever the amount), the
// match logic's word, and the order of the field menu. Every case has a text.
struct RuleVocabulary {
    static QString fieldLabel(FilterField field);
    static QString operatorLabel(FilterOperator op);
    static QString unitLabel(RelativeUnit unit);
    static QString logicLabel(CollectionMatchLogic logic);
    // The 14 fields in the field picker's order, which is not their declaration order.
    static const std::vector<FilterField>& fieldMenuOrder();
};

} // namespace vorlenk
