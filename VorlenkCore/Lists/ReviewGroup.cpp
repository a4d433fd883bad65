#include "VorlenkCore/Lists/ReviewGroup.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

constexpr RawTable<ReviewGroup, 5> reviewGroupTexts{{
    {ReviewGroup::neverReviewed, u"neverReviewed"},
    {ReviewGroup::overdue, u"overdue"},
    {ReviewGroup::dueSoon, u"dueSoon"},
    {ReviewGroup::thisWeek, u"thisWeek"},
    {ReviewGroup::upcoming, u"upcoming"},
}};

} // namespace

QString toRaw(ReviewGroup group) {
    return rawOf(reviewGroupTexts, group);
}

std::optional<ReviewGroup> reviewGroupFromRaw(QStringView raw) {
    return fromRawOf(reviewGroupTexts, raw);
}

size_t qHash(ReviewGroup group, size_t seed) {
    return ::qHash(int(group), seed);
}

} // namespace vorlenk
