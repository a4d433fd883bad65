#include "VorlenkWidgets/WidgetFamily.h"

namespace vorlenk {

QString toRaw(WidgetFamily family) {
    switch (family) {
    case WidgetFamily::small:
        return QStringLiteral("small");
    case WidgetFamily::medium:
        return QStringLiteral("medium");
    case WidgetFamily::large:
        return QStringLiteral("large");
    case WidgetFamily::extraLarge:
        return QStringLiteral("extraLarge");
    }
    return {};
}

std::optional<WidgetFamily> widgetFamilyFromRaw(const QString& raw) {
    for (const WidgetFamily family :
         {WidgetFamily::small, WidgetFamily::medium, WidgetFamily::large, WidgetFamily::extraLarge})
        if (toRaw(family) == raw)
            return family;
    return std::nullopt;
}

QSizeF widgetSize(WidgetFamily family) {
    // A medium widget is two small ones side by side with a gap, a large one two medium ones stacked,
    // an extra-large one two large ones side by side.
    switch (family) {
    case WidgetFamily::small:
        return {170, 170};
    case WidgetFamily::medium:
        return {364, 170};
    case WidgetFamily::large:
        return {364, 364};
    case WidgetFamily::extraLarge:
        return {752, 364};
    }
    return {};
}

} // namespace vorlenk
