#include "VorlenkCore/Watch/Workspace/WatchWorkspaceBuilder.h"

#include "VorlenkCore/Integration/Widgets/SnapshotContext.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceCodec.h"

#include <QHash>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <limits>
#include <span>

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
    // The read model keeps its tasks in this order already; sorting them again costs more than the rest
    // of the build.
    const auto precedes = [](const TaskItem* a, const TaskItem* b) {
        return WorkspaceSnapshot::rankPrecedes(*a, *b);
    };
    if (!std::is_sorted(open.begin(), open.end(), precedes))
        std::stable_sort(open.begin(), open.end(), precedes);
    const std::vector<const Reminder*> none;
    workspace.tasks.reserve(open.size());
    QSet<ID<TaskItem>> templateIds;
    for (const TaskItem* task : open) {
        const auto found = reminders.constFind(task->id);
        workspace.tasks.push_back(
            WatchTask::make(*task, NotesExcerpt::make(task->notes, options.excerptLimit),
                            attachmentCounts.value(task->id), found != reminders.constEnd() ? *found : none));
        if (task->rare->templateId)
            templateIds.insert(*task->rare->templateId);
    }

    std::vector<WatchSeries> series;
    for (const TaskItem& templ : snapshot.templates) {
        if (templateIds.contains(templ.id) && templ.rare->recurrence) {
            series.push_back({templ.id, *templ.rare->recurrence});
        }
    }

    // A completion on or after the first instant of loggedSince falls on that day or later.
    const QDateTime since = header.loggedSince.date(context.calendar);
    std::vector<const TaskItem*> logged;
    for (const TaskItem& task : snapshot.loggedTasks) {
        if (!task.isTrashed && task.completedAt && *task.completedAt >= since)
            logged.push_back(&task);
    }
    // Newest completion first, then in manual order; the instants are read once rather than at every
    // comparison. The read model keeps its logged tasks in manual order too, and a stable sort then
    // keeps ties in it without comparing them again.
    std::vector<std::pair<qint64, const TaskItem*>> byCompletion;
    byCompletion.reserve(logged.size());
    for (const TaskItem* task : logged)
        byCompletion.emplace_back(task->completedAt->toMSecsSinceEpoch(), task);
    const bool inManualOrder = std::is_sorted(logged.begin(), logged.end(), precedes);
    std::stable_sort(byCompletion.begin(), byCompletion.end(), [inManualOrder](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first > b.first;
        return !inManualOrder && WorkspaceSnapshot::rankPrecedes(*a.second, *b.second);
    });
    for (size_t i = 0; i < logged.size(); ++i)
        logged[i] = byCompletion[i].second;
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

namespace {

// The frames of one list of tasks, each compressed on its own and only when first asked for. Every
// frame is a function of its own tasks alone, so after the list loses tasks, the frames made entirely of
// its untouched leading tasks are used again: dropping the oldest logged days re-encodes only the one
// frame the cut falls into.
class TaskFrames {
public:
    TaskFrames(WatchTaskFrame::Section section, const std::vector<WatchTask>& tasks)
        : section_(section), tasks_(&tasks) {}

    // The list changed from its task at `first` on; the frames before that one stay.
    void changedFrom(size_t first) {
        for (size_t i = first / frameSize; i < current_.size(); ++i)
            current_[i].clear();
    }

    size_t count() const { return (tasks_->size() + frameSize - 1) / frameSize; }

    // Compresses the frames from `first` on, up to `ahead` of them, side by side: each is a function of
    // its own tasks, so the bytes are the same whichever thread makes them.
    void prepare(size_t first, size_t ahead) {
        if (current_.size() < count())
            current_.resize(count());
        std::vector<size_t> missing;
        for (size_t i = first; i < std::min(count(), first + ahead); ++i) {
            if (current_[i].isEmpty())
                missing.push_back(i);
        }
        // Handing work to the pool costs more than a frame already made; one frame is made here.
        if (missing.size() == 1)
            current_[missing[0]] = make(missing[0]);
        else if (!missing.empty())
            QtConcurrent::blockingMap(missing, [this](size_t i) { current_[i] = make(i); });
    }

    const QByteArray& frame(size_t i) {
        prepare(i, 1);
        return current_[i];
    }

private:
    static constexpr size_t frameSize = size_t(WatchWorkspaceCodec::frameSize);

