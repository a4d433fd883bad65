#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceByDay.h"

#include <QString>
#include <QStringView>
#include <map>
#include <vector>

namespace vorlenk {

// The lexical steps of reading rule text: the NAME=VALUE list and the value forms of each part.
// Every failure is a RecurrenceRuleError with the text the user of the rule sees.
class RuleTextReader {
public:
    // Names and values trimmed and upper-cased; unknown or repeated names are refused.
    static std::map<QString, QString> parts(QStringView text);
    // An optionally signed decimal; too many digits saturate, so range checks refuse them later.
    static qint64 integer(const QString& name, const QString& value);
    // Comma-separated [+|-]digit{1,2} weekday entries, in text order.
    static std::vector<RecurrenceByDay> byDayList(const QString& value);
    // YYYYMMDD, optionally with "THHMMSS" and "Z" (time ignored), or YYYY-MM-DD.
    static PlainDate until(const QString& value);
};

} // namespace vorlenk
