#pragma once

#include "VorlenkCore/Gtd/Ring/RingAppearance.h"

#include <QColor>
#include <QImage>
#include <QSizeF>

class QPainter;

namespace vorlenk {

// One completion ring as it is drawn: its appearance, how far the done disc has come in (0 to 1), the
// ink of its track and badges, and the square it fills, in points, at a device pixel ratio. Compared by
// value: a list shows many rings that look alike.
struct CompletionRingPicture {
    RingAppearance appearance{};
    double doneShown = 0;
    QColor ink{Qt::black};
    QSizeF size{};
    double devicePixelRatio = 1;

    // Draws the ring into the size × size square at the painter's origin; what reaches past it (the flag
    // wedge, the badge) is the caller's to clip.
    void paint(QPainter& painter) const;
    // The ring drawn at the device pixel ratio into an image as large as its square, transparent around
    // it. Pictures asked for again come from a store of the last few hundred drawn on this thread: a
    // list's rings mostly share a handful of looks. A frame of a done disc coming in or going out is kept
    // only on one of the steps below: frames between them hardly ever come again.
    QImage image() const;
    // The steps of a done disc's way in or out (of `doneShown` and the arc's completion alike) at which
    // its frames are kept: every ring that eases alike then runs through the same few frames.
    static constexpr int passingSteps = 48;
    // This picture with a done disc on its way moved to the nearest step; a ring at rest as it is.
    CompletionRingPicture onStep() const;
    // How many pictures the store of this thread holds; for tests of the store itself.
    static qsizetype keptImages();

    bool operator==(const CompletionRingPicture& other) const = default;
};

size_t qHash(const CompletionRingPicture& picture, size_t seed = 0);

} // namespace vorlenk
