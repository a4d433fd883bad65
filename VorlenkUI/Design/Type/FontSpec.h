#pragma once

#include "VorlenkUI/Design/Type/FontWeight.h"
#include "VorlenkUI/Design/Type/TextStyle.h"

#include <QFont>
#include <QString>
#include <optional>

namespace vorlenk {

// A font as the design rules choose it, kept apart from Qt's font object so the rules can be checked
// without a font database: a face (none for the system font), a size, an explicit weight when one was
// applied, the text style it scales with, and whether digits keep equal widths.
struct FontSpec {
    // A named face such as "OpenDyslexic-Bold"; none for the system font.
    std::optional<QString> face{};
    double pointSize = 17;
    // Left unset when the rule applies no weight of its own.
    std::optional<FontWeight> weight{};
    // The text style the size follows; none for a fixed size.
    std::optional<TextStyle> relativeTo{};
    bool monospacedDigits = false;

    static FontSpec system(double pointSize, std::optional<FontWeight> weight = std::nullopt) {
        return {std::nullopt, pointSize, weight, std::nullopt, false};
    }
    // The system font of a text style, with the style's own weight unless one is given.
    static FontSpec style(TextStyle style, std::optional<FontWeight> weight = std::nullopt);

    // The Qt font: the application's font family, or the face's family and weight ("OpenDyslexic-Bold"
    // is the family "OpenDyslexic" in bold).
    QFont toFont() const;
    // The same font sized for the views, which lay out in points drawn one pixel each: its size is its
    // pixel size.
    QFont toPixelFont() const;

    bool operator==(const FontSpec&) const = default;
};

} // namespace vorlenk
