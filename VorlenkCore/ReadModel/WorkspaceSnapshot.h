#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Schema/WorkspaceMode.h"
#include "VorlenkCore/ReadModel/TaskIdsByRowid.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/Reminder.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"
#include "VorlenkCore/Records/TaskCollection.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <array>
#include <future>
#include <optional>
#include <span>
#include <vector>

namespace vorlenk {

struct WorkspaceIndexes;

// Every visible row of the workspace (sync state not "deleted") as one immutable value read in one
// transaction, sorted and split the way the views need it. Each visible task is in exactly one of the
// five task lists: trashed, else under a trashed project, else template, else logged, else live. Task
// rows are shared with the snapshots before and after that hold them unchanged.
struct WorkspaceSnapshot {
    using Indexes = WorkspaceIndexes;

    std::vector<Area> areas{};
    // Trashed, completed and logged ones included.
    std::vector<Project> projects{};
    // Live tasks, completed ones not yet logged included.
    TaskRows tasks{};
    TaskRows loggedTasks{};
    TaskRows trashedTasks{};
    // Not trashed themselves, but their own project is.
    TaskRows tasksUnderTrashedProjects{};
    std::optional<qint64> trashRetentionDays{};
    std::optional<qint64> captureGrammar{};
    WorkspaceMode workspaceMode = WorkspaceMode::local;
    std::vector<Tag> tags{};
    std::vector<Reminder> reminders{};
    std::vector<TaskCollection> collections{};
    std::vector<Plan> plans{};
    std::vector<TagMirror> tagMirrors{};
    // Series templates, logged ones included.
    TaskRows templates{};
    std::vector<Attachment> attachments{};

    // Reads every table inside the caller's read; the first database error is passed on.
    static WorkspaceSnapshot fetch(Connection& db);
    // The same read split across connections that all see one commit (DatabasePool::readTogether): the
    // task table is read in as many rowid ranges at once, a thread each. The result equals a read on one.
    // With `taskIdsByRowid`, that is also given the id of every row of the task table, visible or not,
    // the ids sharing their text with the tasks read: a map made on a thread of its own once the read is
    // done, which the read does not wait for.
    static WorkspaceSnapshot fetch(std::span<Connection* const> parts,
                                   std::future<TaskIdsByRowid>* taskIdsByRowid = nullptr);
    // Reads again, inside the caller's read, the fields that come whole from one table other than "task";
    // false, changing nothing, for any other table.
    bool fetchTable(Connection& db, const QString& table);
    static const WorkspaceSnapshot& empty();

    // The manual order of tasks: ranked before unranked, rank bytes, earlier creation, id bytes.
    static bool rankPrecedes(const TaskItem& a, const TaskItem& b);

    // One of the five task lists.
    using TaskList = TaskRows WorkspaceSnapshot::*;
    static constexpr std::array<TaskList, 5> taskLists{
        &WorkspaceSnapshot::tasks, &WorkspaceSnapshot::loggedTasks, &WorkspaceSnapshot::trashedTasks,
        &WorkspaceSnapshot::tasksUnderTrashedProjects, &WorkspaceSnapshot::templates};
    // The ids of the trashed ones among the projects.
    static QSet<ID<Project>> trashedProjectIds(const std::vector<Project>& projects);
    // The list a visible task row lands in, given the ids of the trashed projects.
    static TaskList taskListFor(const TaskItem& task, const QSet<ID<Project>>& trashedProjectIds);

    // Deletes, inside the caller's write, the trashed tasks and projects whose retention ran out and that
    // the server has seen ("synced"), with what hangs on them; returns the task and project rows removed.
    static qint64 purgeExpiredTrash(const QDateTime& now, Connection& db);

    std::vector<Project> trashedProjects() const;
    std::vector<Reminder> remindersFor(const ID<TaskItem>& taskId) const;
    // For a task, its attachments; for a project, those that name no task.
    std::vector<Attachment> attachmentsFor(const AttachmentOwner& owner) const;

    bool operator==(const WorkspaceSnapshot&) const = default;
};

} // namespace vorlenk
