/*
 * Gives the filter summary as two separate strings, the count and the sentence that follows it.
 */
#include "VorlenkUI/ListChrome/FilterSummaryLine.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString FilterSummaryLine::sentence(qint64 hidden, const QStringList& parts) {
    const QString joined = parts.join(QStringLiteral(", "));
    const QString text = hidden == 1
                             ? uiText("filters.summary.hiddenOne", "task is hidden by applied filters (%@)")
                             : uiText("filters.summary.hidden", "tasks are hidden by applied filters (%@)");
    // Plain replacement rather than arg() leaves a %1 inside a filter phrase untouched; with no
    // parts the brackets stay empty.
    return QString(text).replace(QStringLiteral("%@"), joined);
}

QString FilterSummaryLine::number(qint64 hidden, const QLocale& locale) {
    return locale.toString(hidden);
}

} // namespace vorlenk
