/*
 * Converts a forecast placement to its text form and back; both directions must keep the same two
 * spellings, and other text, even "Due" with a capital, reads as nullopt.
 */
#include "VorlenkCore/Lists/ForecastPlacement.h"

namespace vorlenk {

QString toRaw(ForecastPlacement placement) {
    return placement == ForecastPlacement::due ? QStringLiteral("due") : QStringLiteral("startOrDue");
}

std::optional<ForecastPlacement> forecastPlacementFromRaw(QStringView raw) {
    if (raw == QLatin1String("due")) {
        return ForecastPlacement::due;
    }
    if (raw == QLatin1String("startOrDue")) {
        return ForecastPlacement::startOrDue;
    }
    return std::nullopt;
}

} // namespace vorlenk
