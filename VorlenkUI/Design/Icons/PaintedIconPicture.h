#pragma once

#include "VorlenkUI/Design/Icons/PaintedIcon.h"

#include <QImage>
#include <QSizeF>

namespace vorlenk {

// One painted icon as an item of the views shows it: the icon, the item's size in points and its
// window's device pixel ratio. Compared by value: a list and the sidebars show many icons that look alike.
struct PaintedIconPicture {
    PaintedIcon icon{};
    QSizeF size{};
    double devicePixelRatio = 1;

    // The points the picture covers: the item's size rounded to whole points.
    QSize frame() const;
    // The icon drawn into the item's frame at the device pixel ratio, transparent around it, as a painted
    // item of the scene graph draws itself. Pictures asked for again come from a store of the last few
    // hundred drawn on this thread, shared by every item showing them; null when the frame is empty.
    QImage image() const;
    // Keeps `image`, this picture's image drawn on another thread, in the store of the calling thread, where
    // the items of its views find it.
    void keep(QImage image) const;
    // How many pictures the store of this thread holds; for tests of the store itself.
    static qsizetype keptImages();

    bool operator==(const PaintedIconPicture& other) const = default;
};

size_t qHash(const PaintedIconPicture& picture, size_t seed = 0);

} // namespace vorlenk
