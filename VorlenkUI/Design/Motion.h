#pragma once

#include "VorlenkUI/Model/MotionCurve.h"

#include <functional>
#include <optional>

namespace vorlenk {

// One animation: a timing curve over a duration in seconds.
struct MotionPreset {
    MotionCurve curve;
    double duration = 0;

    int durationMs() const;

    bool operator==(const MotionPreset&) const = default;
};

// The shared animations, each none while the desktop asks to reduce motion (read on every use, so
// callers then change state without animating), and three ways to run work on the main thread outside
// the pass that asked for it. A scheduled closure runs exactly once and cannot be cancelled: callers that
// may be gone by then check their owner.
struct Motion {
    enum class Curve { easeOut, easeInOut };

    static MotionCurve easeInOut() { return {0.42, 0, 0.58, 1}; }

    // Ease-out 0.15 s.
    static std::optional<MotionPreset> quick();
    // Ease-out 0.22 s.
    static std::optional<MotionPreset> standard();
    // Ease-in-out 0.22 s.
    static std::optional<MotionPreset> standardInOut();
    // Ease-out 0.26 s.
    static std::optional<MotionPreset> dropLanding();
    // Ease-out 0.36 s.
    static std::optional<MotionPreset> editorClose();
    // The curve (0.25, 1, 0.5, 1) over 0.55 s.
    static std::optional<MotionPreset> editorOpen();
    // Ease-out over a third of the editor's opening, started with it.
    static std::optional<MotionPreset> editorOpenFade();
    // Ease-in-out 0.18 s, or 0.15 s while the desktop asks to reduce motion: an empty page's hint fades in
    // and out even then.
    static MotionPreset emptyHintFade();
    // The 0.22-second preset of a curve kind.
    static std::optional<MotionPreset> preset(Curve curve);

    // Runs `work` when the event loop next handles posted events; never before this call returns.
    static void nextRunLoopTurn(std::function<void()> work);
    // Runs `work` once, when the event loop has handled what is pending and is about to wait.
    static void afterCommit(std::function<void()> work);
    // Runs `work` once the next frame of a window on screen is out, asking them for one; when no window
    // is on screen, as afterCommit does.
    static void afterNextFrame(std::function<void()> work);
    // Runs `work` about one frame (16 ms) from now.
    static void afterFrame(std::function<void()> work);
};

// How a row looks while an area or task folds: opacity p and 4 points higher when folded in, where p is
// the fold's progress (1 for a row no fold concerns, or once a fold is done).
struct FoldMotion {
    static double opacity(double progress) { return progress; }
    static double offsetY(double progress) { return (1 - progress) * -4; }
    // The duration a fold runs over: 0.22 s, or none at all while motion is reduced.
    static double duration();
};

} // namespace vorlenk
