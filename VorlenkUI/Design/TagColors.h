#pragma once

#include "VorlenkCore/Records/Tags/Tag.h"

#include <QColor>
#include <QString>
#include <optional>

namespace vorlenk {

// The colour of a tag: its own custom colour when that is a colour, else the colour of its palette
// class ("tag_colour_1" to "tag_colour_6": red, amber, green, blue, violet, pink), else a neutral grey.
struct TagColors {
    // The palette's hex text of a style class; none outside the palette.
    static std::optional<QString> paletteHex(const QString& styleClass);
    static QColor defaultColor();
    static QColor color(const Tag& tag);
    // The custom colour in upper case as stored (not trimmed or checked), else the palette's hex text.
    static std::optional<QString> colorHex(const Tag& tag);
};

} // namespace vorlenk
