#pragma once

#include "VorlenkUI/Design/Type/FontWeight.h"
#include "VorlenkUI/Model/Glyph.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <optional>

namespace vorlenk {

// A glyph shown at a size: a drawn icon as a stroked shape in a `size` × `size` square (hidden from
// accessibility), or a system symbol, which takes its size from the neighbouring text and keeps its own
// description.
struct GlyphImage {
    Glyph glyph;
    double size = 16;
    double strokeWidth = 2;
    std::optional<FontWeight> weight{};

    // The way every caller builds one: the stroke width is `size` ÷ 24 × the weight's icon stroke, so
    // the painted stroke of a drawn icon is (`size` ÷ 24)² × that width (a 16-point icon at medium
    // weight is stroked 1 point wide).
    static GlyphImage make(Glyph glyph, double size, FontWeight weight);

    // Paints the glyph in `ink` centred in `frame`: a drawn icon by its stroke; a system symbol from its
    // outline icon in the resources, stroked for the weight; nothing for a symbol without one.
    void paint(QPainter& painter, const QRectF& frame, const QColor& ink) const;

    bool operator==(const GlyphImage&) const = default;
};

} // namespace vorlenk
