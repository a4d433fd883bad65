#include "VorlenkUI/TaskRow/RowDecorationsArrival.h"

namespace vorlenk {

RowDecorationsArrival::Step RowDecorationsArrival::appear() const {
    if (!arrives)
        return Step::showNow;
    return landed ? Step::fadeInNextTurn : Step::none;
}

RowDecorationsArrival::Step RowDecorationsArrival::arrivesChanged(bool arrives, bool landed) {
    // Turning false needs nothing: a row that is not arriving shows its decorations whatever `shown` is.
    if (!arrives)
        return Step::none;
    // Hidden at once; a row already at rest fades them in on the next turn (the row applies that
    // second step itself when `landed` holds).
    return landed ? Step::fadeInNextTurn : Step::hideNow;
}

RowDecorationsArrival::Step RowDecorationsArrival::landedChanged(bool arrives, bool landed) {
    return arrives && landed ? Step::fadeInNextTurn : Step::none;
}

} // namespace vorlenk
