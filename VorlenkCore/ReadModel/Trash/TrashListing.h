#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/ReadModel/Trash/TrashBand.h"
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

struct WorkspaceSnapshot;

// The Trash's rows as a page listed them, each by its id with the record it stands for and the subtasks
// folded into it, and what they were read from. A command on the selected rows acts on them instead of
// reading and sorting a long Trash again, for as long as a fresh read would list the same rows in the
// same order.
struct TrashListing {
    struct Child {
        QString rowId;
        ID<TaskItem> id;
    };
    struct Row {
        QString id;
        std::variant<ID<TaskItem>, ID<Project>> record;
        std::vector<Child> children;
    };
    // What a selection of rows acts on, and the row selected once they have left the page.
    struct Chosen {
        EntitySelection selection;
        std::optional<QString> next;
    };

    std::vector<Row> rows;
    // What the rows were read from: the trashed tasks as one shared list, the projects, the retention and
    // the band, no later than `readAt`; the oldest trash time among them is the first to run out.
    TaskRows trashedTasks;
    std::vector<Project> projects;
    qint64 retention = 0;
    TrashBand band = TrashBand::all;
    QDateTime readAt;
    std::optional<QDateTime> oldestTrashedAt;

    // `rowIds` holds each row's id() in the order of `rows`, or nothing to have them made here.
    static std::vector<Row> rowsOf(const std::vector<TrashRow>& rows, std::vector<QString> rowIds = {});
    // The listing of `rows`, read from `snapshot` with `retention` and `band` no later than `readAt`.
    static TrashListing of(const std::vector<TrashRow>& rows, std::vector<QString> rowIds,
                           const WorkspaceSnapshot& snapshot, qint64 retention, TrashBand band,
                           const QDateTime& readAt);

    // Whether a read of `snapshot` with `retention` and `band` at `now` lists these same rows. Only the
    // All band is held: the others move with the time itself.
    bool holds(const WorkspaceSnapshot& snapshot, qint64 retention, TrashBand band,
               const QDateTime& now) const;

    // The selected rows and subtasks in page order (subtasks only when selected themselves), and the row
    // after the last selected one, else the one before the first; a page's row ids are unique.
    Chosen choose(const QSet<QString>& selected) const;
};

} // namespace vorlenk
