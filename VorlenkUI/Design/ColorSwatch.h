#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace vorlenk {

// A round colour swatch of the colour pickers (20 points), with a check mark when selected, and the
// 40 cue colours the pickers offer ten to a row: vivid, light, deep and muted.
struct ColorSwatch {
    static constexpr double diameter = 20;

    static const QStringList& palette();
    // The swatch's colour: the hex text's, else the default tag grey.
    static QColor fill(const QString& hex);
    // The check mark's ink: black on light colours, white on dark, the primary ink for no colour.
    static QColor checkmarkInk(const QString& hex, const QPalette& palette);
};

} // namespace vorlenk
