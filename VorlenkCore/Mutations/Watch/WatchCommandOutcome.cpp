#include "VorlenkCore/Mutations/Watch/WatchCommandOutcome.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

using Skip = WatchCommandOutcome::Skip;

constexpr RawTable<Skip, 10> skipTexts{{
    {Skip::missing, u"missing"},
    {Skip::trashed, u"trashed"},
    {Skip::changedSince, u"changedSince"},
    {Skip::unchanged, u"unchanged"},
    {Skip::notATask, u"notATask"},
    {Skip::notAdjustable, u"notAdjustable"},
    {Skip::notMovable, u"notMovable"},
    {Skip::anchorsChanged, u"anchorsChanged"},
    {Skip::ranksFrozen, u"ranksFrozen"},
    {Skip::checkboxChanged, u"checkboxChanged"},
}};

} // namespace

QString toRaw(Skip skip) {
    return rawOf(skipTexts, skip);
}

std::optional<Skip> watchCommandSkipFromRaw(QStringView raw) {
    return fromRawOf(skipTexts, raw);
}

} // namespace vorlenk
