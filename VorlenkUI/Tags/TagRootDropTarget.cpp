/*
 * Shows the targeted state in one way per style, a tint for the strip and a frame for the outline,
 * so the two never appear together.
 */
#include "VorlenkUI/Tags/TagRootDropTarget.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

QColor TagRootDropTarget::background(Style style, bool targeted, const QColor& accent) {
    if (style == Style::strip && targeted)
        return SystemInks::withOpacity(accent, stripTintOpacity);
    return Qt::transparent;
}

bool TagRootDropTarget::framed(Style style, bool targeted) {
    return style == Style::outline && targeted;
}

} // namespace vorlenk
