#include "VorlenkWidgets/WidgetFamily.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<WidgetFamily, 4> widgetFamilyTexts{{
    {WidgetFamily::small, u"small"},
    {WidgetFamily::medium, u"medium"},
    {WidgetFamily::large, u"large"},
    {WidgetFamily::extraLarge, u"extraLarge"},
}};

} // namespace

QString toRaw(WidgetFamily family) {
    return rawOf(widgetFamilyTexts, family);
}

std::optional<WidgetFamily> widgetFamilyFromRaw(const QString& raw) {
    return fromRawOf(widgetFamilyTexts, raw);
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
