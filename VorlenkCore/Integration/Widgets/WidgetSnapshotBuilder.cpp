#include "VorlenkCore/Integration/Widgets/WidgetSnapshotBuilder.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/Lists/NextUpRecommender.h"

#include <algorithm>
#include <optional>

namespace vorlenk {

namespace {

// An open task with its parent row, looked up once for every list it is tested against.
struct OpenTask {
    const TaskItem* task;
    const TaskItem* parent;
};

// The working state of one build.
struct Pass {
    const WorkspaceSnapshot& snapshot;
    const WorkspaceIndexes& indexes;
    DayDate today;
    Calendar calendar;
    qint64 dueSoonDays;
    // The first and last day of the Upcoming window, worked out once rather than for every task.
    DayDate upcomingFrom = today.addingDays(1);
    DayDate upcomingTo = today.addingDays(WidgetSnapshotBuilder::upcomingWindowDays);
    // Today's tasks that are there only for being due, in rank order.
    std::vector<const TaskItem*> dueOnly{};

    static bool byRank(const TaskItem* a, const TaskItem* b) {
        return WorkspaceSnapshot::rankPrecedes(*a, *b);
    }
    // Whether a row sorted by rank holds the task (its row, or a copy of it).
    static bool holds(const std::vector<const TaskItem*>& sorted, const TaskItem& task) {
        return std::binary_search(sorted.begin(), sorted.end(), &task, byRank);
    }

    bool contains(const TaskItem& task, GtdList list) const {
        const TaskItem* parent = task.parentId ? indexes.parent(task) : nullptr;
        return ListMembership::contains(task, list, parent, today, dueSoonDays);
    }
    bool contains(const OpenTask& open, GtdList list) const {
        return ListMembership::contains(*open.task, list, open.parent, today, dueSoonDays);
    }

    // Whether an open task starts within the Upcoming window.
    bool startsInUpcomingWindow(const TaskItem& task) const {
        return task.startDate && upcomingFrom <= *task.startDate && *task.startDate <= upcomingTo;
    }

    // The listed tasks (open, in Upcoming, starting within its window) by start day, then rank.
    static std::vector<TaskItem> upcomingTasks(const std::vector<const TaskItem*>& listed) {
        std::vector<TaskItem> kept;
        kept.reserve(listed.size());
        for (const TaskItem* task : listed)
            kept.push_back(*task);
        std::sort(kept.begin(), kept.end(), [](const TaskItem& a, const TaskItem& b) {
            if (*a.startDate != *b.startDate)
                return *a.startDate < *b.startDate;
            return WorkspaceSnapshot::rankPrecedes(a, b);
        });
        return kept;
    }

    // The open tasks due on each day are counted beside their rows; the projects starting on a day of the
    // strip are counted here, as the forecast counts them.
    std::vector<WidgetDayCount> forecast(const WidgetRows& rows) const {
        ForecastModel::Input input;
        input.placement = ForecastPlacement::due;
        input.projects = snapshot.projects;
        input.filters = ListFilters::none();
        input.today = today;
        input.calendar = calendar;
        const QHash<DayDate, qint64> projects =
            ForecastModel::occupancy(input, {today, today.addingDays(WidgetSnapshot::forecastDays - 1)});
        std::vector<WidgetDayCount> days;
        for (qint64 n = 0; n < WidgetSnapshot::forecastDays; ++n) {
            const DayDate day = today.addingDays(n);
            const auto due = rows.dueCounts.find(day);
            days.push_back({day, projects.value(day, 0) + (due == rows.dueCounts.end() ? 0 : due->second)});
        }
        return days;
    }

    // The open tasks due before today.
    qint64 overdueCount(const WidgetRows& rows) const {
        qint64 count = 0;
        for (auto day = rows.dueCounts.begin(); day != rows.dueCounts.end() && day->first < today; ++day)
            count += day->second;
        return count;
    }

    // Of a task completed today: whether it was in Today.
    bool wasInToday(const TaskItem& task) const {
        TaskItem reopened = task;
        reopened.isCompleted = false;
        return contains(reopened, GtdList::today);
    }

    std::optional<QString> context(const TaskItem& task) const {
        if (task.projectId) {
            for (const Project& project : snapshot.projects) {
                if (project.id == *task.projectId)
                    return project.name;
            }
        }
        if (task.areaId) {
            for (const Area& area : snapshot.areas) {
                if (area.id == *task.areaId)
                    return area.name;
            }
        }
        return std::nullopt;
    }

