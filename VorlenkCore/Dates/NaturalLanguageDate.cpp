/*
 * Reads typed English date phrases by trying small rules, each of which returns no day when the
 * text is not its kind. resolve() cleans up the whole text and runs the rules in a fixed order,
 * and interpret() and suggestions() build on it; match() takes words already split and lets their
 * number pick the rules. Shared helpers do the day and month arithmetic for both and refuse counts
 * that overflow. The word tables have lower-case keys, so input has to be lowered before it
 * reaches a rule.
 */
#include "VorlenkCore/Dates/NaturalLanguageDate.h"

#include "VorlenkCore/Dates/DateFormatter.h"

#include <QRegularExpression>
#include <limits>
#include <utility>

namespace vorlenk {

namespace {

// Regular expressions that must match the whole text, compiled once: the quick-entry line runs them
// on every keystroke. Digits are ASCII only, as other scripts' digits would not convert to numbers.
QRegularExpression anchored(const char* pattern) {
    // anchoredPattern wraps the pattern in a non-capturing group, so captured(1) in the callers is
    // still the pattern's own first group.
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

// Turns Qt's invalid date, which addDays gives when it leaves the supported range, into no day.
std::optional<DayDate> dayFrom(const QDate& date) {
    if (!date.isValid()) {
        return std::nullopt;
    }
    return DayDate{Calendar::yearOf(date), date.month(), date.day()};
}

// Day and month steps refuse results a calendar cannot hold, so absurd counts give no day
// instead of wrapping or stopping the program.
std::optional<DayDate> shiftedDays(const DayDate& today, qint64 days) {
    const std::optional<QDate> start = Calendar::date(today.year, today.month, today.day);
    if (!start) {
        return std::nullopt;
    }
    return dayFrom(start->addDays(days));
}

std::optional<DayDate> shiftedMonths(const DayDate& today, qint64 months, const Calendar& calendar) {
    // Bounds the step to twelve billion months, a billion years, before addingMonths computes with
    // it. The result is checked again below, because a step inside the bound can still land
    // outside what a calendar date holds.
    constexpr qint64 limit = qint64(12) * 1'000'000'000;
    if (months > limit || months < -limit) {
        return std::nullopt;
    }
    const DayDate result = today.addingMonths(months, calendar);
    if (!Calendar::date(result.year, result.month, result.day)) {
        return std::nullopt;
    }
    return result;
}

// Multiplies with an overflow check, as a typed count may lie near the 64-bit limit:
// 9223372036854775807 weeks times 7 gives none rather than a wrapped number.
std::optional<qint64> times(qint64 a, qint64 b) {
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        return std::nullopt;
    }
    return product;
}

// The day in today's year, or a year on when (month, day) has already passed this year.
std::optional<DayDate> upcoming(qint64 month, qint64 day, const DayDate& today, const Calendar& calendar) {
    const DayDate thisYear{today.year, month, day};
    // Month and day compare as a pair, month first, and strictly, so today itself stays in this
    // year. With today 10 March 2026, 5 March gives (3, 5) < (3, 10) and moves to 2027, while 10
    // March stays in 2026.
    if (std::pair(month, day) < std::pair(today.month, today.day)) {
        return shiftedMonths(thisYear, 12, calendar);
    }
    return thisYear;
}

// A whole number made of the given ASCII digits; none when it does not fit.
std::optional<qint64> integer(const QString& digits) {
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// The order of the tests matters: the month is known to be 1 to 12 before daysInMonth is asked
// about it. The year is needed because the length of February depends on it.
bool isValidDay(qint64 year, qint64 month, qint64 day, const Calendar& calendar) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DayDate::daysInMonth(year, month, calendar);
}

// "in <count> <unit>" shared by both readers; the unit may carry one plural "s".
std::optional<DayDate> countedUnit(qint64 count, QString unit, const DayDate& today,
                                   const Calendar& calendar) {
    // Just one "s" comes off, so "days" becomes "day", but "dayss" becomes "days" and matches no
    // unit.
    if (unit.endsWith(QLatin1Char('s'))) {
        unit.chop(1);
    }
    // Months and years vary in length, so they go through month steps and are absent from
    // dayUnits(). Three years become 3 times 12 = 36 months.
    if (unit == QLatin1String("month")) {
        return shiftedMonths(today, count, calendar);
    }
    if (unit == QLatin1String("year")) {
        const auto months = times(count, 12);
        return months ? shiftedMonths(today, *months, calendar) : std::nullopt;
    }
    const auto& units = NaturalLanguageDate::dayUnits();
    if (const auto found = units.constFind(unit); found != units.cend()) {
        const auto days = times(count, *found);
        return days ? shiftedDays(today, *days) : std::nullopt;
    }
    return std::nullopt;
}

// The two-word phrases both readers share.
std::optional<DayDate> nextPhrase(const QString& phrase, const DayDate& today, const Calendar& calendar,
                                  Weekday weekStart) {
    // The one phrase that depends on weekStart: it asks for the next day of that weekday instead
    // of adding seven days.
    if (phrase == QLatin1String("next week")) {
        return today.next(weekStart, calendar);
    }
    if (phrase == QLatin1String("next fortnight")) {
        return shiftedDays(today, 14);
    }
    if (phrase == QLatin1String("next month")) {
        return shiftedMonths(today, 1, calendar);
    }
    if (phrase == QLatin1String("next year")) {
        return shiftedMonths(today, 12, calendar);
    }
    return std::nullopt;
}

} // namespace

// Built on the first call and kept, so callers may hold the reference. Several short forms share
// one weekday.
const QHash<QString, Weekday>& NaturalLanguageDate::weekdayNames() {
    static const QHash<QString, Weekday> names{
        {"sun", Weekday::sunday},          {"sunday", Weekday::sunday},     {"mon", Weekday::monday},
        {"monday", Weekday::monday},       {"tue", Weekday::tuesday},       {"tues", Weekday::tuesday},
        {"tuesday", Weekday::tuesday},     {"wed", Weekday::wednesday},     {"weds", Weekday::wednesday},
        {"wednesday", Weekday::wednesday}, {"thu", Weekday::thursday},      {"thur", Weekday::thursday},
        {"thurs", Weekday::thursday},      {"thursday", Weekday::thursday}, {"fri", Weekday::friday},
        {"friday", Weekday::friday},       {"sat", Weekday::saturday},      {"saturday", Weekday::saturday},
    };
    return names;
}

const QHash<QString, qint64>& NaturalLanguageDate::monthNames() {
    static const QHash<QString, qint64> names{
        {"jan", 1},  {"january", 1},  {"feb", 2},    {"february", 2},  {"mar", 3},  {"march", 3},
        {"apr", 4},  {"april", 4},    {"may", 5},    {"jun", 6},       {"june", 6}, {"jul", 7},
        {"july", 7}, {"aug", 8},      {"august", 8}, {"sep", 9},       {"sept", 9}, {"september", 9},
        {"oct", 10}, {"october", 10}, {"nov", 11},   {"november", 11}, {"dec", 12}, {"december", 12},
    };
    return names;
}

// weekdayPhrase() accepts each of these before a weekday name and gives them all the same meaning.
const QStringList& NaturalLanguageDate::weekdayQualifiers() {
    static const QStringList words{"next", "this", "on", "coming"};
    return words;
}

// Units with a fixed length in days. The keys are singular because countedUnit() removes the
// plural before looking here.
const QHash<QString, qint64>& NaturalLanguageDate::dayUnits() {
    static const QHash<QString, qint64> units{{"day", 1}, {"week", 7}, {"fortnight", 14}};
    return units;
}

std::optional<DayDate> NaturalLanguageDate::isoDay(const QString& phrase, const Calendar& calendar) {
    // Needs exactly four, two and two digits, so "2026-3-5" is refused and the conversions below
    // cannot fail.
    static const QRegularExpression iso = anchored("([0-9]{4})-([0-9]{2})-([0-9]{2})");
    const auto match = iso.match(phrase);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 year = match.captured(1).toLongLong();
    const qint64 month = match.captured(2).toLongLong();
    const qint64 day = match.captured(3).toLongLong();
    // The pattern admits "2026-02-31"; this check turns it away.
    if (!isValidDay(year, month, day, calendar)) {
        return std::nullopt;
    }
    return DayDate{year, month, day};
}

// Reads the day before the month: "5/3" is 5 March. Without a year the date is checked in today's
// year, then upcoming() moves it a year on if it has passed.
std::optional<DayDate> NaturalLanguageDate::numericDay(const QString& phrase, const DayDate& today,
                                                       const Calendar& calendar) {
    // Either separator may stand in either place, as in "5/3.2027", and a three-digit year fails
    // the match.
    static const QRegularExpression numeric =
        anchored("([0-9]{1,2})[/.]([0-9]{1,2})(?:[/.]([0-9]{2}|[0-9]{4}))?");
    const auto match = numeric.match(phrase);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 day = match.captured(1).toLongLong();
    const qint64 month = match.captured(2).toLongLong();
    const QString yearText = match.captured(3);
    std::optional<qint64> year;
    if (!yearText.isEmpty()) {
        // Two digits are counted from 2000, so "27" is 2027; four digits are taken as they stand.
        year = yearText.toLongLong() + (yearText.size() == 2 ? 2000 : 0);
    }
    if (!isValidDay(year.value_or(today.year), month, day, calendar)) {
        return std::nullopt;
    }
    if (year) {
        return DayDate{*year, month, day};
    }
    return upcoming(month, day, today, calendar);
}

// Accepts a weekday name alone or after one qualifier. The qualifier is checked and then dropped,
// so "fri" and "next fri" give the same day.
std::optional<DayDate> NaturalLanguageDate::weekdayPhrase(const QStringList& words, const DayDate& today,
                                                          const Calendar& calendar) {
    const auto& names = weekdayNames();
    QString name;
    if (words.size() == 1) {
        name = words[0];
    } else if (words.size() == 2 && weekdayQualifiers().contains(words[0])) {
        name = words[1];
    } else {
        return std::nullopt;
    }
    const auto found = names.constFind(name);
    if (found == names.cend()) {
        return std::nullopt;
    }
    return today.next(*found, calendar);
}

// The ending is not compared with the number, so "5th" and "5st" both give "5". Other words come
// back unchanged, which lets monthNameDay() pass both its words through before it knows which one
// is the month.
QString NaturalLanguageDate::strippingOrdinal(const QString& word) {
    static const QRegularExpression ordinal = anchored("([0-9]+)(st|nd|rd|th)");
    const auto match = ordinal.match(word);
    return match.hasMatch() ? match.captured(1) : word;
}

// Takes "march 5" and "5th march", either one optionally followed by a four-digit year.
std::optional<DayDate> NaturalLanguageDate::monthNameDay(const QStringList& words, const DayDate& today,
                                                         const Calendar& calendar) {
    if (words.size() != 2 && words.size() != 3) {
        return std::nullopt;
    }
    std::optional<qint64> year;
    if (words.size() == 3) {
        static const QRegularExpression yearNumber = anchored("[0-9]{4}");
        if (!yearNumber.match(words[2]).hasMatch()) {
            return std::nullopt;
        }
        year = words[2].toLongLong();
    }
    const QString first = strippingOrdinal(words[0]);
    const QString second = strippingOrdinal(words[1]);
    const auto& months = monthNames();
    qint64 month = 0;
    QString dayText;
    // When the first word is a month, the second has to be the day: "may june" fails the digit
    // test below and is not tried the other way round.
    if (const auto found = months.constFind(first); found != months.cend()) {
        month = *found;
        dayText = second;
    } else if (const auto other = months.constFind(second); other != months.cend()) {
        month = *other;
        dayText = first;
    } else {
        return std::nullopt;
    }
    // At most two digits, so the 2026 in "march 2026" is not taken for a day, and the conversion
    // below cannot fail.
    static const QRegularExpression dayNumber = anchored("[0-9]{1,2}");
    if (!dayNumber.match(dayText).hasMatch()) {
        return std::nullopt;
    }
    const qint64 day = dayText.toLongLong();
    if (!isValidDay(year.value_or(today.year), month, day, calendar)) {
        return std::nullopt;
    }
    if (year) {
        return DayDate{*year, month, day};
    }
    return upcoming(month, day, today, calendar);
}

// Of the number words just "a", "an" and "one" are known; "two" gives none. Digits may carry a
// minus sign, and a number too large for 64 bits gives none through integer().
std::optional<qint64> NaturalLanguageDate::countValue(const QString& word) {
    if (word == QLatin1String("a") || word == QLatin1String("an") || word == QLatin1String("one")) {
        return 1;
    }
    static const QRegularExpression count = anchored("-?[0-9]+");
    if (!count.match(word).hasMatch()) {
        return std::nullopt;
    }
    return integer(word);
}

// Peels off a leading "in" and the closing words until a count and a unit are left. "2 weeks ago"
// leaves count 2 and sign -1, so countedUnit() gets -2 and steps -2 times 7 = -14 days.
std::optional<DayDate> NaturalLanguageDate::offsetPhrase(const QStringList& words, const DayDate& today,
                                                         const Calendar& calendar) {
    QStringList phrase = words;
    if (!phrase.isEmpty() && phrase.front() == QLatin1String("in")) {
        phrase.removeFirst();
    }
    qint64 sign = 1;
    // Closing words come off from the end in any order. "ago" sets the sign and does not flip it,
    // so a repeated "ago" changes nothing.
    while (!phrase.isEmpty()) {
        const QString& last = phrase.back();
        if (last == QLatin1String("ago")) {
            sign = -1;
        } else if (last != QLatin1String("time") && last != QLatin1String("'s")) {
            break;
        }
        phrase.removeLast();
    }
    if (phrase.size() != 2) {
        return std::nullopt;
    }
    const auto count = countValue(phrase[0]);
    if (!count) {
        return std::nullopt;
    }
    // A negative count with "ago" points forward: -3 times -1 is 3. The product is checked because
    // the smallest 64-bit number has no positive counterpart.
    const auto signedCount = times(*count, sign);
    return signedCount ? countedUnit(*signedCount, phrase[1], today, calendar) : std::nullopt;
}

std::optional<NaturalLanguageDate::Resolution> NaturalLanguageDate::resolve(const QString& text,
                                                                            const DayDate& today,
                                                                            const Calendar& calendar,
                                                                            Weekday weekStart) {
    // simplified() also collapses inner whitespace, so the split below yields no empty words and
    // the fixed phrases match however they were spaced.
    const QString phrase = text.simplified().toLower();
    if (phrase.isEmpty()) {
        return std::nullopt;
    }
    const QStringList words = phrase.split(QLatin1Char(' '));
    // Pairs a day with the rule that gave it and keeps none as none, so the next rule gets its
    // turn.
    const auto found = [](std::optional<DayDate> day, MatchRule rule) -> std::optional<Resolution> {
        if (!day) {
            return std::nullopt;
        }
        return Resolution{*day, rule};
    };
    if (auto hit = found(isoDay(phrase, calendar), MatchRule::iso)) {
        return hit;
    }
    std::optional<DayDate> relative;
    if (phrase == QLatin1String("today") || phrase == QLatin1String("tod") ||
        phrase == QLatin1String("now")) {
        relative = today;
    } else if (phrase == QLatin1String("tomorrow") || phrase == QLatin1String("tom") ||
               phrase == QLatin1String("tmr") || phrase == QLatin1String("tmrw")) {
        relative = shiftedDays(today, 1);
    } else if (phrase == QLatin1String("yesterday") || phrase == QLatin1String("yest")) {
        relative = shiftedDays(today, -1);
    } else {
        // Text that is none of the "next" phrases leaves relative empty, and the rules below go
        // on.
        relative = nextPhrase(phrase, today, calendar, weekStart);
    }
    if (auto hit = found(relative, MatchRule::relativeWord)) {
        return hit;
    }
    if (auto hit = found(weekdayPhrase(words, today, calendar), MatchRule::weekday)) {
        return hit;
    }
    if (auto hit = found(offsetPhrase(words, today, calendar), MatchRule::offset)) {
        return hit;
    }
    if (auto hit = found(numericDay(phrase, today, calendar), MatchRule::numeric)) {
        return hit;
    }
    // The last rule, so its none is the answer for the whole text.
    return found(monthNameDay(words, today, calendar), MatchRule::monthName);
}

DateInput NaturalLanguageDate::interpret(const QString& text, const DayDate& today, const Calendar& calendar,
                                         Weekday weekStart) {
    if (const auto resolution = resolve(text, today, calendar, weekStart)) {
        return DateInput::resolved(resolution->day);
    }
    // Blank text is told apart from text no rule could read; whitespace alone counts as empty.
    return text.trimmed().isEmpty() ? DateInput::empty() : DateInput::unparsed();
}

std::vector<DayDate> NaturalLanguageDate::suggestions(const QString& text, const DayDate& today,
                                                      const Calendar& calendar) {
    // The week start matters just for "next week", as no other phrase uses it.
    const auto resolution = resolve(text, today, calendar, Weekday::monday);
    if (!resolution) {
        return {};
    }
    if (resolution->rule != MatchRule::weekday) {
        return {resolution->day};
    }
    // A weekday that resolves to 6 March offers 6, 13 and 20 March.
    return {resolution->day, resolution->day.addingDays(7), resolution->day.addingDays(14)};
}

QString NaturalLanguageDate::hintLabel(const DayDate& day, const DayDate& today, const Calendar& calendar,
                                       const QLocale& locale) {
    const QString fields = day.year == today.year ? QStringLiteral("EEEdMMM") : QStringLiteral("EEEdMMMy");
    // The template names the wanted fields and the locale decides their order. The formatter's
    // zone and the value come from the same calendar, as differing zones could shift the printed
    // day.
    const DateFormatter formatter(DateFormatter::patternFromTemplate(fields, locale), calendar.timeZone,
                                  locale);
    return formatter.string(day.date(calendar));
}

// Narrower than resolve(): "now", "tod" and "tom" give none, a counted unit needs a leading "in",
// and "ago" is not read. This way "5 days" inside a line is not taken for a date.
std::optional<DayDate> NaturalLanguageDate::match(const QStringList& words, const DayDate& today,
                                                  const Calendar& calendar, Weekday weekStart) {
    QStringList lower;
    lower.reserve(words.size());
    for (const QString& word : words) {
        lower.append(word.toLower());
    }
    switch (lower.size()) {
    case 1: {
        const QString& word = lower[0];
        if (auto day = isoDay(word, calendar)) {
            return day;
        }
        if (auto day = numericDay(word, today, calendar)) {
            return day;
        }
        if (word == QLatin1String("today")) {
            return today;
        }
        if (word == QLatin1String("tomorrow") || word == QLatin1String("tmr") ||
            word == QLatin1String("tmrw")) {
            return shiftedDays(today, 1);
        }
        if (word == QLatin1String("yesterday") || word == QLatin1String("yest")) {
            return shiftedDays(today, -1);
        }
        const auto& names = weekdayNames();
        if (const auto found = names.constFind(word); found != names.cend()) {
            return today.next(*found, calendar);
        }
        return std::nullopt;
    }
    case 2: {
        // Joined with one space, because nextPhrase() compares against whole phrases.
        if (auto day = nextPhrase(lower.join(QLatin1Char(' ')), today, calendar, weekStart)) {
            return day;
        }
        if (auto day = weekdayPhrase(lower, today, calendar)) {
            return day;
        }
        return monthNameDay(lower, today, calendar);
    }
    case 3:
    case 4: {
        // Without "in", three words can still be a day, month name and year; four words have no
        // other reading.
        if (lower[0] != QLatin1String("in")) {
            return lower.size() == 3 ? monthNameDay(lower, today, calendar) : std::nullopt;
        }
        // The fourth word may just be "time", as in "in 3 days time".
        if (lower.size() == 4 && lower[3] != QLatin1String("time")) {
            return std::nullopt;
        }
        const auto count = countValue(lower[1]);
        return count ? countedUnit(*count, lower[2], today, calendar) : std::nullopt;
    }
    // An empty list ends here too, as does one of more than four words.
    default:
        return std::nullopt;
    }
}

} // namespace vorlenk
