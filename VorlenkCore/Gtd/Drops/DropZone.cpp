#include "VorlenkCore/Gtd/Drops/DropZone.h"

#include "Platform/Util/RawTable.h"

#include <cmath>
#include <vector>

namespace vorlenk {

namespace {

constexpr RawTable<DropZone, 3> dropZoneTexts{{
    {DropZone::before, u"before"},
    {DropZone::nest, u"nest"},
    {DropZone::after, u"after"},
}};

} // namespace

QString toRaw(DropZone zone) {
    return rawOf(dropZoneTexts, zone);
}

std::optional<DropZone> dropZoneFromRaw(QStringView raw) {
    return fromRawOf(dropZoneTexts, raw);
}

DropZone DropZones::resolve(double ratio, bool nestable) {
    if (std::isnan(ratio) || ratio < (nestable ? 0.3 : 0.5))
        return DropZone::before;
    if (nestable && ratio < 0.7)
        return DropZone::nest;
    return DropZone::after;
}

DropZone DropZones::resolve(double y, double height, bool nestable, std::optional<DropZone> previous,
                            double hysteresis, double edgeBand) {
    if (!(height > 0))
        return DropZone::after;
    const std::vector<DropZone> zones = nestable
                                            ? std::vector{DropZone::before, DropZone::nest, DropZone::after}
                                            : std::vector{DropZone::before, DropZone::after};
    const std::vector<double> boundaries =
        nestable ? std::vector{edgeBand * height, height - edgeBand * height} : std::vector{0.5 * height};

    size_t computed = 0;
    if (!std::isnan(y)) {
        while (computed < boundaries.size() && y >= boundaries[computed])
            ++computed;
    }
    if (!previous)
        return zones[computed];
    size_t held = zones.size();
    for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i] == *previous)
            held = i;
    }
    if (held == zones.size() || held == computed ||
        (held > computed ? held - computed : computed - held) != 1)
        return zones[computed];
    const double boundary = boundaries[std::min(held, computed)];
    return std::abs(y - boundary) <= hysteresis ? zones[held] : zones[computed];
}

DropZone JsonCodec<DropZone>::decode(const JsonValue& json, const QString& path) {
    const QString raw = JsonCodec<QString>::decode(json, path);
    if (const auto zone = dropZoneFromRaw(raw))
        return *zone;
    throw JsonError::invalidValue(path, QStringLiteral("Unknown drop zone '%1'").arg(raw));
}

} // namespace vorlenk
