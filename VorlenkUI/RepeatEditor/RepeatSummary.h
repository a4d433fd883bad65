#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkUI/RepeatEditor/RepeatPaneModel.h"

#include <QLocale>
#include <QString>

namespace vorlenk {

// The one-line sentence of a repeat form, such as "Every 2 weeks on Mon, Wed · 10 times": the rhythm,
// the pattern a weekly, monthly or yearly schedule follows, and the end after a middle dot. A rule held
// as custom text reads "Custom repeat" alone. Weekdays are listed Sunday first whatever the week's start.
struct RepeatSummary {
    static QString summary(const RepeatPaneModel::SummaryInputs& inputs, const Calendar& calendar,
                           const QLocale& locale = QLocale());

    static QString frequencyWord(RepeatPaneModel::Frequency frequency);
    static QString ordinalWord(qint64 position);
    static QString afterCompletionPhrase(const RepeatPaneModel::SummaryInputs& inputs);
    static QString frequencyPhrase(const RepeatPaneModel::SummaryInputs& inputs, const QLocale& locale);
    static QString patternPhrase(const RepeatPaneModel::SummaryInputs& inputs, const QLocale& locale);
    static QString onPhrase(const RepeatPaneModel::SummaryInputs& inputs, const QLocale& locale);
    static QString endsPhrase(const RepeatPaneModel::SummaryInputs& inputs, const Calendar& calendar,
                              const QLocale& locale);
};

} // namespace vorlenk
