/*
 * Draws an icon's picture or finds it in the calling thread's store, keyed by icon, exact size and
 * pixel ratio. The image covers whole points, while the icon inside is laid out in the unrounded
 * size.
 */
#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"

#include "VorlenkUI/Design/Icons/PictureStore.h"

namespace vorlenk {

namespace {

// Must follow the equality of PaintedIcon: equal icons have to hash alike. Hashing has_value()
// beside the weight tells a missing weight from one whose number is 0.
size_t shapeHash(const PaintedIcon& icon, size_t seed) {
    seed = qHashMulti(seed, icon.shape.index(), icon.ink.rgba64().operator quint64(), icon.dark);
    if (const auto* glyph = std::get_if<GlyphImage>(&icon.shape))
        return qHashMulti(seed, glyph->glyph, glyph->size, glyph->strokeWidth, glyph->weight.has_value(),
                          glyph->weight ? int(*glyph->weight) : 0);
    if (const auto* ring = std::get_if<ProjectProgressRing>(&icon.shape))
        return qHashMulti(seed, ring->completion, ring->isProjectCompleted, ring->onSolidBand, ring->size);
    return seed;
}

} // namespace

QSize PaintedIconPicture::frame() const {
    return QSize(qRound(size.width()), qRound(size.height()));
}

QImage PaintedIconPicture::image() const {
    const QSize points = frame();
    const QSize pixels = points * devicePixelRatio;
    if (points.isEmpty())
        return {};
    // As the scene graph paints an item of its own drawing: smooth, scaled from the whole points of the
    // frame to the pixels, the icon laid out in the item's exact size.
    return PictureStore<PaintedIconPicture>::image(*this, pixels, 1, true, [&](QPainter& painter) {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        // The factor comes from the rounded pixels, not the ratio: 15 points at 1.5 make 23
        // pixels, so the scale is 23 / 15 and the drawing fills the image to its edge.
        painter.scale(pixels.width() / double(points.width()), pixels.height() / double(points.height()));
        icon.paint(painter, QRectF(QPointF(0, 0), size));
    });
}

// The entry is found again only by an equal picture, so size and pixel ratio must match the item's
// exactly.
void PaintedIconPicture::keep(QImage image) const {
    PictureStore<PaintedIconPicture>::keep(*this, std::move(image));
}

qsizetype PaintedIconPicture::keptImages() {
    return PictureStore<PaintedIconPicture>::keptImages();
}

size_t qHash(const PaintedIconPicture& picture, size_t seed) {
    return qHashMulti(shapeHash(picture.icon, seed), picture.size.width(), picture.size.height(),
                      picture.devicePixelRatio);
}

} // namespace vorlenk
