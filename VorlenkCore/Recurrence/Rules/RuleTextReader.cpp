/*
 * Turns rule text into checked pieces: parts() splits it into a map of names and values, and the
 * other readers each interpret one kind of value. They hold no state and throw at the first
 * problem. The value readers expect the trimmed, upper-case text that parts() produces, since
 * weekday names and the T and Z of a date-time are matched in upper case only. Whether a
 * well-formed number makes sense for its part is not decided here.
 */
#include "VorlenkCore/Recurrence/Rules/RuleTextReader.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <QByteArray>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>

namespace vorlenk {

namespace {

using Code = RecurrenceRuleError::Code;

constexpr std::array<QLatin1String, 9> knownParts{
    QLatin1String("FREQ"),       QLatin1String("INTERVAL"), QLatin1String("BYDAY"),
    QLatin1String("BYMONTHDAY"), QLatin1String("BYMONTH"),  QLatin1String("BYSETPOS"),
    QLatin1String("COUNT"),      QLatin1String("UNTIL"),    QLatin1String("WKST")};

bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
// Only 0 to 9 count, not other Unicode digits, because the value is later found by subtracting the
// code of '0'.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool allAsciiDigits(const QByteArray& bytes, qsizetype from, qsizetype length) {
    for (qsizetype i = from; i < from + length; ++i) {
        if (!isAsciiDigit(bytes[i])) {
            return false;
        }
    }
    return true;
}

// Expects a range that allAsciiDigits has accepted. Callers pass at most four digits, so the sum
// cannot overflow.
qint64 digitsValue(const QByteArray& bytes, qsizetype from, qsizetype length) {
    qint64 value = 0;
    for (qsizetype i = from; i < from + length; ++i) {
        value = value * 10 + (bytes[i] - '0');
    }
    return value;
}

QString quoted(QStringView text) {
    return u'"' + text.toString() + u'"';
}

} // namespace

std::map<QString, QString> RuleTextReader::parts(QStringView text) {
    std::map<QString, QString> parts;
    for (const QStringView rawPiece : text.split(u';', Qt::KeepEmptyParts)) {
        const QStringView piece = rawPiece.trimmed();
        // Blank pieces are skipped, so a trailing or doubled semicolon does no harm.
        if (piece.isEmpty()) {
            continue;
        }
        const qsizetype equals = piece.indexOf(u'=');
        // Refuses a missing "=", an empty name and an empty value. The piece is already trimmed,
        // so "COUNT= " ends in "=" and is caught as well.
        if (equals <= 0 || equals == piece.size() - 1) {
            throw RecurrenceRuleError(Code::malformed,
                                      QStringLiteral("expected KEY=VALUE, got ") + quoted(piece));
        }
        // Only the first "=" separates; later ones stay in the value.
        QString name = piece.first(equals).trimmed().toString().toUpper();
        QString value = piece.sliced(equals + 1).trimmed().toString().toUpper();
        if (std::find(knownParts.begin(), knownParts.end(), name) == knownParts.end()) {
            throw RecurrenceRuleError(Code::unsupportedPart,
                                      QStringLiteral("unsupported rule part: ") + name);
        }
        // Compared after upper-casing, so "count=2;COUNT=3" is a repeat even though the spelling
        // differs.
        if (parts.contains(name)) {
            throw RecurrenceRuleError(Code::duplicatePart, name + QStringLiteral(" appears twice"));
        }
        parts.emplace(std::move(name), std::move(value));
    }
    return parts;
}

