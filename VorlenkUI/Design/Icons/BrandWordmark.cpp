#include "VorlenkUI/Design/Icons/BrandWordmark.h"

#include "VorlenkUI/Design/Appearance/BrandPalette.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace vorlenk {

QSvgRenderer* BrandWordmark::drawing() {
    static const std::shared_ptr<QSvgRenderer> shipped = read(resourceCandidates());
    return shipped.get();
}

std::shared_ptr<QSvgRenderer> BrandWordmark::read(const QStringList& candidates) {
    for (const QString& path : candidates) {
        // The renderer warns about a file it cannot open; a missing place is only the next one's turn.
        if (!QFileInfo(path).isFile())
            continue;
        auto renderer = std::make_shared<QSvgRenderer>(path);
        if (renderer->isValid() && !renderer->viewBoxF().isEmpty())
            return renderer;
    }
    return nullptr;
}

QStringList BrandWordmark::resourceCandidates() {
    return {QStringLiteral(":/vorlenk/vorlenk-wordmark.svg"),
            QStringLiteral(":/vorlenk/Brand/vorlenk-wordmark.svg")};
}

QRectF BrandWordmark::fitted(const QRectF& offered) {
    const double width = std::min(offered.width(), offered.height() * aspectRatio);
    const double height = width / aspectRatio;
    return {offered.center().x() - width / 2, offered.center().y() - height / 2, width, height};
}

FontSpec BrandWordmark::fallbackFont() {
    return FontSpec::style(TextStyle::largeTitle, FontWeight::semibold);
}

void BrandWordmark::paint(QPainter& painter, const QRectF& offered, bool darkAppearance,
                          QSvgRenderer* drawing) {
    const QColor ink = BrandPalette::ink().resolve(darkAppearance);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!drawing) {
        painter.setFont(fallbackFont().toPixelFont());
        painter.setPen(ink);
        painter.drawText(offered, Qt::AlignCenter, fallbackText());
        painter.restore();
        return;
    }
    const QRectF target = fitted(offered);
    // The drawing's own colours never show: it is drawn alone, then only its alpha is kept, in ink.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize pixels(std::max(1, int(std::ceil(target.width() * ratio))),
                       std::max(1, int(std::ceil(target.height() * ratio))));
    QImage shape(pixels, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        QPainter shapePainter(&shape);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        drawing->render(&shapePainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        shapePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shapePainter.fillRect(shape.rect(), ink);
    }
    painter.drawImage(target, shape);
    painter.restore();
}

} // namespace vorlenk
