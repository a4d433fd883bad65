/*
 * Holds a stored repeat rule and moves it between its JSON object and typed fields. fromJson is
 * strict about the repeat mode and JSON types but drops days it cannot read, then collects unknown
 * keys in extras; toJson writes extras first and the typed fields over them. The plain accessors
 * turn stored days into calendar dates and leave out those that are not real ones. Excluded days
 * are sorted and made unique both in the constructor and in fromJson, so rules with the same set
 * of days compare equal on them.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Values/InstantText.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Spellings of the stored format. Each one must also be in knownKeys, since fromJson would
// otherwise copy the key into extras as well as reading it.
const QLatin1String repeatModeKey("repeatMode");
const QLatin1String rruleStringKey("rruleString");
const QLatin1String completionIntervalDaysKey("completionIntervalDays");
const QLatin1String dateAnchorKey("dateAnchor");
const QLatin1String dateOffsetDaysKey("dateOffsetDays");
const QLatin1String dtstartKey("dtstart");
const QLatin1String untilKey("until");
const QLatin1String countKey("count");
const QLatin1String timezoneKey("timezone");
const QLatin1String exdatesKey("exdates");
const QLatin1String stoppedAtKey("stoppedAt");
const QLatin1String materialisedThroughKey("materialisedThrough");

// A day key is read as text; text that is no day is forgiven and reads as absent.
std::optional<DayDate> lenientDay(const JsonObject& object, const QString& key, const QString& path) {
    // Only the text's content is forgiven: a value of another JSON type still throws.
    const std::optional<QString> text = jsonOptional<QString>(object, key, path);
    return text ? DayDate::fromText(*text) : std::nullopt;
}

std::optional<PlainDate> plain(const std::optional<DayDate>& day) {
    return day ? PlainDate::fromDayDate(*day) : std::nullopt;
}

} // namespace

// Stores its arguments as given except exdates, which are sorted and freed of repeats. Counts,
// intervals and offsets are not range-checked here.
RecurrenceRule::RecurrenceRule(RepeatMode repeatMode, std::optional<QString> rruleString,
                               std::optional<qint64> completionIntervalDays, DateAnchor dateAnchor,
                               std::optional<qint64> dateOffsetDays, std::optional<DayDate> dtstart,
                               std::optional<DayDate> until, std::optional<qint64> count,
                               std::optional<QString> timezone, std::vector<DayDate> exdates,
                               std::optional<QDateTime> stoppedAt, std::optional<DayDate> materialisedThrough,
                               std::map<QString, AnyJSON> extras)
    : repeatMode(repeatMode), rruleString(std::move(rruleString)),
      completionIntervalDays(completionIntervalDays), dateAnchor(dateAnchor), dateOffsetDays(dateOffsetDays),
      dtstart(dtstart), until(until), count(count), timezone(std::move(timezone)),
      exdates(uniqueAscending(std::move(exdates))), stoppedAt(std::move(stoppedAt)),
      materialisedThrough(materialisedThrough), extras(std::move(extras)) {}

std::vector<DayDate> RecurrenceRule::uniqueAscending(std::vector<DayDate> days) {
    // std::unique drops only neighbouring equals, so the sort must come first: days 5, 1, 5 become
    // 1, 5, 5 and then 1, 5.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

std::optional<PlainDate> RecurrenceRule::plainDtstart() const {
    return plain(dtstart);
}

std::vector<PlainDate> RecurrenceRule::plainExdates() const {
    std::vector<PlainDate> dates;
    for (const DayDate& day : exdates) {
        // Skipping a day leaves the others in order, so the result may be shorter than exdates but
        // needs no new sort.
        if (const auto date = PlainDate::fromDayDate(day)) {
            dates.push_back(*date);
        }
    }
    return dates;
}

std::optional<PlainDate> RecurrenceRule::plainMaterialisedThrough() const {
    return plain(materialisedThrough);
}

const std::array<QLatin1String, 12>& RecurrenceRule::knownKeys() {
    static const std::array<QLatin1String, 12> keys{
        repeatModeKey, rruleStringKey,    completionIntervalDaysKey,
        dateAnchorKey, dateOffsetDaysKey, dtstartKey,
        untilKey,      countKey,          timezoneKey,
        exdatesKey,    stoppedAtKey,      materialisedThroughKey};
    return keys;
}

JsonObject RecurrenceRule::toJson() const {
    JsonObject object;
    // Extras first, so a known key can never be overwritten by a stray copy of itself.
    for (const auto& [key, value] : extras) {
        object.insert(key, value.toJsonValue());
    }
    // Mode and anchor have no absent state, so both keys are written even when the JSON that was
    // read had no anchor.
    object.insert(repeatModeKey, toRaw(repeatMode));
    jsonPut(object, rruleStringKey, rruleString);
    jsonPut(object, completionIntervalDaysKey, completionIntervalDays);
    object.insert(dateAnchorKey, toRaw(dateAnchor));
    jsonPut(object, dateOffsetDaysKey, dateOffsetDays);
    jsonPut(object, dtstartKey, dtstart);
    jsonPut(object, untilKey, until);
    jsonPut(object, countKey, count);
    jsonPut(object, timezoneKey, timezone);
    jsonPut(object, exdatesKey, exdates);
    jsonPut(object, stoppedAtKey, stoppedAt);
    jsonPut(object, materialisedThroughKey, materialisedThrough);
    return object;
}

RecurrenceRule RecurrenceRule::fromJson(const JsonObject& object, const QString& path) {
    RecurrenceRule rule;
    const QString modeText = jsonRequired<QString>(object, repeatModeKey, path);
    const auto mode = repeatModeFromRaw(modeText);
    if (!mode) {
        // An unknown mode is refused rather than defaulted, unlike the anchor below: isFixed rests
        // on it, and a default could turn one kind of series into the other.
        throw JsonError::invalidValue(jsonPath(path, repeatModeKey),
                                      QStringLiteral("Not a repeat mode: %1").arg(modeText));
    }
    rule.repeatMode = *mode;
    rule.rruleString = jsonOptional<QString>(object, rruleStringKey, path);
    rule.completionIntervalDays = jsonOptional<qint64>(object, completionIntervalDaysKey, path);
    const std::optional<QString> anchor = jsonOptional<QString>(object, dateAnchorKey, path);
    // A missing anchor compares unequal to the text, so missing, "due_date" and unknown texts all
    // become dueDate, and toJson then writes "due_date" for each.
    rule.dateAnchor = anchor == QLatin1String("start_date") ? DateAnchor::startDate : DateAnchor::dueDate;
    rule.dateOffsetDays = jsonOptional<qint64>(object, dateOffsetDaysKey, path);
    rule.dtstart = lenientDay(object, dtstartKey, path);
    rule.until = lenientDay(object, untilKey, path);
    rule.count = jsonOptional<qint64>(object, countKey, path);
    rule.timezone = jsonOptional<QString>(object, timezoneKey, path);
    // A missing list reads as empty, and one unreadable entry is skipped without losing the rest.
    const auto exdateTexts = jsonOptional<std::vector<QString>>(object, exdatesKey, path);
    for (const QString& text : exdateTexts.value_or(std::vector<QString>{})) {
        if (const auto day = DayDate::fromText(text)) {
            rule.exdates.push_back(*day);
        }
    }
    // The entries went straight into the field, past the constructor, so the ordering rule is
    // restored here.
    rule.exdates = uniqueAscending(std::move(rule.exdates));
    if (const auto stopped = jsonOptional<QString>(object, stoppedAtKey, path)) {
        rule.stoppedAt = InstantText::fromJsonTextOrDay(*stopped);
    }
    rule.materialisedThrough = lenientDay(object, materialisedThroughKey, path);
    const auto& known = knownKeys();
    // Goes by key alone, so a known key whose day was unreadable does not land in extras.
    for (const JsonMember& member : object) {
        if (std::find(known.begin(), known.end(), member.key) == known.end()) {
            rule.extras.emplace(member.key, AnyJSON::fromJsonValue(member.value));
        }
    }
    return rule;
}

namespace {

constexpr RawTable<RecurrenceRule::RepeatMode, 2> repeatModeTexts{{
    {RecurrenceRule::RepeatMode::schedule, u"schedule"},
    {RecurrenceRule::RepeatMode::onCompletion, u"on_completion"},
}};

} // namespace

QString toRaw(RecurrenceRule::RepeatMode mode) {
    return rawOf(repeatModeTexts, mode);
}

std::optional<RecurrenceRule::RepeatMode> repeatModeFromRaw(QStringView raw) {
    return fromRawOf(repeatModeTexts, raw);
}

namespace {

// fromJson compares with its own copy of "start_date"; changing the text here alone would make a
// written startDate read back as dueDate.
constexpr RawTable<RecurrenceRule::DateAnchor, 2> dateAnchorTexts{{
    {RecurrenceRule::DateAnchor::dueDate, u"due_date"},
    {RecurrenceRule::DateAnchor::startDate, u"start_date"},
}};

} // namespace

QString toRaw(RecurrenceRule::DateAnchor anchor) {
    return rawOf(dateAnchorTexts, anchor);
}

std::optional<RecurrenceRule::DateAnchor> dateAnchorFromRaw(QStringView raw) {
    return fromRawOf(dateAnchorTexts, raw);
}

} // namespace vorlenk
