#pragma once

#include "VorlenkUI/Design/Icons/GlyphImage.h"
#include "VorlenkUI/Design/Icons/ProjectProgressRing.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <variant>

namespace vorlenk {

// One small icon as the views' painted items draw it, in one ink and centred in the item's frame: a
// glyph (a system symbol from its outline, or a drawn icon by its stroke) or a project's progress ring,
// which fills green (or with the ink on a solid band) and reads on light and dark windows. The symbol,
// icon (PaintedIconItem) and project-ring items all paint through it, so a glyph or a ring looks the same
// wherever it shows. Nothing is drawn for no shape.
struct PaintedIcon {
    std::variant<std::monostate, GlyphImage, ProjectProgressRing> shape;
    QColor ink = Qt::black;
    bool dark = false;

    void paint(QPainter& painter, const QRectF& frame) const;

    bool operator==(const PaintedIcon&) const = default;
};

} // namespace vorlenk
