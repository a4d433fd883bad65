#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <vector>

namespace vorlenk {

// Which attachment files are worth downloading before anyone opens them: those of current work. Pure;
// the order of the attachments given is kept throughout.
namespace AttachmentPrefetch {

// Work changed within this many days counts as current.
inline constexpr qint64 recentWindowDays = 7;

// Uploaded attachments of open tasks that are in Today, flagged or changed within the recent window,
// and of open projects that are flagged or changed within it. An attachment whose task is not among
// the tasks given is no target, even when it names a project too. Expiry is not looked at here.
std::vector<Attachment> targets(const std::vector<Attachment>& attachments,
                                const std::vector<TaskItem>& tasks, const std::vector<Project>& projects,
                                const DayDate& today, const QDateTime& now, qint64 dueSoonDays);

// The targets that fit in what is left of the budget, first fit in order: one too large is skipped and
// later ones are still tried. Nothing when the budget is used up. A target whose size is unknown
// (negative) never fits, so it cannot enlarge what is left.
std::vector<Attachment> within(qint64 budgetBytes, qint64 usedBytes, const std::vector<Attachment>& targets);

} // namespace AttachmentPrefetch

} // namespace vorlenk
