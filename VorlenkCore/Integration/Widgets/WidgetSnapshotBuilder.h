#pragma once

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/Integration/Widgets/WidgetRows.h"
#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"

#include <memory>

namespace vorlenk {

// Turns one read-model snapshot into the document the widgets show: Today (tasks in Today only because
// they are due soon come last), Inbox and the next seven days of Upcoming, each capped, with uncapped
// counts; the overdue count, today's completions, the forecast strip and two next-up picks. Pure: the
// moment and the day come from the context, never from a clock; events are the caller's to add.
struct WidgetSnapshotBuilder {
    // Upcoming covers the start days today + 1 … today + 7.
    static constexpr qint64 upcomingWindowDays = 7;

    static WidgetSnapshot make(const std::shared_ptr<const WorkspaceSnapshot>& snapshot,
                               const SnapshotContext& context);
    // With the indexes already built over the same snapshot, the members of the lists kept beside them
    // (the store's), which spare testing every task against the lists when they are of the context's day
    // and due-soon window, and the widget rows of the same snapshot, which spare a walk of every task when
    // they are of the context's day. The result is the same with them or without.
    static WidgetSnapshot make(const WorkspaceIndexes& indexes, const SnapshotContext& context,
                               const ListMembers* members = nullptr, const WidgetRows* rows = nullptr);
};

} // namespace vorlenk
