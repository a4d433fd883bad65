#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// How a task is placed on a day: by its due day, or by its start day when it has one.
enum class ForecastPlacement { due, startOrDue };

QString toRaw(ForecastPlacement placement);
std::optional<ForecastPlacement> forecastPlacementFromRaw(QStringView raw);

} // namespace vorlenk
