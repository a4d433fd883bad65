#pragma once

#include <QLocale>

namespace vorlenk {

// The locale the programs format with: English, the language of their only texts, with the conventions of
// the user's region (order of day and month, 24-hour times, first weekday). A date, a relative word or an
// ordinal inside an English sentence is then never in another language ("Trashed now", not "Trashed
// jetzt"). Where Qt has no English data for the region, the English locale that shares most of its
// conventions stands in, the first weekday above all.
struct ProgramLocale {
    static QLocale forSystem(const QLocale& system);
};

} // namespace vorlenk
