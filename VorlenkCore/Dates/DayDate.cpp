#include "VorlenkCore/Dates/DayDate.h"

#include "Platform/Text/TextBlanks.h"

#include <QHashFunctions>
#include <array>

namespace vorlenk {

namespace {

// An optional "+" or "-" and then only decimal digits (at most four here, so no overflow).
std::optional<qint64> readInteger(QByteArrayView digits) {
    bool negative = false;
    if (!digits.isEmpty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits = digits.sliced(1);
    }
    if (digits.isEmpty()) {
        return std::nullopt;
    }
    qint64 value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

DayDate dayOf(const QDate& date) {
    return {Calendar::yearOf(date), date.month(), date.day()};
}

// "yyyy-mm-dd" from the first ten bytes of a day's UTF-8 text; what follows them is not read.
std::optional<DayDate> fromUtf8Prefix(QByteArrayView bytes) {
    if (bytes.size() < 10 || bytes[4] != '-' || bytes[7] != '-') {
        return std::nullopt;
    }
    const auto year = readInteger(bytes.sliced(0, 4));
    const auto month = readInteger(bytes.sliced(5, 2));
    const auto day = readInteger(bytes.sliced(8, 2));
    if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) {
        return std::nullopt;
    }
    return DayDate{*year, *month, *day};
}

} // namespace

std::optional<DayDate> DayDate::fromText(QStringView text) {
    const QStringView trimmed = trimmedBlanks(text);
    // Only the first ten characters count: those of an ASCII text are its UTF-8 bytes, read without a
    // copy on the heap (this runs for every stored day of every row fetched).
    std::array<char, 10> ascii{};
    qsizetype length = 0;
    while (length < qsizetype(ascii.size()) && length < trimmed.size() && trimmed[length].unicode() < 0x80) {
        ascii[size_t(length)] = char(trimmed[length].unicode());
        ++length;
    }
    if (length == qsizetype(ascii.size()) || length == trimmed.size())
        return fromUtf8Prefix(QByteArrayView(ascii.data(), length));
    return fromUtf8Prefix(trimmed.toUtf8());
}

QString DayDate::description() const {
    return QString::asprintf("%04lld-%02lld-%02lld", year, month, day);
}

DayDate DayDate::fromInstant(const QDateTime& instant, const Calendar& calendar) {
    const QDate date = calendar.dateOf(instant);
    if (!date.isValid()) {
        return DayDate{1970, 1, 1};
    }
    return dayOf(date);
}

QDateTime DayDate::date(const Calendar& calendar) const {
    return calendar.startOfDay(year, month, day).value_or(distantPast());
}

DayDate DayDate::addingDays(qint64 days) const {
    // Pure date arithmetic is the same as stepping instants in a UTC calendar, and cannot be
    // shifted by any zone's daylight-saving changes.
    const QDate start = Calendar::date(year, month, day).value_or(QDate(1, 1, 1));
    const QDate result = start.addDays(days);
    return dayOf(result.isValid() ? result : start);
}

DayDate DayDate::addingMonths(qint64 months, const Calendar& calendar) const {
    const qint64 index = year * 12 + (month - 1) + months;
    const qint64 newYear = index >= 0 ? index / 12 : -((-index + 11) / 12);
    const qint64 newMonth = index - newYear * 12 + 1;
    const qint64 length = daysInMonth(newYear, newMonth, calendar);
    return DayDate{newYear, newMonth, std::min(day, length)};
}

DayDate DayDate::firstOfNextMonth(const Calendar& calendar) const {
    DayDate next = DayDate{year, month, 1}.addingMonths(1, calendar);
    next.day = 1;
    return next;
}

DayDate DayDate::lastOfMonth(const Calendar& calendar) const {
    return DayDate{year, month, daysInMonth(year, month, calendar)};
}

qint64 DayDate::daysInMonth(qint64 year, qint64 month, const Calendar&) {
    const std::optional<QDate> first = Calendar::date(year, month, 1);
    return first ? first->daysInMonth() : 30;
}

Weekday DayDate::weekday(const Calendar& calendar) const {
    const int isoWeekday = calendar.dateOf(date(calendar)).dayOfWeek(); // Monday = 1 ... Sunday = 7
    return weekdayFromRaw(isoWeekday % 7 + 1).value_or(Weekday::sunday);
}

DayDate DayDate::next(Weekday wanted, const Calendar& calendar) const {
    const int step = (toRaw(wanted) - toRaw(weekday(calendar)) + 7) % 7;
    return addingDays(step == 0 ? 7 : step);
}

size_t qHash(const DayDate& day, size_t seed) {
    return qHashMulti(seed, day.year, day.month, day.day);
}

DayDate JsonCodec<DayDate>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (const auto day = DayDate::fromText(text)) {
        return *day;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Invalid day date '%1'").arg(text));
}

} // namespace vorlenk
