#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Capture/Requests/CaptureRequest.h"
#include "VorlenkCore/Integration/Widgets/WidgetTask.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceHeader.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace vorlenk {

// The captures made on the watch that its data does not hold yet, shown as the tasks their import will
// create (under the capture's own identifier, so the real task replaces its stand-in once it arrives).
// A capture goes once the watch holds data generated after it, or after a day.
struct PendingCaptures {
    static constexpr qint64 lifetimeSeconds = 86400;

    // In the order recorded, the latest last; one per identifier.
    std::vector<CaptureRequest> requests{};

    // A capture recorded again replaces its earlier copy and moves to the end.
    void record(const CaptureRequest& request);
    bool retire(const std::optional<QDateTime>& dataGeneratedAt, const QDateTime& now);

    // The task of each capture whose title is not empty, with its tags matched by name in any case.
    std::vector<TaskItem> tasks(const std::vector<CaptureTarget>& targets, const std::vector<Tag>& tags,
                                const DayDate& today, const Calendar& calendar) const;
    // Rows for the tasks that belong to the list and are not shown yet.
    static std::vector<WidgetTask> homeRows(const std::vector<TaskItem>& tasks, GtdList list,
                                            const std::vector<WidgetTask>& shown, const DayDate& today,
                                            qint64 dueSoonDays);
    // The destinations the watch offers: its open projects, then every area; never the inbox.
    static std::vector<CaptureTarget> targets(const WatchWorkspaceHeader& header);

    // A JSON array of the captures, "createdAt" as seconds since 2001.
    QByteArray encoded() const;
    // Throws JsonError; recorded one after another, so a repeated identifier keeps its last copy.
    static PendingCaptures decode(QByteArrayView json);

    bool operator==(const PendingCaptures&) const = default;
};

} // namespace vorlenk
