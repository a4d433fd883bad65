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
    // list's rings mostly share a handful of looks. The frames of a done disc coming in or going out are
    // drawn once a frame and never kept.
    QImage image() const;
    // How many pictures the store of this thread holds; for tests of the store itself.
    static qsizetype keptImages();

    bool operator==(const CompletionRingPicture& other) const = default;
};

size_t qHash(const CompletionRingPicture& picture, size_t seed = 0);

} // namespace vorlenk
