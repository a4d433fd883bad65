/*
 * Maps each badge ink to its text through a constant table; a new ink needs a row and a larger
 * size.
 */
#include "VorlenkUI/RowParts/Badges/BadgeTint.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<BadgeTint, 4> badgeTintTexts{{
    {BadgeTint::secondary, u"secondary"},
    {BadgeTint::red, u"red"},
    {BadgeTint::green, u"green"},
    {BadgeTint::accent, u"accent"},
}};

} // namespace

QString toRaw(BadgeTint tint) {
    return rawOf(badgeTintTexts, tint);
}

} // namespace vorlenk
