#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

struct TaskItem;
struct Project;
struct SeriesGhost;

// How a task is placed on a day: by its due day, or by its start day when it has one.
enum class ForecastPlacement { due, startOrDue };

inline constexpr std::array<ForecastPlacement, 2> allForecastPlacements{ForecastPlacement::due,
                                                                        ForecastPlacement::startOrDue};

QString toRaw(ForecastPlacement placement);
std::optional<ForecastPlacement> forecastPlacementFromRaw(QStringView raw);

// The day a task is placed on; none when it has no such date and is not placed.
std::optional<DayDate> placementDate(ForecastPlacement placement, const TaskItem& task);
// A projected occurrence is placed by the same rule, from its own start and due days.
std::optional<DayDate> placementDate(ForecastPlacement placement, const SeriesGhost& ghost);
// Projects are placed by their start date under either placement.
std::optional<DayDate> placementDate(ForecastPlacement placement, const Project& project);

template <> struct JsonCodec<ForecastPlacement> {
    static JsonValue encode(ForecastPlacement placement) { return toRaw(placement); }
    static ForecastPlacement decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
