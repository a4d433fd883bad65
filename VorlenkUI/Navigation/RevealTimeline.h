#pragma once

#include "VorlenkUI/Model/MotionCurve.h"

namespace vorlenk {

// One leg of an editor's reveal: from one openness to another, from a media time, over a duration.
struct RevealTimeline {
    double from = 0;
    double to = 0;
    double begin = 0;
    double duration = 0;
    MotionCurve curve{};

    bool operator==(const RevealTimeline&) const = default;
};

} // namespace vorlenk
