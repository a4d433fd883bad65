#pragma once

#include "VorlenkCore/Gtd/Ring/RingAppearance.h"

#include <QString>

namespace vorlenk {

// What a completion ring says to assistive technology: the action it offers and what it shows.
struct CompletionRingText {
    // "Mark incomplete" for a done ring, else "Mark complete": it follows the appearance, not the motion.
    static QString label(const RingAppearance& appearance);
    // State, partial progress, Someday, badge and flag, the parts present joined with ", ".
    static QString value(const RingAppearance& appearance);
    // The rounded percentage of a partial ring (strictly between 0 and 1, not done), halves away from
    // zero; none otherwise.
    static std::optional<qint64> partialPercent(const RingAppearance& appearance);
};

} // namespace vorlenk
