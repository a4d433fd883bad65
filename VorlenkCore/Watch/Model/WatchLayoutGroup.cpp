#include "VorlenkCore/Watch/Model/WatchLayoutGroup.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<WatchLayoutGroup, 3> watchLayoutGroupTexts{{
    {WatchLayoutGroup::primary, u"primary"},
    {WatchLayoutGroup::secondary, u"secondary"},
    {WatchLayoutGroup::unused, u"unused"},
}};

} // namespace

QString toRaw(WatchLayoutGroup group) {
    return rawOf(watchLayoutGroupTexts, group);
}

std::optional<WatchLayoutGroup> watchLayoutGroupFromRaw(QStringView raw) {
    return fromRawOf(watchLayoutGroupTexts, raw);
}

} // namespace vorlenk
