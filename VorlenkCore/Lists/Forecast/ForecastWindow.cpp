/*
 * Resolves a window into concrete days for a given today, and writes it to and reads it from JSON.
 * A preset is stored unresolved, so its days move along with today, while a selection keeps its
 * dates. The range method is the base of visibleRange and canExtend, and extended asks canExtend
 * before it grows anything. These methods leave the window as it is: extending returns a new
 * value.
 */
#include "VorlenkCore/Lists/Forecast/ForecastWindow.h"

#include <algorithm>

namespace vorlenk {

namespace {

// These names are the stored format shared by toJson and fromJson; renaming one makes windows
// saved earlier fail to read.
const QString sourceKey = QStringLiteral("source");
const QString intervalKey = QStringLiteral("interval");
const QString selectionKey = QStringLiteral("selection");
const QString intervalValueKey = QStringLiteral("_0");
const QString extendWeeksKey = QStringLiteral("extendWeeks");
const QString fromKey = QStringLiteral("from");
const QString toKey = QStringLiteral("to");
// More weeks than this add nothing: the end would lie far beyond any day a calendar holds.
constexpr qint64 maxExtendWeeks = qint64(1) << 40;

} // namespace

ForecastWindow ForecastWindow::interval(ForecastInterval interval, qint64 extendWeeks) {
    return ForecastWindow{Interval{interval, extendWeeks < 1 ? 0 : extendWeeks}};
}

ForecastWindow ForecastWindow::selection(const DayDate& a, const DayDate& b) {
    return ForecastWindow{Selection{std::min(a, b), std::max(a, b)}};
}

std::optional<ForecastInterval> ForecastWindow::highlightedInterval() const {
    // The member needs this-> because the pointer declared here takes the same name.
    if (const auto* source = std::get_if<Interval>(&this->source); source && source->extendWeeks == 0) {
        return source->interval;
    }
    return std::nullopt;
}

qint64 ForecastWindow::extendWeeks() const {
    const auto* source = std::get_if<Interval>(&this->source);
    // The count is returned as stored, so it can be negative in a window that came from fromJson.
    return source ? source->extendWeeks : 0;
}

DayRange ForecastWindow::range(const DayDate& today, const Calendar& calendar) const {
    if (const auto* selection = std::get_if<Selection>(&source)) {
        return {selection->from, selection->to};
    }
    // With only two alternatives, a source that is not a selection must hold an interval, so this
    // get cannot throw.
    const Interval& interval = std::get<Interval>(source);
    DayRange range = ForecastIntervals::range(interval.interval, today, calendar);
    // A stored count too large to multiply saturates: such a window runs past every day the calendar
    // holds anyway.
    const qint64 weeks = std::clamp<qint64>(interval.extendWeeks, 0, maxExtendWeeks);
    // After the clamp the product is at most 7 * 2^40, well within qint64. A next14 window from
    // the 1st with two extra weeks ends on the 14th + 14 = 28th.
    range.upper = range.upper.addingDays(7 * weeks);
    return range;
}

std::optional<DayRange> ForecastWindow::visibleRange(const DayDate& today, const Calendar& calendar) const {
    const DayRange full = range(today, calendar);
    if (full.upper < today) {
        return std::nullopt;
    }
    // On Wednesday the 10th, a week from the 8th to the 14th becomes the 10th to the 14th. A range
    // ending today still counts as visible and shrinks to that one day.
    return DayRange{std::max(full.lower, today), full.upper};
}

bool ForecastWindow::canExtend(const DayDate& today, const Calendar& calendar) const {
    const DayRange full = range(today, calendar);
    // The full range decides, not the visible part: on a Sunday thisWeek shows one day only, yet
    // it can still be extended.
    return full.lower != full.upper;
}

ForecastWindow ForecastWindow::extended(const DayDate& today, const Calendar& calendar) const {
    if (!canExtend(today, calendar)) {
        return *this;
    }
    if (const auto* selection = std::get_if<Selection>(&source)) {
        // Only the end moves: the 5th to the 8th becomes the 5th to the 15th.
        return ForecastWindow{Selection{selection->from, selection->to.addingDays(7)}};
    }
    const Interval& current = std::get<Interval>(source);
    // Extending next14 from 0 to 1 week also ends its highlight, as highlightedInterval asks for a
    // count of 0.
    return interval(current.interval, current.extendWeeks + 1);
}

JsonObject ForecastWindow::toJson() const {
    JsonObject inner;
    QString key;
    if (const auto* selection = std::get_if<Selection>(&source)) {
        key = selectionKey;
        jsonPut(inner, fromKey, selection->from);
        jsonPut(inner, toKey, selection->to);
    } else {
        const Interval& interval = std::get<Interval>(source);
        key = intervalKey;
        jsonPut(inner, intervalValueKey, interval.interval);
        jsonPut(inner, extendWeeksKey, interval.extendWeeks);
    }
    JsonObject sourceObject;
    // The key alone tells which kind of window is inside, and fromJson relies on finding just one
    // of the two.
    sourceObject.insert(key, inner);
    JsonObject object;
    object.insert(sourceKey, sourceObject);
    return object;
}

ForecastWindow ForecastWindow::fromJson(const JsonObject& object, const QString& path) {
    const QString sourcePath = jsonPath(path, sourceKey);
    const JsonObject sourceObject = jsonRequired<JsonObject>(object, sourceKey, path);
    const bool hasInterval = sourceObject.contains(intervalKey);
    const bool hasSelection = sourceObject.contains(selectionKey);
    // The flags are equal when both keys are present and when neither is; in both cases the kind
    // of window is undecided. Other keys do not matter to this check.
    if (hasInterval == hasSelection) {
        throw JsonError(JsonError::Kind::wrongType, sourcePath,
                        QStringLiteral("Invalid number of keys found, expected one."));
    }
    if (hasInterval) {
        const JsonObject inner = jsonRequired<JsonObject>(sourceObject, intervalKey, sourcePath);
        const QString innerPath = jsonPath(sourcePath, intervalKey);
        // The stored count is kept as it is: a negative one acts as 0 and is not highlighted.
        return ForecastWindow{Interval{jsonRequired<ForecastInterval>(inner, intervalValueKey, innerPath),
                                       jsonRequired<qint64>(inner, extendWeeksKey, innerPath)}};
    }
    const JsonObject inner = jsonRequired<JsonObject>(sourceObject, selectionKey, sourcePath);
    const QString innerPath = jsonPath(sourcePath, selectionKey);
    return selection(jsonRequired<DayDate>(inner, fromKey, innerPath),
                     jsonRequired<DayDate>(inner, toKey, innerPath));
}

size_t qHash(const ForecastWindow& window, size_t seed) {
    if (const auto* selection = std::get_if<ForecastWindow::Selection>(&window.source)) {
        // The constant 1 here and 0 below mix the kind of window into the hash. The remaining
        // values are the ones operator== compares, so equal windows hash alike for the same seed.
        return qHashMulti(seed, 1, selection->from, selection->to);
    }
    const auto& interval = std::get<ForecastWindow::Interval>(window.source);
    return qHashMulti(seed, 0, toRaw(interval.interval), interval.extendWeeks);
}

} // namespace vorlenk
