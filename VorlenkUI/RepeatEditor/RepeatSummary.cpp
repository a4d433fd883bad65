/*
 * Turns a snapshot of the repeat form into one line of display text, keeping no state between
 * calls. The mode picks the main phrase, and the end phrase follows it when there is one. For a
 * schedule the text grows left to right: the rhythm, then the pattern that patternPhrase() chooses
 * by frequency, which hands monthly and yearly positions to onPhrase(). A helper with nothing to
 * say returns an empty string, and its caller then leaves out the separator too.
 */
#include "VorlenkUI/RepeatEditor/RepeatSummary.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneLabels.h"

#include <QStringList>
#include <algorithm>

namespace vorlenk {

QString RepeatSummary::summary(const RepeatPaneModel::SummaryInputs& inputs, const Calendar& calendar,
                               const QLocale& locale) {
    if (inputs.isCustom)
        return uiText("repeatSummary.custom", "Custom repeat");
    // The after-completion phrase reads just the frequency and the interval, so weekdays, position
    // and month left in the inputs do not show in that mode. The end is added in both modes.
    const QString main = inputs.mode == RepeatPaneModel::Mode::afterCompletion
                             ? afterCompletionPhrase(inputs)
                             : frequencyPhrase(inputs, locale);
    const QString ends = endsPhrase(inputs, calendar, locale);
    return ends.isEmpty() ? main : main + QStringLiteral(" \u00B7 ") + ends;
}

QString RepeatSummary::frequencyWord(RepeatPaneModel::Frequency frequency) {
    using F = RepeatPaneModel::Frequency;
    switch (frequency) {
    case F::daily:
        return uiText("repeatSummary.daily", "Daily");
    case F::weekly:
        return uiText("repeatSummary.weekly", "Weekly");
    case F::monthly:
        return uiText("repeatSummary.monthly", "Monthly");
    case F::yearly:
        return uiText("repeatSummary.yearly", "Yearly");
    }
    return {};
}

// Positions 1 to 4 have words of their own; every other value reads as "last", which is how -1,
// the position counted from the end, gets its word.
QString RepeatSummary::ordinalWord(qint64 position) {
    switch (position) {
    case 1:
        return uiText("repeatSummary.nth.first", "first");
    case 2:
        return uiText("repeatSummary.nth.second", "second");
    case 3:
        return uiText("repeatSummary.nth.third", "third");
    case 4:
        return uiText("repeatSummary.nth.fourth", "fourth");
    default:
        return uiText("repeatSummary.nth.last", "last");
    }
}

QString RepeatSummary::afterCompletionPhrase(const RepeatPaneModel::SummaryInputs& inputs) {
    const QString unit = RepeatPaneLabels::unitWord(inputs.frequency, inputs.interval);
    // An interval of 1 has a wording without a number. For 3, the number goes into %lld and the
    // unit word, chosen for that same interval, into %@.
    if (inputs.interval == 1)
        return RepeatPaneLabels::withText(
            uiText("repeatSummary.afterCompletionOne", "Every %@ after completion"), unit);
    return RepeatPaneLabels::withText(
        RepeatPaneLabels::withNumber(
            uiText("repeatSummary.afterCompletionMany", "Every %lld %@ after completion"), inputs.interval),
        unit);
}

// Joins rhythm and pattern with a space. Monthly with interval 1, position -1 and a named Friday
// gives "Monthly", then "on the last Friday", so the line reads "Monthly on the last Friday" in
// English.
QString RepeatSummary::frequencyPhrase(const RepeatPaneModel::SummaryInputs& inputs, const QLocale& locale) {
    QString phrase =
        inputs.interval == 1
            ? frequencyWord(inputs.frequency)
            : RepeatPaneLabels::withText(RepeatPaneLabels::withNumber(
                                             uiText("repeatSummary.every", "Every %lld %@"), inputs.interval),
                                         RepeatPaneLabels::unitWord(inputs.frequency, inputs.interval));
    const QString pattern = patternPhrase(inputs, locale);
    return pattern.isEmpty() ? phrase : phrase + u' ' + pattern;
}

QString RepeatSummary::patternPhrase(const RepeatPaneModel::SummaryInputs& inputs, const QLocale& locale) {
    using F = RepeatPaneModel::Frequency;
    switch (inputs.frequency) {
    case F::daily:
        return {};
    case F::weekly: {
        // Without this check an empty selection would leave a dangling "on" after the rhythm.
        if (inputs.weekdays.empty())
            return {};
        std::vector<int> indexes;
        // Sorting by symbol index makes the wording independent of the order in which the inputs
        // hold the weekdays.
        for (const RecurrenceWeekday day : inputs.weekdays)
            indexes.push_back(RepeatPaneLabels::symbolIndex(day));
        std::sort(indexes.begin(), indexes.end());
        QStringList names;
        for (const int i : indexes)
            names << RepeatPaneLabels::weekdayName(i, QLocale::ShortFormat, locale);
        return RepeatPaneLabels::withText(uiText("repeatSummary.onDays", "on %@"),
                                          names.join(QStringLiteral(", ")));
    }
    case F::monthly:
        return onPhrase(inputs, locale);
    case F::yearly:
        // The space is added unconditionally because onPhrase() has a wording for each Kind case,
        // unlike the pattern as a whole, which can be empty.
        return onPhrase(inputs, locale) + u' ' +
               RepeatPaneLabels::withText(uiText("repeatSummary.inMonth", "in %@"),
                                          RepeatPaneLabels::monthName(inputs.month, locale));
    }
    return {};
}

QString RepeatSummary::onPhrase(const RepeatPaneModel::SummaryInputs& inputs, const QLocale& locale) {
    using Case = RepeatPaneModel::Kind::Case;
    switch (inputs.kind.kind) {
    case Case::weekday:
        // Only -1 selects the last weekday; any other position reads as the first.
        return inputs.position == -1 ? uiText("repeatSummary.lastWeekday", "on the last weekday")
                                     : uiText("repeatSummary.firstWeekday", "on the first weekday");
    case Case::named: {
        QString text = uiText("repeatSummary.nthNamed", "on the %1$@ %2$@");
        // The placeholders are numbered so that a translation can put the weekday before the
        // ordinal; each is replaced by its own marker, not by its place in the text.
        return text.replace(QStringLiteral("%1$@"), ordinalWord(inputs.position))
            .replace(QStringLiteral("%2$@"),
                     RepeatPaneLabels::weekdayName(RepeatPaneLabels::symbolIndex(inputs.kind.weekday),
                                                   QLocale::LongFormat, locale));
    }
    case Case::day:
        if (inputs.position == -1)
            return uiText("repeatSummary.lastDay", "on the last day");
        return RepeatPaneLabels::withText(uiText("repeatSummary.nthDay", "on the %@ day"),
                                          RepeatPaneLabels::ordinal(inputs.position));
    }
    return {};
}

QString RepeatSummary::endsPhrase(const RepeatPaneModel::SummaryInputs& inputs, const Calendar& calendar,
                                  const QLocale& locale) {
    switch (inputs.ends) {
    case RepeatPaneModel::Ends::never:
        return {};
    case RepeatPaneModel::Ends::count:
        return uiCounted("repeatSummary.times", "%lld times", inputs.count);
    case RepeatPaneModel::Ends::date: {
        // An end by date with no day chosen yet adds nothing, so the summary reads like a repeat
        // without an end.
        if (!inputs.until)
            return {};
        return RepeatPaneLabels::withText(uiText("repeatSummary.endsOn", "ends %@"),
                                          DateTexts::day(*inputs.until, u"dMMM", calendar, locale));
    }
    }
    return {};
}

} // namespace vorlenk
