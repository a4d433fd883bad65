/*
 * Translates the forecast modes to and from their stored texts through one table, so the text
 * encode writes is the text decode looks up.
 */
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<ForecastMode, 3> forecastModeTexts{{
    {ForecastMode::window, u"window"},
    {ForecastMode::past, u"past"},
    {ForecastMode::future, u"future"},
}};

} // namespace

QString toRaw(ForecastMode mode) {
    return rawOf(forecastModeTexts, mode);
}

std::optional<ForecastMode> forecastModeFromRaw(QStringView raw) {
    return fromRawOf(forecastModeTexts, raw);
}

ForecastMode JsonCodec<ForecastMode>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto mode = forecastModeFromRaw(text)) {
        return *mode;
    }
    // An unknown text is reported with its JSON path; it does not fall back to a default mode.
    throw JsonError::invalidValue(path, QStringLiteral("Not a forecast mode: %1").arg(text));
}

} // namespace vorlenk
