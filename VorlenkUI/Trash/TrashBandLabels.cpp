#include "VorlenkUI/Trash/TrashBandLabels.h"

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
    return {};
}

QString TrashBandLabels::symbol(TrashBand band) {
    switch (band) {
    case TrashBand::lastHour:
        return QStringLiteral("clock");
    case TrashBand::today:
        return QStringLiteral("calendar.badge.checkmark");
    case TrashBand::thisWeek:
        return QStringLiteral("calendar.day.timeline.left");
    case TrashBand::thisMonth:
        return QStringLiteral("calendar.badge.clock");
    case TrashBand::older:
        return QStringLiteral("archivebox");
    case TrashBand::all:
        return QStringLiteral("calendar");
    }
    return {};
}

QString TrashBandLabels::identifier(TrashBand band) {
    return QStringLiteral("trash-band-") + toRaw(band);
}

} // namespace vorlenk
