/*
 * Decides the day an item is placed on and translates the placement setting to and from its stored
 * text. Tasks and projected occurrences both go through placed, so a change to the rule there
 * reaches both, while projects bypass it.
 */
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Projection/SeriesGhost.h"

namespace vorlenk {

namespace {

std::optional<DayDate> placed(ForecastPlacement placement, const std::optional<DayDate>& start,
                              const std::optional<DayDate>& due) {
    // With a start on the 3rd and a due day on the 9th, startOrDue gives the 3rd and due gives the
    // 9th. Without a start both give the 9th; with a start alone, due gives no day.
    if (placement == ForecastPlacement::startOrDue && start) {
        return start;
    }
    return due;
}

} // namespace

namespace {

constexpr RawTable<ForecastPlacement, 2> forecastPlacementTexts{{
    {ForecastPlacement::due, u"due"},
    {ForecastPlacement::startOrDue, u"startOrDue"},
}};

} // namespace

QString toRaw(ForecastPlacement placement) {
    return rawOf(forecastPlacementTexts, placement);
}

std::optional<ForecastPlacement> forecastPlacementFromRaw(QStringView raw) {
    return fromRawOf(forecastPlacementTexts, raw);
}

std::optional<DayDate> placementDate(ForecastPlacement placement, const TaskItem& task) {
    return placed(placement, task.startDate, task.dueDate);
}

std::optional<DayDate> placementDate(ForecastPlacement placement, const SeriesGhost& ghost) {
    return placed(placement, ghost.start, ghost.due);
}

// The placement is accepted but left unnamed, so projects can be asked in the same way as tasks.
std::optional<DayDate> placementDate(ForecastPlacement, const Project& project) {
    return project.startDate;
}

ForecastPlacement JsonCodec<ForecastPlacement>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto placement = forecastPlacementFromRaw(text)) {
        return *placement;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Not a forecast placement: %1").arg(text));
}

} // namespace vorlenk
