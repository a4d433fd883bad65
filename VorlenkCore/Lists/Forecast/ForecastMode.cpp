#include "VorlenkCore/Lists/Forecast/ForecastMode.h"

namespace vorlenk {

QString toRaw(ForecastMode mode) {
    switch (mode) {
    case ForecastMode::window:
        return QStringLiteral("window");
    case ForecastMode::past:
        return QStringLiteral("past");
    case ForecastMode::future:
        return QStringLiteral("future");
    }
    return {};
}

std::optional<ForecastMode> forecastModeFromRaw(QStringView raw) {
    for (const ForecastMode mode : allForecastModes) {
        if (raw == toRaw(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

ForecastMode JsonCodec<ForecastMode>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto mode = forecastModeFromRaw(text)) {
        return *mode;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a forecast mode: %1").arg(text));
}

} // namespace vorlenk
