#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>
#include <optional>

namespace vorlenk {

// Formats instants with a fixed date pattern (Unicode pattern letters: y, M, L, d, E, c, a, h, H, K, k, m,
// s; text in single quotes is literal) in one time zone and locale, and reads such text back. Immutable once
// made, so one instance can be shared between threads.
class DateFormatter {
public:
    DateFormatter(QString pattern, QTimeZone timeZone, QLocale locale);

    // The locale's own pattern for the wanted fields of a template such as "dMMM" or "dMMMy", in the
    // order, separators and literals the locale uses for exactly those fields.
    static QString patternFromTemplate(QStringView fields, const QLocale& locale);

    const QString& pattern() const { return pattern_; }
    const QTimeZone& timeZone() const { return timeZone_; }
    const QLocale& locale() const { return locale_; }

    QString string(const QDateTime& instant) const;
    // The instant that `string` writes as `text`, read as a person types it: letters in any case, any run
    // of blanks for a blank, commas left out, a weekday left out or not matching, the 24-hour clock in
    // place of a 12-hour one without its marker. None for text that does not name a whole, real instant
    // (the pattern's year, month, day, hour and minute; seconds are zero where the pattern has none).
    std::optional<QDateTime> read(QStringView text) const;
    // The locale's short stand-alone month names, January first; empty when it has none.
    QStringList shortStandaloneMonthSymbols() const;

private:
    QString pattern_;
    QTimeZone timeZone_;
    QLocale locale_;
};

} // namespace vorlenk
