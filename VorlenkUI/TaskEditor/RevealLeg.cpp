/*
 * Works out the course of an editor's opening or closing and turns openness into opacities and a
 * height. Layers that call keyframes with the same leg get the same key times, each with its own
 * mapping.
 */
#include "VorlenkUI/TaskEditor/RevealLeg.h"

#include "VorlenkUI/Navigation/Motion/EditorLegs.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

RevealTimeline RevealLeg::opening(double from, double begin, bool reduceMotion) {
    RevealTimeline leg = EditorLegs::opening(from, begin);
    // The leg keeps its ends and loses just its duration, so reduced motion still arrives at the
    // same openness.
    if (reduceMotion)
        leg.duration = 0;
    return leg;
}

RevealTimeline RevealLeg::closing(double from, double begin, bool reduceMotion) {
    RevealTimeline leg = EditorLegs::closing(from, begin);
    if (reduceMotion)
        leg.duration = 0;
    return leg;
}

double RevealLeg::value(const RevealTimeline& leg, double time) {
    return leg.valueAt(time);
}

int RevealLeg::sampleCount(double duration) {
    if (duration <= 0)
        return 2;
    // A leg of 0.36 s gives 86.4, cut to 86, plus one: 87. keyframes divides by the count less
    // one, so a count of 1 would divide by zero.
    return std::max(2, int(samplesPerSecond * duration) + 1);
}

std::vector<std::pair<double, double>> RevealLeg::keyframes(const RevealTimeline& leg,
                                                            const std::function<double(double)>& map) {
    const int count = sampleCount(leg.duration);
    std::vector<std::pair<double, double>> frames;
    frames.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const double at = double(k) / double(count - 1);
        frames.emplace_back(at, map(leg.from + (leg.to - leg.from) * leg.curve.value(at)));
    }
    return frames;
}

double RevealLeg::animationDuration(const RevealTimeline& leg) {
    return std::max(leg.duration, 1 / samplesPerSecond);
}

double RevealLeg::detailOpacity(double openness) {
    // An openness of 0.5 gives 0.15 / 0.45, a third.
    return std::clamp((openness - 0.35) / 0.45, 0.0, 1.0);
}

double RevealLeg::cardOpacity(double openness) {
    // Full from an openness of two thirds; 0.4 gives 0.6.
    return std::min(1.0, 1.5 * openness);
}

double RevealLeg::revealedHeight(double openness, double collapsed, double full) {
    return collapsed + (full - collapsed) * std::clamp(openness, 0.0, 1.0);
}

} // namespace vorlenk
