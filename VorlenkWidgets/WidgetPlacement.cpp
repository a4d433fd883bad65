#include "VorlenkWidgets/WidgetPlacement.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

constexpr int margin = 16;

} // namespace

namespace {

// Where a widget of `size` goes beside the ones `taken`, `margin` apart and from the room's top left: the
// first such place down the columns (`byColumns`) or along the rows that lies whole within the room and
// clear of every other; none when the room holds no such place.
std::optional<QPoint> freePlace(QSize size, const std::vector<QRect>& taken, const QRect& available,
                                bool byColumns) {
    std::vector<int> xs{available.left() + margin};
    std::vector<int> ys{available.top() + margin};
    for (const QRect& other : taken) {
        xs.push_back(other.right() + 1 + margin);
        ys.push_back(other.bottom() + 1 + margin);
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const auto fits = [&](QPoint at) {
        const QRect frame(at, size);
        if (!available.contains(frame))
            return false;
        const QRect spaced = frame.adjusted(-margin, -margin, margin, margin);
        return std::ranges::none_of(taken, [&](const QRect& other) { return spaced.intersects(other); });
    };
    for (const int outer : byColumns ? xs : ys)
        for (const int inner : byColumns ? ys : xs)
            if (const QPoint at = byColumns ? QPoint(outer, inner) : QPoint(inner, outer); fits(at))
                return at;
    return std::nullopt;
}

std::vector<WidgetPlacement> laidOut(const QRect& available, bool byColumns) {
    std::vector<WidgetPlacement> placements;
    std::vector<QRect> taken;
    for (const WidgetKind kind : allWidgetKinds) {
        const WidgetFamily family = WidgetKindInfo::of(kind).families.front();
        const QSize size = widgetSize(family).toSize();
        std::optional<QPoint> at = freePlace(size, taken, available, byColumns);
        // The first widget always shows, from the room's corner when it is larger than the room.
        if (!at && taken.empty())
            at = available.topLeft() + QPoint(margin, margin);
        if (at)
            taken.emplace_back(*at, size);
        placements.push_back(
            {kind, family, at.value_or(available.topLeft() + QPoint(margin, margin)), at.has_value()});
    }
    return placements;
}

} // namespace

std::vector<WidgetPlacement> WidgetPlacement::firstPlaces(const QRect& available) {
    // Down the left first; a room too short for that, along the top, where it holds more of them.
    std::vector<WidgetPlacement> down = laidOut(available, true);
    const std::vector<WidgetPlacement> along = laidOut(available, false);
    const auto shown = [](const std::vector<WidgetPlacement>& placements) {
        return std::ranges::count_if(placements, &WidgetPlacement::shown);
    };
    return shown(along) > shown(down) ? along : down;
}

WidgetPlacement WidgetPlacement::fallback(WidgetKind kind, const QRect& available) {
    const std::vector<WidgetPlacement> placements = firstPlaces(available);
    return *std::ranges::find(placements, kind, &WidgetPlacement::kind);
}

QRect WidgetPlacement::frameWithin(const QRect& available) const {
    const QSize size = widgetSize(family).toSize();
    // Right and bottom first, so a widget larger than the room keeps its top left within it.
    const int x = std::max(available.left(), std::min(position.x(), available.right() + 1 - size.width()));
    const int y = std::max(available.top(), std::min(position.y(), available.bottom() + 1 - size.height()));
    return {QPoint(x, y), size};
}

std::vector<WidgetPlacement> WidgetPlacement::load(QSettings& settings, const QRect& available) {
    std::vector<WidgetPlacement> placements = firstPlaces(available);
    for (WidgetPlacement& placement : placements) {
        const WidgetKind kind = placement.kind;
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
        placement.shown = settings.value(QStringLiteral("shown"), placement.shown).toBool();
        settings.endGroup();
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
