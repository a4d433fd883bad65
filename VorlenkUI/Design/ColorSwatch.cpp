/*
 * Holds the fixed list of picker colours and turns a hex text into the colours a swatch is painted
 * with. The two colour methods keep no state and can be called in any order.
 */
#include "VorlenkUI/Design/ColorSwatch.h"

#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Design/TagColors.h"

namespace vorlenk {

const QStringList& ColorSwatch::palette() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // while the program runs.
    static const QStringList colours = {
        // Vivid.
        "#EF4444",
        "#F97316",
        "#F59E0B",
        "#22C55E",
        "#14B8A6",
        "#0EA5E9",
        "#3B82F6",
        "#8B5CF6",
        "#D946EF",
        "#F43F5E",
        // Light.
        "#FCA5A5",
        "#FDBA74",
        "#FCD34D",
        "#86EFAC",
        "#5EEAD4",
        "#7DD3FC",
        "#93C5FD",
        "#C4B5FD",
        "#F0ABFC",
        "#FDA4AF",
        // Deep.
        "#B91C1C",
        "#C2410C",
        "#B45309",
        "#15803D",
        "#0F766E",
        "#0369A1",
        "#1D4ED8",
        "#6D28D9",
        "#A21CAF",
        "#BE123C",
        // Muted.
        "#E07A5F",
        "#D4A373",
        "#C9A227",
        "#A3B18A",
        "#588157",
        "#6B9080",
        "#5E6472",
        "#7D8CC4",
        "#B08EA2",
        "#9C6644",
    };
    return colours;
}

QColor ColorSwatch::fill(const QString& hex) {
    // Text that does not parse takes the fallback, so a swatch still has something to paint.
    return HexColor::parse(hex).value_or(TagColors::defaultColor());
}

QColor ColorSwatch::checkmarkInk(const QString& hex, const QPalette& palette) {
    return HexColor::resolve(HexColor::readableText(hex), palette);
}

} // namespace vorlenk
