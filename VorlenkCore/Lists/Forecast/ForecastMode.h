#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// What the forecast shows: the chosen window, everything overdue, or everything far ahead.
enum class ForecastMode { window, past, future };

inline constexpr std::array<ForecastMode, 3> allForecastModes{ForecastMode::window, ForecastMode::past,
                                                              ForecastMode::future};

QString toRaw(ForecastMode mode);
std::optional<ForecastMode> forecastModeFromRaw(QStringView raw);

template <> struct JsonCodec<ForecastMode> {
    static JsonValue encode(ForecastMode mode) { return toRaw(mode); }
    static ForecastMode decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
