#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/NextUpReason.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <utility>
#include <vector>

// The few tasks most worth doing now, each with the one reason it was picked.
namespace vorlenk::NextUpRecommender {

// How many the summary widgets show.
inline constexpr qint64 limit = 2;

// The task is the caller's, which outlives the call: a widget weighs thousands of candidates for two picks.
struct Candidate {
    const TaskItem* task = nullptr;
    bool isInToday = false;
};

struct Pick {
    TaskItem task;
    NextUpReason reason;
    bool operator==(const Pick&) const = default;
};

// Best reason first (the longest overdue, the soonest due), then the Today order (tasks not in it after),
// then the manual order; at most `limit` picks. Day distances are between calendar dates, so no time zone
// or daylight-saving change moves them.
std::vector<Pick> recommend(const std::vector<Candidate>& candidates,
                            const std::vector<ID<TaskItem>>& todayOrder, const DayDate& today,
                            qint64 dueSoonDays, qint64 limit);

} // namespace vorlenk::NextUpRecommender
