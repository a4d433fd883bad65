#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureParse.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/Weekday.h"

#include <QString>
#include <vector>

namespace vorlenk {

// Reads one quick-entry line: "#tag", one "@" container and one "@" box, up to two date phrases
// ("defer:" or "d:" marks a start date) and notes in parentheses. What it does not understand stays
// in the title. Pure and cheap enough to run on every keystroke; never fails.
namespace CaptureGrammar {

CaptureParse parse(const QString& line, const std::vector<CaptureTarget>& targets, const DayDate& today,
                   const Calendar& calendar, Weekday weekStart);

} // namespace CaptureGrammar

} // namespace vorlenk
