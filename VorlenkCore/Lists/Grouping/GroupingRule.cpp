/*
 * The switch has no default, so a compiler can warn about an unlisted enumerator; such a value
 * reaches the last return and does not group.
 */
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"

namespace vorlenk {

bool GroupingRule::shouldGroup(GtdList list) {
    switch (list) {
    case GtdList::anytime:
    case GtdList::someday:
    case GtdList::waitingFor:
    case GtdList::delegated:
        return true;
    case GtdList::inbox:
    case GtdList::today:
    case GtdList::upcoming:
        return false;
    }
    return false;
}

} // namespace vorlenk
