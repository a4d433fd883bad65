#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"

#include <QHash>
#include <QPainter>

namespace vorlenk {

namespace {

// Enough for every look the sidebars and a long list show at once; past it the store starts again
// rather than tracking which pictures were asked for last.
constexpr qsizetype keptPictures = 512;

QHash<PaintedIconPicture, QImage>& keptOnThisThread() {
    thread_local QHash<PaintedIconPicture, QImage> kept;
    return kept;
}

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
    QHash<PaintedIconPicture, QImage>& kept = keptOnThisThread();
    if (const auto found = kept.constFind(*this); found != kept.cend())
        return *found;
    const QSize points = frame();
    const QSize pixels = points * devicePixelRatio;
    if (points.isEmpty() || pixels.isEmpty())
        return {};
    // An image painted on keeps its paint engine, several times the size of its pixels, for as long as
    // it lives: the icons are painted on one canvas per thread and handed out as copies without one.
    thread_local QImage canvas;
    if (canvas.size() != pixels)
        canvas = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // As the scene graph paints an item of its own drawing: smooth, scaled from the whole points of
        // the frame to the pixels, the icon laid out in the item's exact size.
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        painter.scale(pixels.width() / double(points.width()), pixels.height() / double(points.height()));
        icon.paint(painter, QRectF(QPointF(0, 0), size));
    }
    QImage image = canvas.copy();
    if (kept.size() >= keptPictures)
        kept.clear();
    kept.insert(*this, image);
    return image;
}

qsizetype PaintedIconPicture::keptImages() {
    return keptOnThisThread().size();
}

size_t qHash(const PaintedIconPicture& picture, size_t seed) {
    return qHashMulti(shapeHash(picture.icon, seed), picture.size.width(), picture.size.height(),
                      picture.devicePixelRatio);
}

} // namespace vorlenk
