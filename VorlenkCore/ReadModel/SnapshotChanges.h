#pragma once

#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <QSet>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// What differs between two snapshots of the workspace, found by walking their task lists side by side:
// rows both hold are shared, so a walk over an unchanged stretch compares addresses alone. A page that
// follows the workspace works from it in the rows that changed instead of in every row it shows.
struct SnapshotChanges {
    // The live rows of the earlier snapshot that the later one does not hold, and the live rows of the
    // later one the earlier did not hold; they point into their snapshots.
    std::vector<const TaskItem*> liveLeft{};
    std::vector<const TaskItem*> liveArrived{};
    // The same over every task list: the rows that left any of them, and those that arrived in any.
    std::vector<const TaskItem*> left{};
    std::vector<const TaskItem*> arrived{};
    // The id of every task row that differs between the two, in any of their task lists.
    QSet<ID<TaskItem>> taskIds{};
    // Whether anything but the task lists differs: areas, projects, tags, reminders, collections, plans,
    // attachments, settings.
    bool otherTables = false;

    // None when more than `limit` task rows differ, which a page rather builds afresh.
    static std::optional<SnapshotChanges> between(const WorkspaceSnapshot& before,
                                                  const WorkspaceSnapshot& after, std::size_t limit);
    // The same, kept for the last two snapshots asked about from any thread: the pages, the lists, the
    // checks, the widget snapshot and the notification plan that follow one commit each ask about the
    // snapshot before it and the one after, and a walk of every row of a large workspace is the most of
    // what each does.
    static std::optional<SnapshotChanges> between(const std::shared_ptr<const WorkspaceSnapshot>& before,
                                                  const std::shared_ptr<const WorkspaceSnapshot>& after,
                                                  std::size_t limit);
};

} // namespace vorlenk
