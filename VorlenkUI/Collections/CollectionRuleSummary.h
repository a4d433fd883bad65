#pragma once

#include "VorlenkCore/Lists/Filters/FilterRule.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QString>

namespace vorlenk {

// One rule as one sentence ("Deadline is in the next 3 days", "Tags include any of Work or Home"):
// the field's name, then for the compact fields their phrase, for the others the operator's phrase and
// the value's text when there is one. Tag, project and area ids read as names (as the ids themselves
// when nothing has them); dates and keywords as stored; no wire name is ever shown. Never fails.
struct CollectionRuleSummary {
    static QString summary(const FilterRule& rule, const WorkspaceStore& store);
    static QString valueText(const FilterRule& rule, const WorkspaceStore& store);
};

} // namespace vorlenk
