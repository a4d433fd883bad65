#pragma once

#include "VorlenkUI/Navigation/Motion/RevealTimeline.h"

#include <functional>
#include <utility>
#include <vector>

namespace vorlenk {

// The rules of one leg of an editor's openness (0 the collapsed row, 1 the open editor): its value at a
// time, and the samples every layer of one motion is animated from, 240 per second, so all of them move
// in exact step along the same curve. Pure.
struct RevealLeg {
    static constexpr double samplesPerSecond = 240;

    // The opening leg (0.25, 1, 0.5, 1) over 0.55 s and the closing leg (ease-out) over 0.36 s, from the
    // openness the editor shows now; both complete at once while motion is reduced.
    static RevealTimeline opening(double from, double begin, bool reduceMotion);
    static RevealTimeline closing(double from, double begin, bool reduceMotion);

    // The openness at a time: progress clamped to 0…1 (complete at once without a duration), eased.
    static double value(const RevealTimeline& leg, double time);
    // 2 without a duration, else 240 per second plus one, at least 2.
    static int sampleCount(double duration);
    // (key time 0…1, mapped openness) pairs, evenly spaced.
    static std::vector<std::pair<double, double>> keyframes(const RevealTimeline& leg,
                                                            const std::function<double(double)>& map);
    // How long the samples play: the leg's duration, at least one sample's time.
    static double animationDuration(const RevealTimeline& leg);

    // The opacity of the editor's detail below its title: nothing up to 0.35, all from 0.8.
    static double detailOpacity(double openness);
    // The card under the editor shows faster than it opens.
    static double cardOpacity(double openness);
    // The height shown while the editor grows from the collapsed row to its full height.
    static double revealedHeight(double openness, double collapsed, double full);
};

} // namespace vorlenk