    WidgetTask widgetTask(const TaskItem& task) const {
        const std::vector<const TaskItem*> childRows = indexes.childrenByParent.value(task.id);
        std::vector<TaskItem> children;
        children.reserve(childRows.size());
        for (const TaskItem* child : childRows)
            children.push_back(*child);
        WidgetTask widget;
        widget.id = task.id.rawValue;
        widget.title = task.title;
        widget.context = context(task);
        widget.dueDate = task.dueDate;
        widget.startDate = task.startDate;
        widget.isFlagged = task.isFlagged;
        widget.isDueOnly = holds(dueOnly, task);
        widget.ring =
            RingAppearance::of(task, SubtaskRules::aggregateCompletion(task, children), today, dueSoonDays);
        widget.commandFacts = WatchCommandFacts::of(task, childRows);
        return widget;
    }

    std::vector<WidgetTask> widgetTasks(const std::vector<TaskItem>& tasks, qsizetype limit) const {
        std::vector<WidgetTask> result;
        for (qsizetype i = 0; i < qsizetype(tasks.size()) && i < limit; ++i)
            result.push_back(widgetTask(tasks[size_t(i)]));
        return result;
    }
    std::vector<WidgetTask> widgetTasks(const std::vector<const TaskItem*>& tasks, qsizetype limit) const {
        std::vector<WidgetTask> result;
        for (qsizetype i = 0; i < qsizetype(tasks.size()) && i < limit; ++i)
            result.push_back(widgetTask(*tasks[size_t(i)]));
        return result;
    }

    std::vector<NextUpRecommender::Pick> nextUp(const std::vector<const TaskItem*>& todaySorted,
                                                const std::vector<const TaskItem*>& inbox,
                                                const std::vector<const TaskItem*>& anytimeFlagged,
                                                const std::vector<ID<TaskItem>>& todayOrder) const {
        std::vector<NextUpRecommender::Candidate> candidates;
        candidates.reserve(todaySorted.size());
        for (const TaskItem* task : todaySorted)
            candidates.push_back({task, true});
        const auto consider = [&](const TaskItem& task) {
            if (task.isFlagged && !holds(todaySorted, task) && (!task.startDate || *task.startDate <= today))
                candidates.push_back({&task, false});
        };
        for (const TaskItem* task : inbox)
            consider(*task);
        for (const TaskItem* task : anytimeFlagged)
            consider(*task);
        return NextUpRecommender::recommend(candidates, todayOrder, today, dueSoonDays,
                                            NextUpRecommender::limit);
    }
};

// The open tasks each list of the widgets draws from, in snapshot order.
struct Listed {
    std::vector<const TaskItem*> today;
    std::vector<const TaskItem*> inbox;
    // Those starting within the Upcoming window.
    std::vector<const TaskItem*> upcoming;
    // Only the flagged ones: next up considers no others from Anytime.
    std::vector<const TaskItem*> anytimeFlagged;

    // Every open row of the snapshot tested against the lists.
    static Listed scanned(const Pass& pass) {
        Listed listed;
        for (const TaskItem& task : pass.snapshot.tasks) {
            if (task.isCompleted)
                continue;
            const OpenTask open{&task, task.parentId ? pass.indexes.parent(task) : nullptr};
            if (pass.contains(open, GtdList::today))
                listed.today.push_back(&task);
            if (pass.contains(open, GtdList::inbox))
                listed.inbox.push_back(&task);
            if (pass.startsInUpcomingWindow(task) && pass.contains(open, GtdList::upcoming))
                listed.upcoming.push_back(&task);
            if (task.isFlagged && pass.contains(open, GtdList::anytime))
                listed.anytimeFlagged.push_back(&task);
        }
        return listed;
    }

