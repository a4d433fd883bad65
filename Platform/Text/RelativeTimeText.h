#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace vorlenk {

// How long ago (or ahead) an instant lies from now, in the locale's words with wide units and named
// forms where the locale has them: "yesterday", "3 days ago", "in 2 hours", "now". The unit is the
// largest whole one in the distance: seconds, minutes, hours, days, weeks, months (30 days), years.
struct RelativeTimeText {
    static QString named(const QDateTime& instant, const QDateTime& now, const QLocale& locale);
};

} // namespace vorlenk
