#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QtGlobal>
#include <functional>
#include <optional>

namespace vorlenk {

struct TaskItem;

// One status group: how it classifies a task and what moving a task into it needs.
struct StatusGroupDescriptor {
    StatusGroupID id = StatusGroupID::active;
    // Groups are tried in ascending precedence; the lower wins.
    qint64 precedence = 0;
    // The GTD list the group stands for, which titles its header.
    std::optional<GtdList> list{};
    // A task can be moved in only together with a start date.
    bool needsDate = false;
    // Pure; callable from any thread.
    std::function<bool(const TaskItem&, const DayDate&)> matches{};
};

} // namespace vorlenk
