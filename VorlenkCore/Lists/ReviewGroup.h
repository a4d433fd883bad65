#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// Where a project stands in its review cycle, in the order the review page shows the groups.
enum class ReviewGroup { neverReviewed, overdue, dueSoon, thisWeek, upcoming };

inline constexpr std::array<ReviewGroup, 5> allReviewGroups{ReviewGroup::neverReviewed, ReviewGroup::overdue,
                                                            ReviewGroup::dueSoon, ReviewGroup::thisWeek,
                                                            ReviewGroup::upcoming};

// The case names: "neverReviewed", "overdue", "dueSoon", "thisWeek", "upcoming".
QString toRaw(ReviewGroup group);
std::optional<ReviewGroup> reviewGroupFromRaw(QStringView raw);
// Every group but upcoming needs review now.
inline bool isDue(ReviewGroup group) {
    return group != ReviewGroup::upcoming;
}
size_t qHash(ReviewGroup group, size_t seed = 0);

} // namespace vorlenk
