#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/ReviewRelativeDate.h"
#include "VorlenkCore/Lists/ReviewSchedule.h"
#include "VorlenkCore/Lists/ReviewSection.h"

#include <vector>

// The projects that need review, sorted into sections by where they stand.
namespace vorlenk::ReviewQueue {

// Logged and trashed projects are never reviewed.
bool isInQueue(const Project& project);
// One section per non-empty group in group order, upcoming only when asked. Never-reviewed projects by
// name in the user's locale ignoring case, the others by next review; ties keep their input order.
std::vector<ReviewSection> build(const std::vector<Project>& projects, const QDateTime& now,
                                 const Calendar& calendar, bool includeUpcoming);
std::vector<Project> flatten(const std::vector<ReviewSection>& sections);
// No section that needs review holds a project.
bool isAllUpToDate(const std::vector<ReviewSection>& sections);

} // namespace vorlenk::ReviewQueue
