/*
 * Turns a tag's stored colour fields into a colour to draw or a hex text, both reading the custom
 * colour first and the palette class second. Drawing parses each candidate and falls through to
 * grey, while the text form hands back what is stored and can be empty.
 */
#include "VorlenkUI/Design/TagColors.h"

#include "VorlenkUI/Design/HexColor.h"

#include <array>
#include <utility>

namespace vorlenk {

namespace {
constexpr std::array<std::pair<const char*, const char*>, 6> palette{{{"tag_colour_1", "#EF4444"},
                                                                      {"tag_colour_2", "#F59E0B"},
                                                                      {"tag_colour_3", "#10B981"},
                                                                      {"tag_colour_4", "#3B82F6"},
                                                                      {"tag_colour_5", "#8B5CF6"},
                                                                      {"tag_colour_6", "#EC4899"}}};
} // namespace

std::optional<QString> TagColors::paletteHex(const QString& styleClass) {
    for (const auto& [name, hex] : palette) {
        // The match is exact and case-sensitive.
        if (styleClass == QLatin1String(name))
            return QString::fromLatin1(hex);
    }
    return std::nullopt;
}

QColor TagColors::defaultColor() {
    // Parsed once, at the first call; the dereference relies on the literal being valid hex.
    static const QColor grey = *HexColor::parse(QStringLiteral("#6B7280"));
    return grey;
}

QColor TagColors::color(const Tag& tag) {
    if (tag.customColor) {
        // A custom text that does not parse is passed over, so the palette class still gets its
        // turn.
        if (const auto custom = HexColor::parse(*tag.customColor))
            return *custom;
    }
    if (tag.colorStyleClass) {
        if (const auto hex = paletteHex(*tag.colorStyleClass)) {
            if (const auto color = HexColor::parse(*hex))
                return *color;
        }
    }
    return defaultColor();
}

std::optional<QString> TagColors::colorHex(const Tag& tag) {
    // Any custom text ends the search here, even one that color() would pass over.
    if (tag.customColor)
        return tag.customColor->toUpper();
    if (tag.colorStyleClass)
        return paletteHex(*tag.colorStyleClass);
    return std::nullopt;
}

} // namespace vorlenk