    // The same read off the members of the lists, which already hold each list's live rows, and of
    // Anytime's flagged ones only those next up can pick: every one due soon, and of the others, which all
    // tie on their flag and come after every task of Today, the first it would take by rank (the order the
    // rows keep), as many as it picks.
    static Listed fromMembers(const Pass& pass, const ListMembers& members, const WidgetRows& rows) {
        Listed listed;
        const auto open = [&](GtdList list, std::vector<const TaskItem*>& into, const auto& wanted) {
            for (const TaskItem* task : members.of(list)) {
                if (!task->isCompleted && wanted(*task))
                    into.push_back(task);
            }
        };
        const auto any = [](const TaskItem&) { return true; };
        open(GtdList::today, listed.today, any);
        open(GtdList::inbox, listed.inbox, any);
        open(GtdList::upcoming, listed.upcoming,
             [&](const TaskItem& task) { return pass.startsInUpcomingWindow(task); });
        for (const TaskItem& task : rows.flaggedSoon) {
            if (pass.contains(task, GtdList::anytime))
                listed.anytimeFlagged.push_back(&task);
        }
        qint64 taken = 0;
        for (auto task = rows.flagged.begin(); task != rows.flagged.end() && taken < NextUpRecommender::limit;
             ++task) {
            if (WidgetRows::isFlaggedSoon(*task, pass.today, pass.dueSoonDays) ||
                (task->startDate && pass.today < *task->startDate))
                continue;
            const OpenTask open{&*task, task->parentId ? pass.indexes.parent(*task) : nullptr};
            if (pass.contains(open, GtdList::anytime) && !pass.contains(open, GtdList::today)) {
                listed.anytimeFlagged.push_back(&*task);
                ++taken;
            }
        }
        return listed;
    }
};

} // namespace

WidgetSnapshot WidgetSnapshotBuilder::make(const std::shared_ptr<const WorkspaceSnapshot>& snapshot,
                                           const SnapshotContext& context) {
    return make(WorkspaceIndexes(snapshot), context);
}

WidgetSnapshot WidgetSnapshotBuilder::make(const WorkspaceIndexes& indexes, const SnapshotContext& context,
                                           const ListMembers* members, const WidgetRows* rows) {
    const WorkspaceSnapshot& snapshot = *indexes.snapshot;
    Pass pass{snapshot, indexes, context.today, context.calendar, context.dueSoonDays};
    std::optional<WidgetRows> ownRows;
    if (!rows || !rows->fits(context))
        rows = &ownRows.emplace(WidgetRows::of(snapshot, context));

    // The open rows of the snapshot itself: only the few a list of the widgets shows are copied.
    const bool membersFit =
        members && members->today() == context.today && members->dueSoonDays() == context.dueSoonDays;
    const Listed listed = membersFit ? Listed::fromMembers(pass, *members, *rows) : Listed::scanned(pass);

    // Today and the Inbox may hold thousands: they are sorted by their rows, and only those the widget
    // lists are copied.
    std::vector<const TaskItem*> todaySorted = listed.today;
    std::vector<const TaskItem*> inbox = listed.inbox;
    std::sort(todaySorted.begin(), todaySorted.end(), Pass::byRank);
    std::sort(inbox.begin(), inbox.end(), Pass::byRank);

    std::vector<const TaskItem*> display;
    for (const TaskItem* task : todaySorted) {
        if (ListMembership::isTodayDueOnly(*task, pass.today, pass.dueSoonDays)) {
            pass.dueOnly.push_back(task);
        } else {
            display.push_back(task);
        }
    }
    display.insert(display.end(), pass.dueOnly.begin(), pass.dueOnly.end());
    std::vector<ID<TaskItem>> todayOrder;
    todayOrder.reserve(display.size());
    for (const TaskItem* task : display)
        todayOrder.push_back(task->id);

    const std::vector<TaskItem> upcoming = Pass::upcomingTasks(listed.upcoming);

    WidgetSnapshot result;
    result.environment = context.environment;
    result.generatedAt = context.now;
    result.today = context.today;
    result.todayCount = qint64(todaySorted.size());
    result.inboxCount = qint64(inbox.size());
    result.todayTasks = pass.widgetTasks(display, WidgetSnapshot::todayLimit);
    result.forecast = pass.forecast(*rows);
    result.overdueCount = pass.overdueCount(*rows);
    result.inboxTasks = pass.widgetTasks(inbox, WidgetSnapshot::inboxLimit);
    result.upcomingTasks = pass.widgetTasks(upcoming, WidgetSnapshot::upcomingLimit);
    result.upcomingCount = qint64(upcoming.size());
    result.todayCompletedCount =
        qint64(std::count_if(rows->completedToday.begin(), rows->completedToday.end(),
                             [&](const TaskItem& task) { return pass.wasInToday(task); }));
    for (const NextUpRecommender::Pick& pick :
         pass.nextUp(todaySorted, inbox, listed.anytimeFlagged, todayOrder))
        result.nextUp.push_back({pick.reason, pass.widgetTask(pick.task)});
    return result;
}

} // namespace vorlenk
