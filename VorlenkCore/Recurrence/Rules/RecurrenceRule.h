#pragma once

#include "Platform/Json/AnyJSON.h"
#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonValue.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vorlenk {

// The stored repeat rule of a series template. Keys it does not know are kept in extras and written
// back, so what a newer client or server adds survives a pass through this one.
struct RecurrenceRule {
    enum class RepeatMode { schedule, onCompletion };
    enum class DateAnchor { dueDate, startDate };

    RepeatMode repeatMode = RepeatMode::schedule;
    std::optional<QString> rruleString{};
    std::optional<qint64> completionIntervalDays{};
    DateAnchor dateAnchor = DateAnchor::dueDate;
    std::optional<qint64> dateOffsetDays{};
    std::optional<DayDate> dtstart{};
    std::optional<DayDate> until{};
    std::optional<qint64> count{};
    std::optional<QString> timezone{};
    // Unique and ascending; every way of building a rule keeps it so.
    std::vector<DayDate> exdates{};
    std::optional<QDateTime> stoppedAt{};
    std::optional<DayDate> materialisedThrough{};
    std::map<QString, AnyJSON> extras{};

    // The blank rule: schedule, due date, nothing else.
    RecurrenceRule() = default;
    RecurrenceRule(RepeatMode repeatMode, std::optional<QString> rruleString,
                   std::optional<qint64> completionIntervalDays, DateAnchor dateAnchor,
                   std::optional<qint64> dateOffsetDays, std::optional<DayDate> dtstart,
                   std::optional<DayDate> until, std::optional<qint64> count, std::optional<QString> timezone,
                   std::vector<DayDate> exdates, std::optional<QDateTime> stoppedAt,
                   std::optional<DayDate> materialisedThrough, std::map<QString, AnyJSON> extras);

    static std::vector<DayDate> uniqueAscending(std::vector<DayDate> days);

    std::optional<PlainDate> plainDtstart() const;
    // Stored order; days that are not real calendar dates are left out.
    std::vector<PlainDate> plainExdates() const;
    std::optional<PlainDate> plainMaterialisedThrough() const;
    bool isFixed() const { return repeatMode == RepeatMode::schedule; }

    // The twelve keys of the JSON form; every other key goes to extras.
    static const std::array<QLatin1String, 12>& knownKeys();
    JsonObject toJson() const;
    // Throws JsonError: "repeatMode" missing or unknown, or a known key of the wrong JSON type.
    // Unreadable days and timestamps read as absent; an unknown anchor reads as dueDate.
    static RecurrenceRule fromJson(const JsonObject& object, const QString& path = {});

    bool operator==(const RecurrenceRule& other) const = default;
};

QString toRaw(RecurrenceRule::RepeatMode mode);
std::optional<RecurrenceRule::RepeatMode> repeatModeFromRaw(QStringView raw);
QString toRaw(RecurrenceRule::DateAnchor anchor);
std::optional<RecurrenceRule::DateAnchor> dateAnchorFromRaw(QStringView raw);

template <> struct JsonCodec<RecurrenceRule> {
    static JsonValue encode(const RecurrenceRule& rule) { return rule.toJson(); }
    static RecurrenceRule decode(const JsonValue& json, const QString& path) {
        if (!json.isObject()) {
            throw JsonError::wrongType(path, QStringLiteral("an object"));
        }
        return RecurrenceRule::fromJson(json.toObject(), path);
    }
};

} // namespace vorlenk
