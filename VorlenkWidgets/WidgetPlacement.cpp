#include "VorlenkWidgets/WidgetPlacement.h"

#include <algorithm>

namespace vorlenk {

namespace {

constexpr int margin = 16;

} // namespace

WidgetPlacement WidgetPlacement::fallback(WidgetKind kind, const QRect& available) {
    QPoint at = available.topLeft() + QPoint(margin, margin);
    int columnWidth = 0;
    for (const WidgetKind each : allWidgetKinds) {
        const QSize size = widgetSize(WidgetKindInfo::of(each).families.front()).toSize();
        // A widget that would reach past the room's bottom starts the next column, unless it is the
        // column's first: then it is as high up as it can be.
        if (at.y() != available.top() + margin && at.y() + size.height() + margin > available.bottom() + 1) {
            at = QPoint(at.x() + columnWidth + margin, available.top() + margin);
            columnWidth = 0;
        }
        if (each == kind)
            break;
        at.ry() += size.height() + margin;
        columnWidth = std::max(columnWidth, size.width());
    }
    return {kind, WidgetKindInfo::of(kind).families.front(), at, true};
}

QRect WidgetPlacement::frameWithin(const QRect& available) const {
    const QSize size = widgetSize(family).toSize();
    // Right and bottom first, so a widget larger than the room keeps its top left within it.
    const int x = std::max(available.left(), std::min(position.x(), available.right() + 1 - size.width()));
    const int y = std::max(available.top(), std::min(position.y(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

std::vector<WidgetPlacement> WidgetPlacement::load(QSettings& settings, const QRect& available) {
    std::vector<WidgetPlacement> placements;
    for (const WidgetKind kind : allWidgetKinds) {
        WidgetPlacement placement = fallback(kind, available);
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
