#include "VorlenkCore/Lists/ReviewGroup.h"

#include <QHashFunctions>

namespace vorlenk {

QString toRaw(ReviewGroup group) {
    switch (group) {
    case ReviewGroup::neverReviewed:
        return QStringLiteral("neverReviewed");
    case ReviewGroup::overdue:
        return QStringLiteral("overdue");
    case ReviewGroup::dueSoon:
        return QStringLiteral("dueSoon");
    case ReviewGroup::thisWeek:
        return QStringLiteral("thisWeek");
    case ReviewGroup::upcoming:
        return QStringLiteral("upcoming");
    }
    return {};
}

std::optional<ReviewGroup> reviewGroupFromRaw(QStringView raw) {
    for (const ReviewGroup group : allReviewGroups) {
        if (raw == toRaw(group))
            return group;
    }
    return std::nullopt;
}

size_t qHash(ReviewGroup group, size_t seed) {
    return ::qHash(int(group), seed);
}

} // namespace vorlenk
