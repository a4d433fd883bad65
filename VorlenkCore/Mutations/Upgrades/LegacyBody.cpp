/*
 * Converts a repeat rule from its stored JSON shape into a RecurrenceRule. fromJson fills the
 * optional fields, leaving gaps as they are. recurrenceRule then builds RRULE text, from rruleText
 * for a schedule or from the day interval for on-completion, and parses it into a spec. It sets
 * the end of the series from the fields, fills the offset and first day from the existing rule or
 * the task's dates, and builds the result after validation.
 */
#include "VorlenkCore/Mutations/Upgrades/LegacyBody.h"

#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonError.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <QStringList>
#include <algorithm>

namespace vorlenk {

namespace {

// Indexed directly by the stored day number, so the order must stay Sunday first and each use
// needs a range check of 0 to 6.
const char* const weekdayCodes[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// Empty both when there is no day and when the day does not convert.
std::optional<PlainDate> plain(const std::optional<DayDate>& day) {
    return day ? PlainDate::fromDayDate(*day) : std::nullopt;
}

} // namespace

LegacyBody LegacyBody::fromJson(const JsonObject& object) {
    LegacyBody body;
    const QString mode = jsonRequired<QString>(object, QStringLiteral("repeatMode"));
    const auto repeatMode = repeatModeFromRaw(mode);
    if (!repeatMode) {
        throw JsonError::invalidValue(QStringLiteral("repeatMode"), QStringLiteral("a repeat mode"));
    }
    body.repeatMode = *repeatMode;
    body.frequency = jsonOptional<QString>(object, QStringLiteral("frequency"));
    body.interval = jsonOptional<qint64>(object, QStringLiteral("interval"));
    body.daysOfWeek = jsonOptional<std::vector<qint64>>(object, QStringLiteral("daysOfWeek"));
    body.dayOfMonth = jsonOptional<qint64>(object, QStringLiteral("dayOfMonth"));
    body.weekOfMonth = jsonOptional<qint64>(object, QStringLiteral("weekOfMonth"));
    body.dayOfWeek = jsonOptional<qint64>(object, QStringLiteral("dayOfWeek"));
    body.intervalDays = jsonOptional<qint64>(object, QStringLiteral("intervalDays"));
    // A missing anchor keeps the default, dueDate; text that is present but unknown throws.
    if (const auto anchor = jsonOptional<QString>(object, QStringLiteral("dateAnchor"))) {
        const auto parsed = dateAnchorFromRaw(*anchor);
        if (!parsed) {
            throw JsonError::invalidValue(QStringLiteral("dateAnchor"), QStringLiteral("a date anchor"));
        }
        body.dateAnchor = *parsed;
    }
    body.dateOffsetDays = jsonOptional<qint64>(object, QStringLiteral("dateOffsetDays"));
    if (const auto end = jsonOptional<QString>(object, QStringLiteral("endDate"))) {
        body.endDate = DayDate::fromText(*end);
    }
    body.endCount = jsonOptional<qint64>(object, QStringLiteral("endCount"));
    return body;
}

QString LegacyBody::rruleText() const {
    // Without a frequency the text starts with FREQ=DAILY.
    QStringList parts{QStringLiteral("FREQ=") + frequency.value_or(QStringLiteral("daily")).toUpper()};
    // An interval of 1 is what RRULE assumes when the part is absent, so it is left out, as are
    // lower values.
    if (interval && *interval > 1) {
        parts.append(QStringLiteral("INTERVAL=%1").arg(*interval));
    }
    if (daysOfWeek && !daysOfWeek->empty()) {
        QStringList codes;
        for (const qint64 day : *daysOfWeek) {
            // The check guards the table lookup, and numbers outside the range are dropped. Days 1
            // and 3 give BYDAY=MO,WE.
            if (day >= 0 && day <= 6) {
                codes.append(QLatin1String(weekdayCodes[day]));
            }
        }
        parts.append(QStringLiteral("BYDAY=") + codes.join(u','));
    }
    if (dayOfMonth) {
        parts.append(QStringLiteral("BYMONTHDAY=%1").arg(*dayOfMonth));
    }
    // Both values are needed to name an n-th weekday: week 2 with day 2 gives BYDAY=2TU. A day
    // outside 0 to 6 falls back to Monday.
    if (weekOfMonth && dayOfWeek) {
        const char* code = *dayOfWeek >= 0 && *dayOfWeek <= 6 ? weekdayCodes[*dayOfWeek] : "MO";
        parts.append(QStringLiteral("BYDAY=%1%2").arg(*weekOfMonth).arg(QLatin1String(code)));
    }
    if (endCount && *endCount > 0) {
        parts.append(QStringLiteral("COUNT=%1").arg(*endCount));
    }
    return parts.join(u';');
}

RecurrenceRule LegacyBody::recurrenceRule(const TaskItem& task, const std::optional<RecurrenceRule>& existing,
                                          const DayDate& today) const {
    // An on-completion body ignores its schedule fields: intervalDays 3 gives
    // FREQ=DAILY;INTERVAL=3, and a missing value or one below 2 gives an interval of 1.
    const bool onCompletion = repeatMode == RecurrenceRule::RepeatMode::onCompletion;
    const QString text = onCompletion ? QStringLiteral("FREQ=DAILY;INTERVAL=%1")
                                            .arg(intervalDays && *intervalDays >= 2 ? *intervalDays : 1)
                                      : rruleText();
    RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(text);
    // The fields replace whatever the text said about the end. rruleText writes no end day, so
    // `until` comes from endDate alone, and a count it left out, such as 0, still reaches
    // validation.
    spec.count = endCount;
    spec.until = plain(endDate);

    // The offset is taken from the body, then the existing rule, then the task's own dates. A
    // start on 1 May and a due day on 3 May give 2; a due day before the start leaves the offset
    // empty.
    std::optional<qint64> offset = dateOffsetDays;
    if (!offset && existing) {
        offset = existing->dateOffsetDays;
    }
    if (!offset) {
        const auto start = plain(task.startDate);
        const auto due = plain(task.dueDate);
        if (start && due && start->daysUntil(*due) >= 0) {
            offset = start->daysUntil(*due);
        }
    }

    // The existing first day wins, so that changing a rule does not move the start of its series.
    // After it come the date the anchor names, the due date, the start date and finally today.
    std::optional<DayDate> first = existing ? existing->dtstart : std::nullopt;
    if (!first) {
        first = dateAnchor == RecurrenceRule::DateAnchor::startDate ? task.startDate : task.dueDate;
    }
    if (!first) {
        first = task.dueDate ? task.dueDate : task.startDate;
    }
    const std::optional<PlainDate> dtstart = PlainDate::fromDayDate(first.value_or(today));
    if (!dtstart) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidDate, QStringLiteral("no start day"));
    }

    // The body has no field for excluded days, so they can come from the existing rule alone.
    std::vector<DayDate> exdates;
    if (existing) {
        for (const PlainDate& day : existing->plainExdates()) {
            exdates.push_back(day.dayDate());
        }
    }

    // A count and an end day are alternatives in RRULE; when both are given, the count is kept.
    if (spec.count) {
        spec.until.reset();
    }
    if (onCompletion) {
        spec.byDay.clear();
        spec.byMonthDay.reset();
        spec.byMonth.reset();
        spec.bySetPos.reset();
    }
    // Validation comes after the edits to the spec, so the text, end day and count passed on below
    // agree with each other.
    const RecurrenceRuleSpec valid = spec.validated();
    // Only an offset from the body or the existing rule can be negative here, as the one worked
    // out from the task's dates is at least 0.
    if (offset && *offset < 0) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidArgument,
                                  QStringLiteral("the date offset must be a non-negative integer or null"));
    }
    return RecurrenceRule(repeatMode, valid.canonical(), std::nullopt, dateAnchor, offset, dtstart->dayDate(),
                          dayDate(valid.until), valid.count, std::nullopt, std::move(exdates), std::nullopt,
                          std::nullopt, {});
}

} // namespace vorlenk
