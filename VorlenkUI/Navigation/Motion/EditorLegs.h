#pragma once

#include "VorlenkUI/Navigation/Motion/RevealTimeline.h"

namespace vorlenk {

class RowsBelowShift;

// The legs an inline editor opens and closes along, and the open and close actions on its shift: the
// opening leg runs 0.55 s along (0.25, 1, 0.5, 1), the closing leg 0.36 s eased out; either starts from
// the openness the editor shows now (from 0 when it was idle or finished), so turning back never jumps.
// Nothing starts while motion is reduced, or when the editor already opens or closes. Main thread only.
struct EditorLegs {
    static RevealTimeline opening(double from, double begin);
    static RevealTimeline closing(double from, double begin);

    static void beginOpening(RowsBelowShift& shift);
    static void beginClosing(RowsBelowShift& shift);
};

} // namespace vorlenk
