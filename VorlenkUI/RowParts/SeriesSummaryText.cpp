/*
 * Turns a repeat rule into one line by ruling cases out in turn: after-completion rules first,
 * then rules without a readable rule text, then rules with chosen days, months or positions. What
 * is left is a plain frequency and interval, which give the rhythm, and an end is added when there
 * is one. No state is kept between calls.
 */
#include "VorlenkUI/RowParts/SeriesSummaryText.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

QString counted(const char* key, const char* englishDefault, qint64 count) {
    return uiCounted(key, englishDefault, count);
}

QString custom() {
    return uiText("repeatSummary.custom", "Custom repeat");
}

// An interval of 1, and equally 0 or less, takes the one-word form: weekly with 1 reads "Weekly",
// with 2 "Every 2 weeks". A frequency outside the four drops through both switches to the custom
// text.
QString rhythm(RecurrenceFreq freq, qint64 interval) {
    if (interval <= 1) {
        switch (freq) {
        case RecurrenceFreq::daily:
            return uiText("repeatSummary.daily", "Daily");
        case RecurrenceFreq::weekly:
            return uiText("repeatSummary.weekly", "Weekly");
        case RecurrenceFreq::monthly:
            return uiText("repeatSummary.monthly", "Monthly");
        case RecurrenceFreq::yearly:
            return uiText("repeatSummary.yearly", "Yearly");
        }
    }
    switch (freq) {
    case RecurrenceFreq::daily:
        return counted("repeatSummary.everyDays", "Every %lld days", interval);
    case RecurrenceFreq::weekly:
        return counted("repeatSummary.everyWeeks", "Every %lld weeks", interval);
    case RecurrenceFreq::monthly:
        return counted("repeatSummary.everyMonths", "Every %lld months", interval);
    case RecurrenceFreq::yearly:
        return counted("repeatSummary.everyYears", "Every %lld years", interval);
    }
    return custom();
}

} // namespace

QString SeriesSummaryText::make(const RecurrenceRule& rule, const Calendar& calendar, const QLocale& locale) {
    if (rule.repeatMode == RecurrenceRule::RepeatMode::onCompletion) {
        // A missing interval counts as 1. This branch returns before any count or end day is
        // looked at.
        const qint64 days = rule.completionIntervalDays.value_or(1);
        return days <= 1 ? uiText("repeatSummary.afterCompletionDay", "Every day after completion")
                         : counted("repeatSummary.afterCompletion", "Every %lld days after completion", days);
    }
    if (!rule.rruleString)
        return custom();
    RecurrenceRuleSpec spec;
    try {
        spec = RecurrenceRuleSpec::parse(*rule.rruleString);
    } catch (const std::exception&) {
        return custom();
    }
    // Even a single chosen weekday counts, since "Weekly" alone would hide which day it is.
    if (!spec.byDay.empty() || spec.byMonthDay || spec.byMonth || spec.bySetPos)
        return custom();
    QString text = rhythm(spec.freq, spec.interval);
    // The rule's own count and end day win over those in its rule text, and a count wins over an
    // end day: every 2 weeks with a count of 5 and an end day reads "Every 2 weeks · 5 times".
    const std::optional<qint64> count = rule.count ? rule.count : spec.count;
    std::optional<DayDate> until = rule.until;
    if (!until && spec.until)
        until = DayDate::fromText(spec.until->description());
    const QString separator = QStringLiteral(" · ");
    if (count)
        text += separator + (*count == 1 ? uiText("repeatSummary.once", "once")
                                         : counted("repeatSummary.times", "%lld times", *count));
    else if (until) {
        text += separator +
                uiText("repeatSummary.until", "until %@")
                    .replace(QStringLiteral("%@"), DateTexts::day(*until, u"yMMMd", calendar, locale));
    }
    return text;
}

} // namespace vorlenk