qint64 RuleTextReader::integer(const QString& name, const QString& value) {
    if (value.contains(u',')) {
        throw RecurrenceRuleError(Code::invalidValue, name + QStringLiteral(" takes a single value"));
    }
    const bool negative = value.startsWith(u'-');
    const qsizetype first = (negative || value.startsWith(u'+')) ? 1 : 0;
    // A lone sign or an empty value has no digits after the sign position and is refused.
    bool wellFormed = value.size() > first;
    for (qsizetype i = first; wellFormed && i < value.size(); ++i) {
        wellFormed = isAsciiDigit(value[i]);
    }
    if (!wellFormed) {
        throw RecurrenceRuleError(Code::invalidValue,
                                  name + QStringLiteral(" must be an integer, got ") + quoted(value));
    }
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    qint64 magnitude = 0;
    for (qsizetype i = first; i < value.size(); ++i) {
        const qint64 digit = value[i].unicode() - u'0';
        // Tests before multiplying, so the signed arithmetic never overflows. With
        // 922337203685477580 read so far, a next digit 7 still fits and gives the maximum, while 8
        // exceeds the limit and returns the maximum, or the minimum for a negative number.
        if (magnitude > (max - digit) / 10) {
            return negative ? std::numeric_limits<qint64>::min() : max;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

std::vector<RecurrenceByDay> RuleTextReader::byDayList(const QString& value) {
    std::vector<RecurrenceByDay> entries;
    // Empty entries are kept so that "MO,,TU" is refused rather than quietly shortened. Entries
    // are not trimmed, so a blank after a comma is refused too.
    for (const QStringView piece : QStringView(value).split(u',', Qt::KeepEmptyParts)) {
        const QByteArray bytes = piece.toUtf8();
        const auto invalid = [&] {
            return RecurrenceRuleError(Code::invalidValue,
                                       QStringLiteral("invalid BYDAY entry: ") + quoted(piece));
        };
        // Taking the last two bytes below needs at least two.
        if (bytes.size() < 2) {
            throw invalid();
        }
        // The weekday is the last two bytes and whatever precedes it is the ordinal: "-1FR" splits
        // into "-1" and FR and gives n = -1, while plain "FR" leaves n empty.
        const auto day = recurrenceWeekdayFromRaw(QString::fromLatin1(bytes.last(2)));
        if (!day) {
            throw invalid();
        }
        const QByteArray ordinal = bytes.first(bytes.size() - 2);
        RecurrenceByDay entry{std::nullopt, *day};
        if (!ordinal.isEmpty()) {
            const bool negative = ordinal.startsWith('-');
            const qsizetype first = (negative || ordinal.startsWith('+')) ? 1 : 0;
            const qsizetype digits = ordinal.size() - first;
            // Limits the form only: "100MO" is refused for its third digit, but "0MO" passes with
            // n = 0.
            if (digits < 1 || digits > 2 || !allAsciiDigits(ordinal, first, digits)) {
                throw invalid();
            }
            const qint64 n = digitsValue(ordinal, first, digits);
            entry.n = negative ? -n : n;
        }
        entries.push_back(entry);
    }
    return entries;
}

PlainDate RuleTextReader::until(const QString& value) {
    const QByteArray bytes = value.toUtf8();
    std::optional<PlainDate> date;
    // Eight leading digits commit the value to the compact form, so a bad tail ends in the error
    // below and is not tried as a dashed date.
    if (bytes.size() >= 8 && allAsciiDigits(bytes, 0, 8)) {
        const bool dateOnly = bytes.size() == 8;
        // The length is tested first, which keeps the reads at positions 8 and 15 inside the text.
        // "20250131T235959Z" has 16 bytes and yields 31 January 2025.
        const bool withTime = (bytes.size() == 15 || (bytes.size() == 16 && bytes[15] == 'Z')) &&
                              bytes[8] == 'T' && allAsciiDigits(bytes, 9, 6);
        if (dateOnly || withTime) {
            DayDate day{digitsValue(bytes, 0, 4), digitsValue(bytes, 4, 2), digitsValue(bytes, 6, 2)};
            date = PlainDate::fromDayDate(day);
        }
    } else {
        date = PlainDate::parse(value);
    }
    if (!date) {
        throw RecurrenceRuleError(Code::invalidValue,
                                  QStringLiteral("UNTIL must be a date, got ") + quoted(value));
    }
    return *date;
}

} // namespace vorlenk
