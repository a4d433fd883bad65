/*
 * Chooses the ring's colours, fixed ones for the done, overdue and due-soon tracks and inks
 * derived from the given text colour for the plain track and badge outlines.
 */
#include "VorlenkUI/TaskRow/CompletionRingColors.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

const QColor& CompletionRingColors::completionGreen() {
    static const QColor green(16, 185, 129);
    return green;
}

QColor CompletionRingColors::plainTrack(const QColor& text) {
    return SystemInks::withOpacity(SystemInks::withOpacity(text, 0.55), 0.6);
}

QColor CompletionRingColors::badgeOutline(const QColor& text) {
    return SystemInks::withOpacity(text, 0.26);
}

QColor CompletionRingColors::track(RingState state, const QColor& text) {
    switch (state) {
    case RingState::done:
        return completionGreen();
    case RingState::overdue:
        return overdue();
    case RingState::dueSoon:
        return dueSoon();
    // Leaves the switch instead of returning, so the text-derived track is also the answer for a
    // value outside the listed states.
    case RingState::plain:
        break;
    }
    return plainTrack(text);
}

} // namespace vorlenk
