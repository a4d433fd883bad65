#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTimeZone>

namespace vorlenk {

// Formats instants with a fixed date pattern (Unicode pattern letters: y, M, L, d, E, c, a, h, H, m, s;
// text in single quotes is literal) in one time zone and locale. Immutable once made, so one instance
// can be shared between threads.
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
    // The locale's short stand-alone month names, January first; empty when it has none.
    QStringList shortStandaloneMonthSymbols() const;

private:
    QString pattern_;
    QTimeZone timeZone_;
    QLocale locale_;
};

} // namespace vorlenk
