#include "VorlenkCore/Values/InstantText.h"

#include <QRegularExpression>

namespace vorlenk {

namespace {

int number(const QRegularExpressionMatch& match, int group) {
    return match.capturedView(group).toInt();
}

// Milliseconds from fraction digits; further digits are cut off, as instants keep milliseconds.
int milliseconds(QStringView fraction) {
    const QString digits = fraction.left(3).toString().leftJustified(3, QLatin1Char('0'));
    return digits.toInt();
}

// Instants are read as UTC by time spec, not by zone: a datetime with a zone keeps a private block of
// its own (some 48 bytes a value), one in UTC keeps its instant inline, and the workspace holds several
// instants a task.
std::optional<QDateTime> utcInstant(int year, int month, int day, int hour, int minute, int second, int ms) {
    const QDate date(year, month, day);
    if (!date.isValid() || !QTime::isValid(hour, minute, second, ms)) {
        return std::nullopt;
    }
    return QDateTime(date, QTime(hour, minute, second, ms), Qt::UTC);
}

// The value of `count` ASCII digits from `from`, or -1 when one of them is no digit.
int digits(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The form every row is written in, "yyyy-MM-dd HH:mm:ss.SSS", read without the pattern: this runs for
// every instant column of every row fetched. Anything else is left to the full reader.
std::optional<std::optional<QDateTime>> fromWrittenRowText(QStringView text) {
    static constexpr qsizetype length = 23;
    if (text.size() != length || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':' || text[19] != u'.')
        return std::nullopt;
    const int fields[] = {digits(text, 0, 4),  digits(text, 5, 2),  digits(text, 8, 2), digits(text, 11, 2),
                          digits(text, 14, 2), digits(text, 17, 2), digits(text, 20, 3)};
    for (const int field : fields) {
        if (field < 0)
            return std::nullopt;
    }
    return utcInstant(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]);
}

} // namespace

namespace {

QString rowText(const QDateTime& instant) {
    const QDateTime utc = instant.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    // Every written row carries several instants; the pattern formatter is slow, so four-digit years are
    // written by hand.
    if (!date.isValid() || !time.isValid() || date.year() < 0 || date.year() > 9999)
        return utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    char16_t text[23];
    const auto put = [&text](qsizetype at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    put(0, date.year(), 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, time.hour(), 2);
    text[13] = u':';
    put(14, time.minute(), 2);
    text[16] = u':';
    put(17, time.second(), 2);
    text[19] = u'.';
    put(20, time.msec(), 3);
    return QString(reinterpret_cast<const QChar*>(text), 23);
}

} // namespace

QString InstantText::toRowText(const QDateTime& instant) {
    if (!instant.isValid())
        return rowText(instant);
    // A change of many rows writes the moment it was made into each of them, two or three times a row:
    // the text of the instant this thread wrote last is kept for the next.
    struct Written {
        qint64 msecs = 0;
        QString text;
    };
    thread_local Written last;
    const qint64 msecs = instant.toMSecsSinceEpoch();
    if (last.text.isNull() || last.msecs != msecs)
        last = {msecs, rowText(instant)};
    return last.text;
}

std::optional<QDateTime> InstantText::fromRowText(QStringView text) {
    if (auto written = fromWrittenRowText(text))
        return *written;
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[ T]([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\.([0-9]{1,9}))?)?)?\z)"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return utcInstant(number(match, 1), number(match, 2), number(match, 3), number(match, 4),
                      number(match, 5), number(match, 6), milliseconds(match.capturedView(7)));
}

QString InstantText::toJsonText(const QDateTime& instant) {
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
}

namespace {

// RFC 3339 with or without a fraction, "Z" or a numeric offset.
std::optional<QDateTime> fromRFC3339(QStringView text) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([0-9]{4})-([0-9]{2})-([0-9]{2})[Tt]([0-9]{2}):([0-9]{2}):([0-9]{2})(?:\.([0-9]{1,9}))?(?:([Zz])|([+-])([0-9]{2}):([0-9]{2}))\z)"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    std::optional<QDateTime> local =
        utcInstant(number(match, 1), number(match, 2), number(match, 3), number(match, 4), number(match, 5),
                   number(match, 6), milliseconds(match.capturedView(7)));
    if (!local || !match.capturedView(8).isEmpty()) {
        return local;
    }
    const int offsetHours = number(match, 10);
    const int offsetMinutes = number(match, 11);
    if (offsetHours > 23 || offsetMinutes > 59) {
        return std::nullopt;
    }
    const int sign = match.capturedView(9) == QLatin1String("-") ? -1 : 1;
    // The wall time minus its offset is the UTC instant.
    return local->addSecs(-sign * (offsetHours * 3600 + offsetMinutes * 60));
}

} // namespace

std::optional<QDateTime> InstantText::fromJsonText(QStringView text) {
    if (std::optional<QDateTime> instant = fromRFC3339(text))
        return instant;
    // The server's plain form names a UTC wall time, never the device's local time.
    static const QRegularExpression plain(
        QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})\z)"));
    const QRegularExpressionMatch plainMatch = plain.match(text.toString());
    if (!plainMatch.hasMatch()) {
        return std::nullopt;
    }
    return utcInstant(number(plainMatch, 1), number(plainMatch, 2), number(plainMatch, 3),
                      number(plainMatch, 4), number(plainMatch, 5), number(plainMatch, 6), 0);
}

std::optional<QDateTime> InstantText::fromJsonTextOrDay(QStringView text) {
    // A text that is no RFC 3339 instant names a day by its first ten characters, whatever follows.
    if (std::optional<QDateTime> instant = fromRFC3339(text)) {
        return instant;
    }
    static const QRegularExpression day(QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2}))"));
    const QRegularExpressionMatch match = day.match(text.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return utcInstant(number(match, 1), number(match, 2), number(match, 3), 0, 0, 0, 0);
}

QDateTime JsonCodec<QDateTime>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto instant = InstantText::fromJsonText(text)) {
        return *instant;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Invalid instant '%1'").arg(text));
}

} // namespace vorlenk
