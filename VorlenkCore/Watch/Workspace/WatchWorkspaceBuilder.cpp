#include "VorlenkCore/Watch/Workspace/WatchWorkspaceBuilder.h"

#include "VorlenkCore/Integration/SnapshotContext.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace vorlenk {

WatchWorkspace WatchWorkspaceBuilder::make(const std::shared_ptr<const WorkspaceSnapshot>& snapshot,
                                           const SnapshotContext& context, const Options& options) {
    return make(WorkspaceIndexes(snapshot), context, options);
}

WatchWorkspace WatchWorkspaceBuilder::make(const WorkspaceIndexes& indexes, const SnapshotContext& context,
                                           const Options& options) {
    const WorkspaceSnapshot& snapshot = *indexes.snapshot;
    WatchWorkspace workspace;
    WatchWorkspaceHeader& header = workspace.header;
    header.loggedSince = context.today.addingDays(1 - options.loggedDays);

    QHash<ID<TaskItem>, qint64> attachmentCounts;
    for (const Attachment& attachment : snapshot.attachments) {
        if (attachment.taskId)
            ++attachmentCounts[*attachment.taskId];
    }
    QHash<ID<TaskItem>, std::vector<const Reminder*>> reminders;
    for (const Reminder& reminder : snapshot.reminders) {
        reminders[reminder.taskId].push_back(&reminder);
    }

    std::vector<const TaskItem*> open;
    open.reserve(snapshot.tasks.size());
    for (const TaskItem& task : snapshot.tasks)
        open.push_back(&task);
    std::stable_sort(open.begin(), open.end(), [](const TaskItem* a, const TaskItem* b) {
        return WorkspaceSnapshot::rankPrecedes(*a, *b);
    });
    const std::vector<const Reminder*> none;
    workspace.tasks.reserve(open.size());
    QSet<ID<TaskItem>> templateIds;
    for (const TaskItem* task : open) {
        const auto found = reminders.constFind(task->id);
        workspace.tasks.push_back(
            WatchTask::make(*task, NotesExcerpt::make(task->notes, options.excerptLimit),
                            attachmentCounts.value(task->id), found != reminders.constEnd() ? *found : none));
        if (task->templateId)
            templateIds.insert(*task->templateId);
    }

    std::vector<WatchSeries> series;
    for (const TaskItem& templ : snapshot.templates) {
        if (templateIds.contains(templ.id) && templ.recurrence) {
            series.push_back({templ.id, *templ.recurrence});
        }
    }

    std::vector<const TaskItem*> logged;
    for (const TaskItem& task : snapshot.loggedTasks) {
        if (task.isTrashed || !task.completedAt)
            continue;
        if (DayDate::fromInstant(*task.completedAt, context.calendar) >= header.loggedSince) {
            logged.push_back(&task);
        }
    }
    std::stable_sort(logged.begin(), logged.end(), [](const TaskItem* a, const TaskItem* b) {
        if (*a->completedAt != *b->completedAt)
            return *a->completedAt > *b->completedAt;
        return WorkspaceSnapshot::rankPrecedes(*a, *b);
    });
    workspace.logged.reserve(logged.size());
    for (const TaskItem* task : logged) {
        workspace.logged.push_back(WatchTask::make(*task, std::nullopt, 0, none));
    }

    const auto tallies = SidebarCounts::projects(snapshot.tasks, snapshot.loggedTasks, context.today);
    for (const Project& project : snapshot.projects) {
        if (project.isTrashed)
            continue;
        Project copy = project;
        copy.description.reset();
        copy.notes.reset();
        header.projects.push_back({std::move(copy), tallies.value(project.id)});
    }
    for (const Area& area : snapshot.areas) {
        if (area.areaType == AreaType::trash)
            continue;
        Area copy = area;
        copy.notes.reset();
        header.areas.push_back(std::move(copy));
    }
    header.tags = snapshot.tags;
    header.plans = snapshot.plans;
    header.counts = WatchPickerCounts::make(indexes, context);

    header.schemaVersion = WatchWorkspaceHeader::currentSchemaVersion;
    header.environment = context.environment;
    header.generatedAt = context.now;
    header.today = context.today;
    header.dueSoonDays = context.dueSoonDays;
    header.notesOmitted = false;
    header.taskCount = qint64(workspace.tasks.size());
    header.loggedCount = qint64(workspace.logged.size());
    if (!series.empty())
        header.series = std::move(series);
    return workspace;
}

std::pair<QByteArray, WatchWorkspace>
WatchWorkspaceBuilder::encoded(WatchWorkspace workspace, const Calendar& calendar, const Options& options) {
    QByteArray bytes = WatchWorkspaceCodec::encode(workspace);
    const auto over = [&] { return qint64(bytes.size()) > options.byteBudget; };
    if (over()) {
        const bool anyExcerpt =
            std::any_of(workspace.tasks.begin(), workspace.tasks.end(),
                        [](const WatchTask& task) { return task.notesExcerpt.has_value(); });
        if (anyExcerpt) {
            for (WatchTask& task : workspace.tasks)
                task.notesExcerpt.reset();
            workspace.header.notesOmitted = true;
            bytes = WatchWorkspaceCodec::encode(workspace);
        }
    }
    WatchWorkspaceHeader& header = workspace.header;
    while (over() && header.loggedSince <= header.today) {
        const DayDate cutOff = header.loggedSince;
        header.loggedSince = cutOff.addingDays(1);
        std::erase_if(workspace.logged, [&](const WatchTask& task) {
            return !task.completedAt || DayDate::fromInstant(*task.completedAt, calendar) <= cutOff;
        });
        header.loggedCount = qint64(workspace.logged.size());
        bytes = WatchWorkspaceCodec::encode(workspace);
    }
    return {std::move(bytes), std::move(workspace)};
}

} // namespace vorlenk
