/*
 * Gives a Trash band its shown title, symbol name and accessibility identifier, keeping no state
 * of its own. The title comes from a switch and the symbol from a constant table, so a new band
 * has to be added in both places.
 */
#include "VorlenkUI/Trash/TrashBandLabels.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString TrashBandLabels::title(TrashBand band) {
    switch (band) {
    case TrashBand::lastHour:
        return uiText("trash.band.lastHour", "Last Hour");
    case TrashBand::today:
        return uiText("trash.band.today", "Today");
    case TrashBand::thisWeek:
        return uiText("trash.band.thisWeek", "This Week");
    case TrashBand::thisMonth:
        return uiText("trash.band.thisMonth", "This Month");
    case TrashBand::older:
        return uiText("trash.band.older", "Older");
    case TrashBand::all:
        return uiText("trash.band.all", "All");
    }
    // Reached only by a value that matches no case above; the caller then gets a null string.
    return {};
}

namespace {

constexpr RawTable<TrashBand, 6> trashBandSymbols{{
    {TrashBand::lastHour, u"clock"},
    {TrashBand::today, u"calendar.badge.checkmark"},
    {TrashBand::thisWeek, u"calendar.day.timeline.left"},
    {TrashBand::thisMonth, u"calendar.badge.clock"},
    {TrashBand::older, u"archivebox"},
    {TrashBand::all, u"calendar"},
}};

} // namespace

QString TrashBandLabels::symbol(TrashBand band) {
    return rawOf(trashBandSymbols, band);
}

QString TrashBandLabels::identifier(TrashBand band) {
    return QStringLiteral("trash-band-") + toRaw(band);
}

} // namespace vorlenk
