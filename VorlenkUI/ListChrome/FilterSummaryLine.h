#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace vorlenk {

// The line under the filter bar that says how many tasks the filters hide and which filters they are:
// the number (in the user's locale, with its digit grouping) and the sentence after it.
struct FilterSummaryLine {
    // "task is hidden by applied filters (…)" for exactly one, "tasks are hidden by applied filters (…)"
    // for any other count; the phrases joined with ", ". The number is not part of it.
    static QString sentence(qint64 hidden, const QStringList& parts);
    static QString number(qint64 hidden, const QLocale& locale = QLocale());
};

} // namespace vorlenk
