/*
 * Reads repeat-rule text into a spec, checks it and writes it back in one fixed form. parse splits
 * the text through RuleTextReader, fills the fields and ends in validated, which returns a
 * normalised copy and leaves the original untouched. Its checks run in a set order: ranges of
 * single values, then parts the frequency does not take, then combinations of BYDAY, BYMONTHDAY
 * and BYSETPOS. canonical validates again before writing, so a spec built by hand gets the same
 * checks as parsed text.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RuleTextReader.h"

#include <QHashFunctions>
#include <QStringList>
#include <algorithm>

namespace vorlenk {

namespace {

using Code = RecurrenceRuleError::Code;

// Tells a missing part from a present one: only a present part reaches the reader. Ranges are left
// to validated.
std::optional<qint64> optionalInteger(const std::map<QString, QString>& parts, const QString& name) {
    const auto it = parts.find(name);
    if (it == parts.end()) {
        return std::nullopt;
    }
    return RuleTextReader::integer(name, it->second);
}

// Refusing zero leaves it free to rank entries without an ordinal in the sort of normalisedByDay.
bool isOrdinal(qint64 n) {
    return (n >= 1 && n <= 4) || n == -1;
}

// Drops repeats, then orders by weekday and, within a weekday, by ordinal with a plain entry
// counted as 0: FR,MO,FR becomes MO,FR, and 2MO,MO,-1MO becomes -1MO,MO,2MO. The workday
// comparison in checkCombinations and the fixed text of canonical rely on this order.
std::vector<RecurrenceByDay> normalisedByDay(const std::vector<RecurrenceByDay>& entries) {
    std::vector<RecurrenceByDay> unique;
    for (const RecurrenceByDay& entry : entries) {
        if (std::find(unique.begin(), unique.end(), entry) == unique.end()) {
            unique.push_back(entry);
        }
    }
    std::stable_sort(unique.begin(), unique.end(), [](const RecurrenceByDay& a, const RecurrenceByDay& b) {
        if (a.day != b.day) {
            return index(a.day) < index(b.day);
        }
        return a.n.value_or(0) < b.n.value_or(0);
    });
    return unique;
}

RecurrenceRuleError notAllowed(const QString& part, RecurrenceFreq freq) {
    return RecurrenceRuleError(Code::partNotAllowed,
                               part + QStringLiteral(" is not allowed with FREQ=") + toRaw(freq));
}

// Which shapes of BYDAY/BYMONTHDAY/BYSETPOS each frequency gives a meaning to.
void checkCombinations(const RecurrenceRuleSpec& spec) {
    // Runs last in validated and leans on it: ranges hold, byDay is normalised, and parts the
    // frequency does not take are already refused. That is why daily has nothing left to check and
    // weekly only ordinals.
    const auto hasOrdinal = [](const RecurrenceByDay& entry) { return entry.n.has_value(); };
    switch (spec.freq) {
    case RecurrenceFreq::daily:
        return;
    case RecurrenceFreq::weekly:
        if (std::any_of(spec.byDay.begin(), spec.byDay.end(), hasOrdinal)) {
            throw RecurrenceRuleError(Code::partNotAllowed,
                                      QStringLiteral("a weekly BYDAY takes plain weekdays, not ordinals"));
        }
        return;
    case RecurrenceFreq::monthly:
    case RecurrenceFreq::yearly:
        break;
    }
    if (spec.byDay.empty()) {
        if (spec.bySetPos) {
            throw RecurrenceRuleError(Code::invalidCombination,
                                      QStringLiteral("BYSETPOS needs BYDAY=MO,TU,WE,TH,FR"));
        }
        return;
    }
    if (spec.byMonthDay) {
        throw RecurrenceRuleError(Code::invalidCombination,
                                  QStringLiteral("BYDAY and BYMONTHDAY are mutually exclusive"));
    }
    // No entry has an ordinal, so the list is plain weekdays. Yearly is turned away first, and the
    // rest of this branch concerns monthly rules only.
    if (std::none_of(spec.byDay.begin(), spec.byDay.end(), hasOrdinal)) {
        if (spec.freq == RecurrenceFreq::yearly) {
            throw RecurrenceRuleError(Code::invalidValue,
                                      QStringLiteral("a yearly BYDAY needs an ordinal (e.g. 2TU, -1FR)"));
        }
        if (!spec.bySetPos) {
            throw RecurrenceRuleError(
                Code::invalidCombination,
                QStringLiteral("a monthly plain-weekday BYDAY needs BYSETPOS (1 or -1)"));
        }
        // Written in the order normalisedByDay gives, since the vectors are compared element by
        // element; FR,TH,WE,TU,MO in the text still matches after sorting.
        const std::vector<RecurrenceByDay> workdays{{std::nullopt, RecurrenceWeekday::mo},
                                                    {std::nullopt, RecurrenceWeekday::tu},
                                                    {std::nullopt, RecurrenceWeekday::we},
                                                    {std::nullopt, RecurrenceWeekday::th},
                                                    {std::nullopt, RecurrenceWeekday::fr}};
        if (spec.byDay != workdays) {
            throw RecurrenceRuleError(Code::invalidCombination,
                                      QStringLiteral("BYSETPOS is only supported with BYDAY=MO,TU,WE,TH,FR"));
        }
        return;
    }
    // At least one entry has an ordinal here, so a second entry is refused whether plain or not:
    // 1MO,3MO and MO,2TU both fail, while 1MO,1MO was already reduced to one.
    if (spec.byDay.size() > 1) {
        throw RecurrenceRuleError(Code::invalidValue,
                                  QStringLiteral("only one ordinal BYDAY entry is supported"));
    }
    if (spec.bySetPos) {
        throw RecurrenceRuleError(Code::invalidCombination,
                                  QStringLiteral("BYSETPOS cannot be combined with an ordinal BYDAY"));
    }
}

} // namespace

RecurrenceRuleSpec RecurrenceRuleSpec::parse(QStringView text) {
    QStringView body = text.trimmed();
    // The prefix may come in either case and with blanks after it: "rrule: FREQ=DAILY" leaves
    // "FREQ=DAILY", while a bare prefix leaves nothing and is malformed.
    if (body.startsWith(QLatin1String("rrule:"), Qt::CaseInsensitive)) {
        body = body.sliced(6).trimmed();
    }
    if (body.isEmpty()) {
        throw RecurrenceRuleError(Code::malformed, QStringLiteral("empty rule"));
    }
    const std::map<QString, QString> parts = RuleTextReader::parts(body);
    const auto part = [&](const char* name) -> std::optional<QString> {
        const auto it = parts.find(QLatin1String(name));
        return it == parts.end() ? std::nullopt : std::optional<QString>(it->second);
    };

    RecurrenceRuleSpec spec;
    const std::optional<QString> freq = part("FREQ");
    if (!freq) {
        throw RecurrenceRuleError(Code::missingFreq, QStringLiteral("FREQ is required"));
    }
    const auto knownFreq = recurrenceFreqFromRaw(*freq);
    if (!knownFreq) {
        throw RecurrenceRuleError(Code::unsupportedFreq, QStringLiteral("unsupported FREQ: ") + *freq);
    }
    spec.freq = *knownFreq;
    // WKST=MO is accepted but not stored, so canonical does not write it back.
    if (const auto wkst = part("WKST"); wkst && *wkst != QLatin1String("MO")) {
        throw RecurrenceRuleError(Code::unsupportedPart, QStringLiteral("only WKST=MO is supported"));
    }
    // Only a missing INTERVAL becomes 1; a given value is kept as read for validated to judge.
    spec.interval = optionalInteger(parts, QStringLiteral("INTERVAL")).value_or(1);
    if (const auto byDay = part("BYDAY")) {
        spec.byDay = RuleTextReader::byDayList(*byDay);
    }
    spec.byMonthDay = optionalInteger(parts, QStringLiteral("BYMONTHDAY"));
    spec.byMonth = optionalInteger(parts, QStringLiteral("BYMONTH"));
    spec.bySetPos = optionalInteger(parts, QStringLiteral("BYSETPOS"));
    spec.count = optionalInteger(parts, QStringLiteral("COUNT"));
    if (const auto until = part("UNTIL")) {
        spec.until = RuleTextReader::until(*until);
    }
    return spec.validated();
}

RecurrenceRuleSpec RecurrenceRuleSpec::validated() const {
    if (interval < 1 || interval > maxInterval) {
        throw RecurrenceRuleError(Code::invalidValue,
                                  QStringLiteral("INTERVAL must be an integer 1..%1").arg(maxInterval));
    }
    if (count && (*count < 1 || *count > maxCount)) {
        throw RecurrenceRuleError(Code::invalidValue,
                                  QStringLiteral("COUNT must be an integer 1..%1").arg(maxCount));
    }
    // Comes after COUNT's range check, so a COUNT of 0 beside an UNTIL reports the range.
    // makeRecurrenceRule drops the end day beforehand when both are set.
    if (count && until) {
        throw RecurrenceRuleError(Code::invalidCombination,
                                  QStringLiteral("COUNT and UNTIL are mutually exclusive"));
    }
    // 31 is allowed without looking at the month, since a day past the month's end falls on its
    // last day; -1 asks for the last day outright.
    if (byMonthDay && !((*byMonthDay >= 1 && *byMonthDay <= 31) || *byMonthDay == -1)) {
        throw RecurrenceRuleError(Code::invalidValue, QStringLiteral("BYMONTHDAY must be 1..31 or -1"));
    }
    if (byMonth && (*byMonth < 1 || *byMonth > 12)) {
        throw RecurrenceRuleError(Code::invalidValue, QStringLiteral("BYMONTH must be 1..12"));
    }
    if (bySetPos && *bySetPos != 1 && *bySetPos != -1) {
        throw RecurrenceRuleError(Code::invalidValue, QStringLiteral("BYSETPOS must be 1 or -1"));
    }
    for (const RecurrenceByDay& entry : byDay) {
        if (entry.n && !isOrdinal(*entry.n)) {
            throw RecurrenceRuleError(Code::invalidValue,
                                      QStringLiteral("a BYDAY ordinal must be 1, 2, 3, 4 or -1"));
        }
    }

    // Only BYDAY can change in the copy, so validating a valid spec again gives the same spec.
    RecurrenceRuleSpec normal = *this;
    normal.byDay = normalisedByDay(byDay);

    const bool monthlyOrYearly = freq == RecurrenceFreq::monthly || freq == RecurrenceFreq::yearly;
    if (!normal.byDay.empty() && freq == RecurrenceFreq::daily) {
        throw notAllowed(QStringLiteral("BYDAY"), freq);
    }
    if (byMonthDay && !monthlyOrYearly) {
        throw notAllowed(QStringLiteral("BYMONTHDAY"), freq);
    }
    if (byMonth && freq != RecurrenceFreq::yearly) {
        throw notAllowed(QStringLiteral("BYMONTH"), freq);
    }
    if (bySetPos && freq != RecurrenceFreq::monthly) {
        throw notAllowed(QStringLiteral("BYSETPOS"), freq);
    }
    checkCombinations(normal);
    return normal;
}

// A weekly spec with interval 1 and days FR,MO gives FREQ=WEEKLY;BYDAY=MO,FR. The parts have a
// fixed order, and an interval of 1 is left out because parse fills it in.
QString RecurrenceRuleSpec::canonical() const {
    const RecurrenceRuleSpec spec = validated();
    QStringList parts{QStringLiteral("FREQ=") + toRaw(spec.freq)};
    if (spec.interval > 1) {
        parts << QStringLiteral("INTERVAL=%1").arg(spec.interval);
    }
    if (!spec.byDay.empty()) {
        QStringList entries;
        for (const RecurrenceByDay& entry : spec.byDay) {
            entries << (entry.n ? QString::number(*entry.n) : QString()) + toRaw(entry.day);
        }
        parts << QStringLiteral("BYDAY=") + entries.join(u',');
    }
    const auto put = [&](const char* name, const std::optional<qint64>& value) {
        if (value) {
            parts << QLatin1String(name) + u'=' + QString::number(*value);
        }
    };
    put("BYMONTHDAY", spec.byMonthDay);
    put("BYMONTH", spec.byMonth);
    put("BYSETPOS", spec.bySetPos);
    put("COUNT", spec.count);
    // The day text loses its hyphens, YYYY-MM-DD becoming YYYYMMDD; validated has already ruled
    // out a COUNT beside it.
    if (spec.until) {
        parts << QStringLiteral("UNTIL=") + spec.until->description().remove(u'-');
    }
    return parts.join(u';');
}

size_t qHash(const RecurrenceRuleSpec& spec, size_t seed) {
    // An absent value gives 0 and a present one is mixed first, so that absent and a present 0 do
    // not simply share a hash. The end day goes in as its day number.
    const auto optional = [](const std::optional<qint64>& value) {
        return value ? qHashMulti(1, *value) : size_t(0);
    };
    return qHashMulti(seed, static_cast<int>(spec.freq), spec.interval,
                      qHashRange(spec.byDay.begin(), spec.byDay.end()), optional(spec.byMonthDay),
                      optional(spec.byMonth), optional(spec.bySetPos), optional(spec.count),
                      optional(spec.until ? std::optional<qint64>(spec.until->days()) : std::nullopt));
}

} // namespace vorlenk
