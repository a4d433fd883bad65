/*
 * Turns review groups, relative dates and day counts into the wording and colours of the Review
 * page. Each function depends on its argument alone and looks its text up by key through uiText,
 * passing the English wording along. Texts with a number carry the marker "%d", which is replaced
 * after the lookup.
 */
#include "VorlenkUI/LogbookReview/ReviewTexts.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString ReviewTexts::title(ReviewGroup group) {
    switch (group) {
    case ReviewGroup::neverReviewed:
        return uiText("review.group.neverReviewed", "Never Reviewed");
    case ReviewGroup::overdue:
        return uiText("review.group.overdue", "Overdue");
    case ReviewGroup::dueSoon:
        return uiText("review.group.dueSoon", "Due Soon");
    case ReviewGroup::thisWeek:
        return uiText("review.group.thisWeek", "This Week");
    case ReviewGroup::upcoming:
        return uiText("review.group.upcoming", "Upcoming");
    }
    // Reached only by a value outside the cases above. Leaving out a default case lets a compiler
    // warn when a new group has no title.
    return {};
}

QColor ReviewTexts::tint(ReviewGroup group) {
    switch (group) {
    case ReviewGroup::neverReviewed:
        return QColor(0xAF, 0x52, 0xDE);
    case ReviewGroup::overdue:
        return QColor(0xFF, 0x3B, 0x30);
    case ReviewGroup::dueSoon:
        return QColor(0xFF, 0x95, 0x00);
    case ReviewGroup::thisWeek:
        return QColor(0x34, 0xC7, 0x59);
    case ReviewGroup::upcoming:
        return QColor(0x00, 0x7A, 0xFF);
    }
    // A default QColor is invalid, so a group without a case has no usable tint.
    return {};
}

QString ReviewTexts::relative(const ReviewRelativeDate& date) {
    // The visitor needs a lambda for each alternative of the variant; a new kind of date does not
    // compile until it has its wording here.
    return std::visit(
        Overloaded{
            [](const ReviewRelativeDate::Never&) { return uiText("review.neverReviewed", "Never reviewed"); },
            [](const ReviewRelativeDate::Today&) { return uiText("review.today", "Today"); },
            [](const ReviewRelativeDate::Tomorrow&) { return uiText("review.tomorrow", "Tomorrow"); },
            [](const ReviewRelativeDate::InDays& in) {
                // InDays with 5 days reads "In 5 days". The looked-up text has to keep "%d", or
                // the number is missing from the result.
                return uiText("review.inDays", "In %d days")
                    .replace(QStringLiteral("%d"), QString::number(in.days));
            },
            [](const ReviewRelativeDate::DayAgo&) { return uiText("review.dayAgo", "1 day ago"); },
            [](const ReviewRelativeDate::DaysAgo& ago) {
                return uiText("review.daysAgo", "%d days ago")
                    .replace(QStringLiteral("%d"), QString::number(ago.days));
            },
        },
        date.value);
}

QString ReviewTexts::lastReviewed(const std::optional<qint64>& daysSince) {
    // Tested before the value is read below. No value means never reviewed, whereas 0 means today.
    if (!daysSince)
        return uiText("review.lastReviewed.never", "Never reviewed");
    if (*daysSince == 0)
        return uiText("review.lastReviewed.today", "Last reviewed today");
    if (*daysSince == 1)
        return uiText("review.lastReviewed.yesterday", "Last reviewed yesterday");
    return uiText("review.lastReviewed.daysAgo", "Last reviewed %d days ago")
        .replace(QStringLiteral("%d"), QString::number(*daysSince));
}

} // namespace vorlenk
