/*
 * Converts gap kinds to text and back through one table, so both directions share the same
 * spellings.
 */
#include "VorlenkCore/Ranks/RankGap.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<RankGap, 4> rankGapTexts{{
    {RankGap::closed, u"closed"},
    {RankGap::tail, u"tail"},
    {RankGap::head, u"head"},
    {RankGap::empty, u"empty"},
}};

} // namespace

QString toRaw(RankGap gap) {
    return rawOf(rankGapTexts, gap);
}

std::optional<RankGap> rankGapFromRaw(QStringView raw) {
    return fromRawOf(rankGapTexts, raw);
}

} // namespace vorlenk