    QByteArray make(size_t i) const {
        const size_t start = i * frameSize;
        const size_t stop = std::min(tasks_->size(), start + frameSize);
        return WatchWorkspaceCodec::taskFrame(section_, std::span(*tasks_).subspan(start, stop - start));
    }

    WatchTaskFrame::Section section_;
    const std::vector<WatchTask>* tasks_;
    std::vector<QByteArray> current_;
};

} // namespace

std::pair<QByteArray, WatchWorkspace>
WatchWorkspaceBuilder::encoded(WatchWorkspace workspace, const Calendar& calendar, const Options& options) {
    // The file is the signature and its frames; whether it fits is summed frame by frame and stops at the
    // first byte over the budget, so a workspace far too large is never compressed whole.
    // Frames are compressed a batch at a time, one per thread; a batch may reach a few frames past the
    // budget, which costs time on threads that would otherwise wait.
    const size_t batch = size_t(std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
    const auto fits = [&](const QByteArray& header, TaskFrames& open, TaskFrames& logged) {
        qint64 size = qint64(WatchWorkspaceCodec::magic.size()) + header.size();
        for (TaskFrames* frames : {&open, &logged}) {
            for (size_t i = 0; i < frames->count() && size <= options.byteBudget; ++i) {
                if (i % batch == 0)
                    frames->prepare(i, batch);
                size += frames->frame(i).size();
            }
        }
        return size <= options.byteBudget;
    };
    WatchWorkspaceHeader& header = workspace.header;
    TaskFrames open(WatchTaskFrame::Section::open, workspace.tasks);
    TaskFrames logged(WatchTaskFrame::Section::logged, workspace.logged);
    QByteArray headerFrame = WatchWorkspaceCodec::headerFrame(header);
    bool fitted = fits(headerFrame, open, logged);
    if (!fitted) {
        const bool anyExcerpt =
            std::any_of(workspace.tasks.begin(), workspace.tasks.end(),
                        [](const WatchTask& task) { return task.notesExcerpt.has_value(); });
        if (anyExcerpt) {
            for (WatchTask& task : workspace.tasks)
                task.notesExcerpt.reset();
            header.notesOmitted = true;
            open.changedFrom(0);
            headerFrame = WatchWorkspaceCodec::headerFrame(header);
            fitted = fits(headerFrame, open, logged);
        }
    }
    // The completion instants of the logged tasks, read once for every cut below; none sorts first.
    std::vector<qint64> completed;
    if (!fitted) {
        completed.reserve(workspace.logged.size());
        for (const WatchTask& task : workspace.logged)
            completed.push_back(task.completedAt ? task.completedAt->toMSecsSinceEpoch()
                                                 : std::numeric_limits<qint64>::min());
    }
    while (!fitted && header.loggedSince <= header.today) {
        const DayDate cutOff = header.loggedSince;
        header.loggedSince = cutOff.addingDays(1);
        // Completed on or before the cut-off day is completed before the next day begins: one instant
        // to compare with instead of a day in the calendar's zone for every task.
        const qint64 kept = header.loggedSince.date(calendar).toMSecsSinceEpoch();
        const size_t first =
            size_t(std::find_if(completed.begin(), completed.end(), [kept](qint64 at) { return at < kept; }) -
                   completed.begin());
        logged.changedFrom(first);
        size_t keptCount = first;
        for (size_t i = first; i < completed.size(); ++i) {
            if (completed[i] >= kept) {
                completed[keptCount] = completed[i];
                workspace.logged[keptCount++] = std::move(workspace.logged[i]);
            }
        }
        completed.resize(keptCount);
        workspace.logged.erase(workspace.logged.begin() + qsizetype(keptCount), workspace.logged.end());
        header.loggedCount = qint64(workspace.logged.size());
        headerFrame = WatchWorkspaceCodec::headerFrame(header);
        fitted = fits(headerFrame, open, logged);
    }
    QByteArray bytes = WatchWorkspaceCodec::magic;
    bytes.append(headerFrame);
    for (TaskFrames* frames : {&open, &logged}) {
        for (size_t i = 0; i < frames->count(); ++i)
            bytes.append(frames->frame(i));
    }
    return {std::move(bytes), std::move(workspace)};
}

} // namespace vorlenk
