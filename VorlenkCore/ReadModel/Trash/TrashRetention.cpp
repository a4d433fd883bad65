/*
 * Does the arithmetic of trash retention, from reading the announced days to measuring a trash
 * time against now. Differences are taken between epoch milliseconds, so time zones and clock
 * changes do not alter the length of a day. isExpired() turns true at the same instant that
 * daysUntilPurge() reaches 0.
 */
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"

#include "Platform/Text/TextBlanks.h"

#include <cmath>
#include <limits>

namespace vorlenk::TrashRetention {

namespace {

// Seconds between two instants, with their millisecond precision.
double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(to.toMSecsSinceEpoch() - from.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

qint64 days(const std::optional<qint64>& announced) {
    return announced && *announced >= 1 ? *announced : defaultDays;
}

std::optional<qint64> parse(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    QStringView view = trimmedBlanks(*text);
    if (view.isEmpty())
        return std::nullopt;
    const bool negative = view.front() == u'-';
    if (view.front() == u'+' || negative)
        view = view.sliced(1);
    if (view.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : view) {
        // Only ASCII digits pass, so a fraction, an inner blank or a digit of another script
        // refuses the whole text.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        // Tested before multiplying, so value never overflows: at 922337203685477580 a further 7
        // still fits and an 8 is refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    if (negative || value <= 0)
        return std::nullopt;
    return value;
}

bool isExpired(const std::optional<QDateTime>& trashedAt, qint64 retentionDays, const QDateTime& now) {
    if (!trashedAt)
        return false;
    return secondsBetween(*trashedAt, now) >= double(retentionDays) * secondsPerDay;
}

QDateTime cutoff(qint64 retentionDays, const QDateTime& now) {
    // Thirty days make 2,592,000,000 ms.
    return now.addMSecs(-qint64(retentionDays * secondsPerDay * 1000.0)).toUTC();
}

std::optional<qint64> daysInTrash(const std::optional<QDateTime>& trashedAt, const QDateTime& now) {
    if (!trashedAt)
        return std::nullopt;
    // 36 hours give 1; a trash time after now gives a negative number, shown as 0.
    const double whole = std::floor(secondsBetween(*trashedAt, now) / secondsPerDay);
    return whole < 0 ? 0 : qint64(whole);
}

std::optional<qint64> daysUntilPurge(const std::optional<QDateTime>& trashedAt, qint64 retentionDays,
                                     const QDateTime& now) {
    if (!trashedAt)
        return std::nullopt;
    // The first term is the age negated: after 1.5 of 30 days, 28.5 are left and 29 is returned.
    const double left = secondsBetween(now, *trashedAt) + double(retentionDays) * secondsPerDay;
    const double whole = std::ceil(left / secondsPerDay);
    return whole < 0 ? 0 : qint64(whole);
}

} // namespace vorlenk::TrashRetention
