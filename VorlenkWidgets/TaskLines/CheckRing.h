#pragma once

#include <QString>

namespace vorlenk {

// The completion ring at the start of a widget's task line. It is a button only on an interactive line
// of an open task; otherwise it is a plain glyph. A done ring is never red.
struct CheckRing {
    QString taskId;
    bool isDone = false;
    bool isOverdue = false;
    bool compact = false;
    bool interactive = false;

    bool isButton() const { return interactive && !isDone; }
    // "checkmark.circle.fill" when done, else "circle".
    QString symbol() const;
    bool isRed() const { return !isDone && isOverdue; }
    // The glyph's size: the body text's when compact, the third-level title's otherwise.
    double size() const;
    // "Complete" on the button; none on the plain glyph.
    QString accessibleName() const;

    bool operator==(const CheckRing&) const = default;
};

} // namespace vorlenk
