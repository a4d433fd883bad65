#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace vorlenk {

// The locale's own date pattern for a skeleton such as "dMMM" or "EEEdMMMy": which fields, at which
// widths, in the order and with the separators and literals that locale writes them (ICU's pattern
// generator, so every locale gets its standard form). The result uses Unicode pattern letters.
struct DateSkeleton {
    // Empty when the locale has no pattern for the skeleton.
    static QString bestPattern(QStringView skeleton, const QLocale& locale);
};

} // namespace vorlenk
