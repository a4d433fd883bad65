/*
 * Turns a shift around by replacing its leg: the guard checks the phase, the current openness
 * becomes the new start, and the link is started to run it.
 */
#include "VorlenkUI/Navigation/Motion/EditorLegs.h"

#include "VorlenkUI/Navigation/Motion/RowsBelowShift.h"

namespace vorlenk {

RevealTimeline EditorLegs::opening(double from, double begin) {
    return {from, 1, begin, 0.55, MotionCurve{0.25, 1, 0.5, 1}};
}

RevealTimeline EditorLegs::closing(double from, double begin) {
    return {from, 0, begin, 0.36, MotionCurve::easeOut()};
}

void EditorLegs::beginOpening(RowsBelowShift& shift) {
    using Phase = RowsBelowShift::Phase;
    const Phase phase = shift.phase();
    if (shift.reducesMotion() || phase == Phase::opening || phase == Phase::open)
        return;
    // An editor turned back at openness 0.4 runs from 0.4 to 1, still over the full 0.55 s.
    const double from = phase == Phase::held || phase == Phase::closing ? shift.openness() : 0;
    shift.setPhase(Phase::opening);
    shift.setLeg(opening(from, shift.mediaTime()));
    shift.startLink();
}

void EditorLegs::beginClosing(RowsBelowShift& shift) {
    using Phase = RowsBelowShift::Phase;
    const Phase phase = shift.phase();
    if (shift.reducesMotion() || phase == Phase::idle || phase == Phase::closing || phase == Phase::finished)
        return;
    // Read before the phase and leg are replaced, so the close continues from the openness of the
    // leg it interrupts.
    const double from = shift.openness();
    shift.setPhase(Phase::closing);
    shift.setLeg(closing(from, shift.mediaTime()));
    shift.startLink();
}

} // namespace vorlenk
