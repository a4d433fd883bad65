#pragma once

#include "VorlenkUI/Model/MotionCurve.h"

#include <algorithm>

namespace vorlenk {

// One leg of an editor's reveal: from one openness to another, from a media time, over a duration.
struct RevealTimeline {
    double from = 0;
    double to = 0;
    double begin = 0;
    double duration = 0;
    MotionCurve curve{};

    // The openness at a media time: progress clamped to 0…1 (complete at once without a duration), eased.
    double valueAt(double time) const {
        const double progress = duration <= 0 ? 1 : std::clamp((time - begin) / duration, 0.0, 1.0);
        return from + (to - from) * curve.value(progress);
    }

    bool operator==(const RevealTimeline&) const = default;
};

} // namespace vorlenk
