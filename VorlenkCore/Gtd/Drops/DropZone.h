#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// Where over a hovered row a drop lands: above it, onto it (as its subtasks), or below it.
enum class DropZone { before, nest, after };

QString toRaw(DropZone zone);
// Exactly "before", "nest" or "after".
std::optional<DropZone> dropZoneFromRaw(QStringView raw);

// The band rules of a hovered row. The caller keeps the zone of the previous update over the same
// row and hands it back, which keeps the zone from flickering at a boundary.
struct DropZones {
    // Height fraction of the before and after bands of a nestable row under a mouse pointer.
    static constexpr double edgeBandRatio = 0.3;
    // The same for touch: a narrower nest band.
    static constexpr double touchEdgeBandRatio = 0.4;
    // Points around a boundary within which the previous zone still holds.
    static constexpr double hysteresis = 2.0;

    // By the pointer's place in the row, 0 at the top edge and 1 at the bottom.
    static DropZone resolve(double ratio, bool nestable);
    // By the pointer's offset from the row's top edge, holding `previous` near the boundary it shares
    // with the computed zone.
    static DropZone resolve(double y, double height, bool nestable, std::optional<DropZone> previous,
                            double hysteresis, double edgeBand);
};

template <> struct JsonCodec<DropZone> {
    static JsonValue encode(DropZone zone) { return toRaw(zone); }
    static DropZone decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
