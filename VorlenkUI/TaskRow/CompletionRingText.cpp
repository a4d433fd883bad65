/*
 * Puts a completion ring's appearance into words for assistive technology. label() names the
 * action from the state alone, while value() gathers what the ring shows as separate parts and
 * joins them last, so that absent parts leave no stray commas. It takes its progress part from
 * partialPercent().
 */
#include "VorlenkUI/TaskRow/CompletionRingText.h"

#include "VorlenkUI/Model/UiText.h"

#include <QStringList>
#include <cmath>

namespace vorlenk {

QString CompletionRingText::label(const RingAppearance& appearance) {
    return appearance.state == RingState::done ? uiText("ring.markIncomplete", "Mark incomplete")
                                               : uiText("ring.markComplete", "Mark complete");
}

std::optional<qint64> CompletionRingText::partialPercent(const RingAppearance& appearance) {
    if (appearance.state == RingState::done || appearance.completion <= 0 || appearance.completion >= 1)
        return std::nullopt;
    // The ends are tested before rounding, so 0.375 gives 38, but 0.004 still gives 0 and 0.996
    // gives 100.
    return static_cast<qint64>(std::llround(100 * appearance.completion));
}

QString CompletionRingText::value(const RingAppearance& appearance) {
    QStringList parts;
    switch (appearance.state) {
    case RingState::done:
        parts << uiText("ring.state.done", "Completed");
        break;
    case RingState::overdue:
        parts << uiText("ring.state.overdue", "Overdue");
        break;
    case RingState::dueSoon:
        parts << uiText("ring.state.dueSoon", "Due soon");
        break;
    case RingState::plain:
        // Adds no part: a plain ring without progress, Someday, badge or flag has an empty value.
        break;
    }
    // The marker is printf-style, which QString::arg does not fill, so it is replaced as text:
    // 0.42 reads "42% done".
    if (const std::optional<qint64> percent = partialPercent(appearance))
        parts << uiText("ring.state.partial", "%lld% done")
                     .replace(QStringLiteral("%lld"), QString::number(*percent));
    if (appearance.isSomeday)
        parts << uiText("ring.state.someday", "Someday");
    if (appearance.badge) {
        switch (*appearance.badge) {
        case RingBadge::today:
            parts << uiText("ring.state.today", "Today");
            break;
        case RingBadge::waiting:
            parts << uiText("ring.state.waiting", "Waiting for");
            break;
        case RingBadge::delegated:
            parts << uiText("ring.state.delegated", "Delegated");
            break;
        }
    }
    if (appearance.isFlagged)
        parts << uiText("ring.state.flagged", "Flagged");
    return parts.join(QStringLiteral(", "));
}

} // namespace vorlenk
