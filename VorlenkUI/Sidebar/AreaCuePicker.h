#pragma once

#include "VorlenkCore/Records/Area.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

namespace vorlenk {

class SidebarItemCommands;

// The rules of the panel in which an area's cue colour is chosen: the palette cut into rows of ten,
// which swatch is marked, the swatches' identifiers and the colour well's value. A swatch or "No Cue"
// goes through the command layer, which records nothing when the cue would not change.
struct AreaCuePicker {
    static constexpr int swatchesPerRow = 10;
    static constexpr double swatchWidth = 22;
    static constexpr double spacing = 6;

    static std::vector<QStringList> rows(const QStringList& palette);
    // What every cue picker's view shows: the palette's rows of swatches, each a hex, its identifier and
    // its checkmark's ink.
    static QVariantList swatchRows();
    static QString title();
    static QString hint();
    static QString customTitle();
    static QString noneTitle();
    // The symbol beside "No Cue".
    static QString noneSymbol();
    // Marked when the area has a cue equal to the swatch's text ignoring case.
    static bool isSelected(const std::optional<QString>& cue, const QString& hex);
    // "area-cue-" and the six digits.
    static QString swatchIdentifier(const QString& hex) { return QStringLiteral("area-cue-") + hex.mid(1); }
    // The colour well shows the cue, or the accent when there is none or it does not read.
    static QColor wellColor(const std::optional<QString>& cue, const QColor& accent);
    // "#RRGGBB" of the colour in sRGB, each component × 255 rounded halves away from zero; none for an
    // invalid colour.
    static std::optional<QString> hexString(const QColor& color);

    static void choose(SidebarItemCommands& items, const ID<Area>& area, const QString& hex);
    static void clearCue(SidebarItemCommands& items, const ID<Area>& area);
};

} // namespace vorlenk
