#pragma once

#include "VorlenkUI/Model/MotionCurve.h"

#include <algorithm>

namespace vorlenk {

// One running fold: the rows under an area or a task folding away or unfolding, started at a media time.
template <class Subject> struct RowFold {
    enum class Phase { unfolding, folding };

    Subject subject;
    Phase phase = Phase::folding;
    qint64 generation = 0;
    double started = 0;

    // The rows' eased presence at `now`: from 1 to 0 while folding, 0 to 1 while unfolding.
    double progress(double now, double duration) const {
        const double t = duration > 0 ? std::clamp((now - started) / duration, 0.0, 1.0) : 1.0;
        const double eased = MotionCurve::easeOut().value(t);
        return phase == Phase::folding ? 1 - eased : eased;
    }

    bool operator==(const RowFold&) const = default;
};

} // namespace vorlenk
