#include "VorlenkWidgets/WidgetPlacement.h"

namespace vorlenk {

namespace {

constexpr int margin = 16;

} // namespace

WidgetPlacement WidgetPlacement::fallback(WidgetKind kind) {
    int y = margin;
    for (const WidgetKind earlier : allWidgetKinds) {
        if (earlier == kind)
            break;
        y += int(widgetSize(WidgetKindInfo::of(earlier).families.front()).height()) + margin;
    }
    return {kind, WidgetKindInfo::of(kind).families.front(), QPoint(margin, y), true};
}

std::vector<WidgetPlacement> WidgetPlacement::load(QSettings& settings) {
    std::vector<WidgetPlacement> placements;
    for (const WidgetKind kind : allWidgetKinds) {
        WidgetPlacement placement = fallback(kind);
        settings.beginGroup(WidgetKindInfo::toRaw(kind));
        const std::optional<WidgetFamily> family =
            widgetFamilyFromRaw(settings.value(QStringLiteral("family")).toString());
        if (family && WidgetKindInfo::of(kind).supports(*family))
            placement.family = *family;
        bool xOk = false;
        bool yOk = false;
        const int x = settings.value(QStringLiteral("x")).toInt(&xOk);
        const int y = settings.value(QStringLiteral("y")).toInt(&yOk);
        if (xOk && yOk)
            placement.position = {x, y};
        placement.shown = settings.value(QStringLiteral("shown"), true).toBool();
        settings.endGroup();
        placements.push_back(placement);
    }
    return placements;
}

void WidgetPlacement::save(QSettings& settings) const {
    settings.beginGroup(WidgetKindInfo::toRaw(kind));
    settings.setValue(QStringLiteral("family"), toRaw(family));
    settings.setValue(QStringLiteral("x"), position.x());
    settings.setValue(QStringLiteral("y"), position.y());
    settings.setValue(QStringLiteral("shown"), shown);
    settings.endGroup();
}

} // namespace vorlenk
