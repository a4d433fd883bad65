#pragma once

#include "VorlenkUI/Design/Type/FontSpec.h"

#include <QPainter>
#include <QRectF>
#include <QStringList>
#include <QSvgRenderer>
#include <memory>

namespace vorlenk {

// The wordmark beside the brand mark: the drawing "vorlenk-wordmark.svg" of the resources (at their top
// level, else in their "Brand" folder), drawn as a template (its shape alone, in ink) at 949:357 within
// the space it is offered; where no readable drawing ships, the name "Vorlenk" in the large title style,
// semibold, in ink. A drawing scales to any height the screens frame it at, where a picture would blur.
struct BrandWordmark {
    static constexpr double aspectRatio = 949.0 / 357.0;

    // The drawing the program ships, read once on first use; none when it is missing or unreadable.
    // Main thread only.
    static QSvgRenderer* drawing();
    // The first of the files that reads as a drawing; none when none does.
    static std::shared_ptr<QSvgRenderer> read(const QStringList& candidates);
    static QStringList resourceCandidates();

    // The largest 949:357 rectangle in the offered space, centred in it.
    static QRectF fitted(const QRectF& offered);
    static QString fallbackText() { return QStringLiteral("Vorlenk"); }
    static FontSpec fallbackFont();

    // The drawing in ink in its fitted rectangle, or the name centred in the offered space.
    static void paint(QPainter& painter, const QRectF& offered, bool darkAppearance, QSvgRenderer* drawing);
};

} // namespace vorlenk
