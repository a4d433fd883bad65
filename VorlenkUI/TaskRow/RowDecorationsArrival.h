#pragma once

namespace vorlenk {

// Holds back a task row's decorations (badges, chips, context line, start badge) while the row returns
// from its inline editor, and fades them in once it has come to rest. The row keeps `shown` as its own
// view state, starting false; these rules say what each event does to it. A row that is not arriving
// always shows its decorations.
struct RowDecorationsArrival {
    // What becomes of `shown`: nothing, true at once, false at once, or false at once and true on the
    // next turn of the run loop, faded in with the standard motion.
    enum class Step { none, showNow, hideNow, fadeInNextTurn };

    bool arrives = false;
    bool landed = false;
    bool shown = false;

    // Whether the row's decorations show now.
    bool decorationsShown() const { return !arrives || shown; }

    // The row comes on screen.
    Step appear() const;
    // `arrives` took a new value.
    static Step arrivesChanged(bool arrives, bool landed);
    // `landed` took a new value.
    static Step landedChanged(bool arrives, bool landed);
    // The row leaves the screen: `shown` is false again.
    static Step disappear() { return Step::hideNow; }
};

} // namespace vorlenk
