#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkUI/ListModel/ListModel.h"

#include <QLocale>
#include <QString>

namespace vorlenk {

// The text of a section's header row: the project's or area's name, the day or span of a date group,
// the status group's list, "Due Soon", "Overdue" or "Logged Tasks". Bare sections have none (empty).
struct TaskListSectionTitle {
    static QString of(const ListModel::SectionKind& kind, const DayDate& today, const Calendar& calendar,
                      const QLocale& locale = QLocale());
};

} // namespace vorlenk
