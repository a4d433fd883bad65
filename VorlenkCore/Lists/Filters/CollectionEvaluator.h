#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/Filters/FilterRuleSet.h"
#include "VorlenkCore/Records/CollectionMatchLogic.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <QSet>
#include <vector>

// Which tasks a collection's rules select. Pure: the moment, the calendar and the tasks that own
// attachments come from the caller, so one pass judges every task against the same moment.
namespace vorlenk::CollectionEvaluator {

// No rules select nothing, under either logic.
bool matches(const TaskItem& task, const std::vector<FilterRule>& rules, CollectionMatchLogic logic,
             const QDateTime& now, const Calendar& calendar, const QSet<ID<TaskItem>>& attachedTaskIds);
// The matching tasks in their order; none for a refused document.
std::vector<TaskItem> matching(const std::vector<TaskItem>& tasks, const FilterRuleSet& ruleSet,
                               CollectionMatchLogic logic, const QDateTime& now, const Calendar& calendar,
                               const QSet<ID<TaskItem>>& attachedTaskIds);
// A day "YYYY-MM-DD" as the start of that day in the calendar, else a server time stamp; spaces and tabs
// around it are ignored.
std::optional<QDateTime> dateFromText(QStringView text, const Calendar& calendar);

} // namespace vorlenk::CollectionEvaluator
