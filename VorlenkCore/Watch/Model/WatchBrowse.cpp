#include "VorlenkCore/Watch/Model/WatchBrowse.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Capture/AreaCue.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Lists/Forecast/ForecastWindow.h"
#include "VorlenkCore/Lists/Grouping/GroupedDisplayRows.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/Logbook/LogbookGrouping.h"
#include "VorlenkCore/Lists/Logbook/LogbookHierarchy.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/Lists/Plans/PlanLayout.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Lists/ReviewQueue.h"
#include "VorlenkCore/Lists/ReviewSchedule.h"
#include "VorlenkCore/Values/LexoRank.h"
#include "VorlenkCore/Watch/Workspace/NotesExcerpt.h"

#include <algorithm>

namespace vorlenk {

WatchBrowse::Index::Index(const std::vector<WatchTask>& tasks) {
    for (qsizetype p = 0; p < qsizetype(tasks.size()); ++p) {
        const WatchTask& task = tasks[size_t(p)];
        if (!byId.contains(task.id))
            byId.insert(task.id, p);
        if (task.parentId) {
            children[*task.parentId].push_back(p);
        } else if (task.projectId) {
            topLevelByProject[*task.projectId].push_back(p);
        }
    }
}

WatchBrowse::WatchBrowse(WatchWorkspace workspace, const DayDate& today, Calendar calendar)
    : workspace_(std::move(workspace)), today_(today), calendar_(std::move(calendar)),
      index_(workspace_.tasks) {
    projectRecords_.reserve(workspace_.header.projects.size());
    for (const WatchProject& project : workspace_.header.projects)
        projectRecords_.push_back(project.project);
}

std::optional<TaskItem> WatchBrowse::task(const ID<TaskItem>& id) const {
    const auto found = index_.byId.constFind(id);
    if (found == index_.byId.constEnd())
        return std::nullopt;
    return workspace_.tasks[size_t(*found)].taskItem();
}

std::vector<TaskItem> WatchBrowse::childrenOf(const ID<TaskItem>& id) const {
    std::vector<TaskItem> records;
    const auto found = index_.children.constFind(id);
    if (found == index_.children.constEnd())
        return records;
    records.reserve(found->size());
    for (const qsizetype p : *found)
        records.push_back(workspace_.tasks[size_t(p)].taskItem());
    return records;
}

std::optional<WatchProject> WatchBrowse::findProject(const ID<Project>& id) const {
    for (const WatchProject& project : workspace_.header.projects) {
        if (project.project.id == id)
            return project;
    }
    return std::nullopt;
}

std::optional<Area> WatchBrowse::findArea(const ID<Area>& id) const {
    for (const Area& area : workspace_.header.areas) {
        if (area.id == id)
            return area;
    }
    return std::nullopt;
}

WatchBrowseRow WatchBrowse::row(const TaskItem& task, bool preferStart, bool withContext,
                                bool isContextParent) const {
    const std::vector<TaskItem> children = childrenOf(task.id);
    WatchBrowseRow row;
    row.id = task.id;
    row.title = task.title;
    row.ring = RingAppearance::of(task, SubtaskRules::aggregateCompletion(task, children), today_,
                                  workspace_.header.dueSoonDays);
    if (const auto progress = SubtaskRules::progress(children)) {
        row.progress = WatchSubtaskProgress{progress->first, progress->second};
    }
    if (preferStart && task.startDate) {
        row.date = WatchRowDate{WatchRowDate::Kind::start, *task.startDate};
    } else if (task.dueDate) {
        row.date = WatchRowDate{WatchRowDate::Kind::due, *task.dueDate};
    }
    if (withContext)
        row.context = taskContext(task);
    row.isContextParent = isContextParent;
    return row;
}

WatchRowContext WatchBrowse::taskContext(const TaskItem& task) const {
    std::optional<TaskItem> parent = task.parentId ? this->task(*task.parentId) : std::nullopt;
    const TaskItem& anchor = parent ? *parent : task;
    WatchRowContext context;
    std::optional<ID<Area>> areaId = anchor.areaId;
    if (anchor.projectId) {
        if (const auto project = findProject(*anchor.projectId)) {
            context.project = project->project.name;
            if (project->project.areaId)
                areaId = project->project.areaId;
        }
    }
    if (areaId) {
        if (const auto area = findArea(*areaId))
            context.area = area->name;
    }
    return context;
}

WatchBrowsePage WatchBrowse::capped(WatchBrowsePage page) const {
    qint64 budget = rowLimit;
    qint64 hidden = 0;
    std::vector<WatchBrowseSection> kept;
    for (WatchBrowseSection& section : page.sections) {
        const qint64 n = qint64(section.rows.size());
        const qint64 k = std::min(n, budget);
        const bool keep = budget > 0;
        hidden += n - k;
        budget -= k;
        if (keep) {
            section.rows.resize(size_t(k));
            kept.push_back(std::move(section));
        }
    }
    page.sections = std::move(kept);
    page.moreOnPhone = hidden;
    return page;
}

std::optional<double> WatchBrowse::completionDial(const ID<TaskItem>& id) const {
    const std::optional<TaskItem> t = task(id);
    if (!t || index_.children.contains(id) || t->isTemplate || t->isLogged || t->type == TaskType::header) {
        return std::nullopt;
    }
    return t->isCompleted ? 1.0 : t->completion;
}

std::optional<WatchCommandFacts> WatchBrowse::commandFacts(const ID<TaskItem>& id) const {
    if (const std::optional<TaskItem> t = task(id)) {
        const std::vector<TaskItem> children = childrenOf(id);
        std::vector<const TaskItem*> pointers;
        for (const TaskItem& child : children)
            pointers.push_back(&child);
        return WatchCommandFacts::of(*t, pointers);
    }
    for (const WatchTask& logged : workspace_.logged) {
        if (logged.id == id)
            return WatchCommandFacts::of(logged.taskItem(), {});
    }
    return std::nullopt;
}

WatchBrowsePage WatchBrowse::list(GtdList list) const {
    const qint64 dueSoonDays = workspace_.header.dueSoonDays;
    std::vector<TaskItem> members;
    for (const WatchTask& watchTask : workspace_.tasks) {
        if (watchTask.type != TaskType::task)
            continue;
        const TaskItem t = watchTask.taskItem();
        const std::optional<TaskItem> parent = t.parentId ? task(*t.parentId) : std::nullopt;
        if (!ListMembership::isListEligible(t, parent ? &*parent : nullptr))
            continue;
        bool member = false;
        switch (list) {
        case GtdList::inbox:
            member = ListMembership::isInInbox(t);
            break;
        case GtdList::today:
            member = ListMembership::isInToday(t, today_, dueSoonDays);
            break;
        case GtdList::upcoming:
            member = !t.isTemplate && t.startDate && *t.startDate > today_;
            break;
        case GtdList::anytime:
            member = ListMembership::isAnytime(t, today_);
            break;
        case GtdList::someday:
            member = t.isInSomedayMaybe;
            break;
        case GtdList::waitingFor:
            member = t.isWaitingFor;
            break;
        case GtdList::delegated:
            member = t.isDelegated;
            break;
        }
        if (member)
            members.push_back(t);
    }
    if (list == GtdList::upcoming) {
        std::stable_sort(members.begin(), members.end(), [](const TaskItem& a, const TaskItem& b) {
            if (*a.startDate != *b.startDate)
                return *a.startDate < *b.startDate;
            const int ranks = LexoRank::compare(a.order, b.order);
            if (ranks != 0)
                return ranks < 0;
            if (a.createdAt != b.createdAt)
                return a.createdAt < b.createdAt;
            return a.id.rawValue.toUtf8() < b.id.rawValue.toUtf8();
        });
    }
    const bool flat = list == GtdList::inbox || list == GtdList::today || list == GtdList::upcoming;
    const bool preferStart = list == GtdList::upcoming;
    const GroupedTasks grouped =
        GroupedTasks::list(list, TaskRows(members), projectRecords_, workspace_.header.areas);

    const auto rowsOf = [&](const TaskRows& tasks, bool withContext) {
        std::vector<WatchBrowseRow> rows;
        rows.reserve(tasks.size());
        for (const TaskItem& t : tasks)
            rows.push_back(row(t, preferStart, withContext, false));
        return rows;
    };
    const auto projectSection = [&](const ProjectGroup& group) {
        return WatchBrowseSection{QStringLiteral("project-") + group.project.id.rawValue,
                                  WatchBrowseSection::ProjectHeading{group.project.id, group.project.name},
                                  rowsOf(group.tasks, false),
                                  {}};
    };
    WatchBrowsePage page;
    WatchBrowseSection loose{
        QStringLiteral("loose"), WatchBrowseSection::NoHeading{}, rowsOf(grouped.loose, flat), {}};
    if (!loose.rows.empty())
        page.sections.push_back(std::move(loose));
    for (const ProjectGroup& group : grouped.looseProjects)
        page.sections.push_back(projectSection(group));
    for (const AreaGroup& area : grouped.areas) {
        page.sections.push_back({QStringLiteral("area-") + area.area.id.rawValue,
                                 WatchBrowseSection::AreaHeading{area.area.id, area.area.name},
                                 rowsOf(area.tasks, false),
                                 {}});
        for (const ProjectGroup& group : area.projects)
            page.sections.push_back(projectSection(group));
    }
    return capped(std::move(page));
}

std::vector<WatchPickerEntry> WatchBrowse::picker(const WatchWorkspaceHeader& header) {
    std::vector<WatchPickerEntry> entries;
    for (const Plan& plan : header.plans)
        entries.push_back(WatchPickerEntry::ofPlan(plan, header.counts.plan(plan.id)));
    entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::areasAndProjects));
    entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::tags));
    for (const GtdList list : {GtdList::anytime, GtdList::someday, GtdList::waitingFor, GtdList::delegated})
        entries.push_back(WatchPickerEntry::ofList(list, header.counts.list(list)));
    entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::forecast));
    entries.push_back(WatchPickerEntry::ofReview(header.counts.reviewDue));
    entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::logbook));
    return entries;
}

std::vector<WatchPickerEntry> WatchBrowse::picker(const WatchWorkspaceHeader& header,
                                                  const std::vector<WatchViewSlot>& viewSlots) {
    QHash<ID<Plan>, const Plan*> plans;
    for (const Plan& plan : header.plans) {
        if (!plans.contains(plan.id))
            plans.insert(plan.id, &plan);
    }
    std::vector<WatchPickerEntry> entries;
    for (const WatchViewSlot& slot : viewSlots) {
        switch (slot.kind) {
        case WatchViewSlot::Kind::list:
            entries.push_back(WatchPickerEntry::ofList(slot.list, header.counts.list(slot.list)));
            break;
        case WatchViewSlot::Kind::plan:
            if (const Plan* plan = plans.value(slot.plan))
                entries.push_back(WatchPickerEntry::ofPlan(*plan, header.counts.plan(plan->id)));
            break;
        case WatchViewSlot::Kind::areasAndProjects:
            entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::areasAndProjects));
            break;
        case WatchViewSlot::Kind::tags:
            entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::tags));
            break;
        case WatchViewSlot::Kind::forecast:
            entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::forecast));
            break;
        case WatchViewSlot::Kind::review:
            entries.push_back(WatchPickerEntry::ofReview(header.counts.reviewDue));
            break;
        case WatchViewSlot::Kind::logbook:
            entries.push_back(WatchPickerEntry::of(WatchPickerEntry::Kind::logbook));
            break;
        }
    }
    return entries;
}

WatchBrowsePage WatchBrowse::plan(const ID<Plan>& id) const {
    const auto& plans = workspace_.header.plans;
    const auto found = std::find_if(plans.begin(), plans.end(), [&](const Plan& p) { return p.id == id; });
    if (found == plans.end())
        return {};
    const Plan& plan = *found;
    const bool includeDue = plan.options().includeDue;
    const QSet<ID<TaskItem>> planTasks(plan.taskIds.begin(), plan.taskIds.end());
    const QSet<ID<Project>> planProjects(plan.projectIds.begin(), plan.projectIds.end());
    std::vector<TaskItem> candidates;
    QHash<ID<TaskItem>, qsizetype> candidateAt;
    for (const WatchTask& t : workspace_.tasks) {
        const bool wanted = planTasks.contains(t.id) ||
                            (t.projectId && planProjects.contains(*t.projectId)) ||
                            (includeDue && !t.isCompleted && t.dueDate);
        if (!wanted || candidateAt.contains(t.id))
            continue;
        candidateAt.insert(t.id, qsizetype(candidates.size()));
        candidates.push_back(t.taskItem());
    }
    PlanLayout::ProjectsById projectsById;
    for (const Project& project : projectRecords_) {
        if (!projectsById.contains(project.id))
            projectsById.insert(project.id, &project);
    }
    std::vector<ID<Area>> areaOrder;
    for (const Area& area : workspace_.header.areas)
        areaOrder.push_back(area.id);
    const TaskRows rows(candidates);
    const std::vector<PlanLayout::Group> groups =
        PlanLayout::groups(plan, rows, projectsById, areaOrder, today_, planDueSoonDays);

    WatchBrowsePage page;
    page.title = plan.name;
    for (const PlanLayout::Group& group : groups) {
        WatchBrowseSection section;
        section.id = group.id();
        bool withContext = true;
        std::visit(
            Overloaded{
                [&](const PlanLayout::Group::Kind::Project& p) {
                    const Project* project = projectsById.value(p.id);
                    section.heading =
                        WatchBrowseSection::ProjectHeading{p.id, project ? project->name : QString()};
                    withContext = false;
                },
                [&](const PlanLayout::Group::Kind::Area& a) {
                    const auto area = findArea(a.id);
                    section.heading = WatchBrowseSection::AreaHeading{a.id, area ? area->name : QString()};
                },
                [&](const PlanLayout::Group::Kind::Arealess&) {
                    section.heading = WatchBrowseSection::NoHeading{};
                },
                [&](const PlanLayout::Group::Kind::Due&) {
                    section.heading = WatchBrowseSection::DueHeading{};
                },
            },
            group.kind.value);
        for (const ID<TaskItem>& taskId : group.taskIds) {
            const auto at = candidateAt.constFind(taskId);
            if (at != candidateAt.constEnd())
                section.rows.push_back(row(candidates[size_t(*at)], false, withContext, false));
        }
        page.sections.push_back(std::move(section));
    }
    return capped(std::move(page));
}

WatchTagRow WatchBrowse::tagRow(const TagTree& tree, const Tag& tag) const {
    return {tag.id, tag.name, 0, tree.hasChildren(tag.id), workspace_.header.counts.tag(tag.id)};
}

std::vector<WatchTagRow> WatchBrowse::tags() const {
    const TagTree tree = TagTree::build(workspace_.header.tags, {});
    std::vector<WatchTagRow> rows;
    for (const TagNode& root : tree.roots())
        rows.push_back(tagRow(tree, root.tag));
    return rows;
}

WatchBrowsePage WatchBrowse::tag(const ID<Tag>& id) const {
    const TagTree tree = TagTree::build(workspace_.header.tags, {});
    const QSet<ID<Tag>> wanted = tree.tagAndDescendantIds(id);
    std::vector<TaskItem> matching;
    for (const WatchTask& t : workspace_.tasks) {
        if (t.isCompleted || t.type == TaskType::header)
            continue;
        if (std::none_of(t.tagIds.begin(), t.tagIds.end(),
                         [&](const ID<Tag>& tag) { return wanted.contains(tag); }))
            continue;
        TaskItem item = t.taskItem();
        if (GroupedDisplayRows::isTagMatch(item, wanted))
            matching.push_back(std::move(item));
    }
    std::vector<Project> openProjects;
    for (const Project& project : projectRecords_) {
        if (project.isActive())
            openProjects.push_back(project);
    }
    const GroupedTasks grouped =
        GroupedTasks::make(TaskRows(matching), openProjects, workspace_.header.areas);
    const std::vector<GroupedDisplayRows> groups =
        GroupedDisplayRows::sections(grouped, [this](const ID<TaskItem>& taskId) { return task(taskId); });

    WatchBrowsePage page;
    const std::optional<Tag> tag = tree.tag(id);
    page.title = tag ? tag->name : QString();
    for (const Tag& child : tree.children(id))
        page.tags.push_back(tagRow(tree, child));
    for (size_t i = 0; i < groups.size(); ++i) {
        WatchBrowseSection section;
        std::visit(Overloaded{
                       [&](const GroupedDisplayRows::Loose&) { section.id = QStringLiteral("tag-loose"); },
                       [&](const Project& p) {
                           section.id = QStringLiteral("tag-project-") + p.id.rawValue;
                           section.heading = WatchBrowseSection::ProjectHeading{p.id, p.name};
                       },
                       [&](const Area& a) {
                           section.id = QStringLiteral("tag-area-%1-%2").arg(a.id.rawValue).arg(i);
                           section.heading = WatchBrowseSection::AreaHeading{a.id, a.name};
                       },
                   },
                   groups[i].container);
        for (const DisplayRow& displayRow : groups[i].rows)
            section.rows.push_back(row(displayRow.task, false, false, displayRow.isContextParent));
        page.sections.push_back(std::move(section));
    }
    return capped(std::move(page));
}

ForecastModel::Input WatchBrowse::forecastInput() const {
    const DayDate last = today_.addingDays(timelineDays - 1);
    std::vector<TaskItem> tasks;
    for (const WatchTask& t : workspace_.tasks) {
        if (!t.isCompleted && t.type != TaskType::header && t.dueDate && *t.dueDate <= last)
            tasks.push_back(t.taskItem());
    }
    ForecastModel::Input input;
    input.tasks = TaskRows(std::move(tasks));
    input.projects = projectRecords_;
    input.filters = ListFilters::none();
    input.projectAreas = ProjectAreas(projectRecords_);
    input.placement = forecastPlacement;
    input.today = today_;
    input.calendar = calendar_;
    return input;
}

std::optional<DateGroup> WatchBrowse::forecastGroup(const ForecastModel::Input& input,
                                                    const DayDate& day) const {
    const ForecastWindow window = ForecastWindow::selection(today_, today_.addingDays(timelineDays - 1));
    const std::optional<DayRange> range = window.visibleRange(today_, calendar_);
    if (!range || !range->contains(day))
        return std::nullopt;
    for (const ForecastSection& section : ForecastModel::datedSections(input, *range)) {
        const auto* dated = std::get_if<ForecastSection::Dated>(&section.value);
        if (!dated)
            continue;
        const auto* bucket = std::get_if<DateBucket::Day>(&dated->group.bucket.value);
        if (bucket && bucket->day == day)
            return dated->group;
    }
    return std::nullopt;
}

WatchForecastPage WatchBrowse::forecast() const {
    const ForecastModel::Input input = forecastInput();
    QHash<DayDate, qint64> counts;
    const ForecastWindow window = ForecastWindow::selection(today_, today_.addingDays(timelineDays - 1));
    if (const std::optional<DayRange> range = window.visibleRange(today_, calendar_)) {
        for (const ForecastSection& section : ForecastModel::datedSections(input, *range)) {
            const auto* dated = std::get_if<ForecastSection::Dated>(&section.value);
            const auto* bucket = dated ? std::get_if<DateBucket::Day>(&dated->group.bucket.value) : nullptr;
            if (bucket)
                counts[bucket->day] += qint64(dated->group.tasks.size() + dated->group.projects.size());
        }
    }
    WatchForecastPage page;
    page.overdue = ForecastModel::pastCount(input);
    for (qint64 i = 0; i < timelineDays; ++i) {
        const DayDate day = today_.addingDays(i);
        page.days.push_back({day, counts.value(day)});
    }
    return page;
}

WatchBrowsePage WatchBrowse::forecastDay(const DayDate& day) const {
    const std::optional<DateGroup> group = forecastGroup(forecastInput(), day);
    WatchBrowsePage page;
    WatchBrowseSection section{
        QStringLiteral("forecast-") + day.description(), WatchBrowseSection::NoHeading{}, {}, {}};
    if (group) {
        for (const Project& project : group->projects) {
            if (const auto found = findProject(project.id))
                page.projects.push_back(WatchProjectRow::of(*found));
        }
        for (const TaskItem& t : group->tasks)
            section.rows.push_back(row(t, false, true, false));
    }
    page.sections.push_back(std::move(section));
    return capped(std::move(page));
}

WatchBrowsePage WatchBrowse::forecastOverdue() const {
    WatchBrowseSection section{QStringLiteral("forecast-overdue"), WatchBrowseSection::NoHeading{}, {}, {}};
    for (const TaskItem& t : ForecastModel::pastTasks(forecastInput()))
        section.rows.push_back(row(t, false, true, false));
    WatchBrowsePage page;
    page.sections.push_back(std::move(section));
    return capped(std::move(page));
}

std::vector<Project> WatchBrowse::reviewedProjects(const QHash<ID<Project>, QDateTime>& reviewed) const {
    std::vector<Project> projects = projectRecords_;
    if (reviewed.isEmpty())
        return projects;
    for (Project& project : projects) {
        const auto at = reviewed.constFind(project.id);
        if (at != reviewed.constEnd())
            project.lastReviewedAt = *at;
    }
    return projects;
}

WatchReviewPage WatchBrowse::review(const QDateTime& now,
                                    const QHash<ID<Project>, QDateTime>& reviewed) const {
    QHash<ID<Project>, const WatchProject*> byId;
    for (const WatchProject& project : workspace_.header.projects) {
        if (!byId.contains(project.project.id))
            byId.insert(project.project.id, &project);
    }
    WatchReviewPage page;
    qint64 budget = rowLimit;
    for (const ReviewSection& section :
         ReviewQueue::build(reviewedProjects(reviewed), now, calendar_, false)) {
        const qint64 n = qint64(section.projects.size());
        const qint64 take = budget < 1 ? 0 : std::min(n, budget);
        page.moreOnPhone += n - take;
        budget -= take;
        WatchReviewPage::Section out{section.group, {}};
        for (qint64 i = 0; i < take; ++i) {
            if (const WatchProject* project = byId.value(section.projects[size_t(i)].id))
                out.projects.push_back(WatchProjectRow::of(*project));
        }
        if (!out.projects.empty())
            page.sections.push_back(std::move(out));
    }
    return page;
}

qint64 WatchBrowse::reviewDueCount(const QDateTime& now,
                                   const QHash<ID<Project>, QDateTime>& reviewed) const {
    qint64 count = 0;
    for (const ReviewSection& section :
         ReviewQueue::build(reviewedProjects(reviewed), now, calendar_, false)) {
        if (isDue(section.group))
            count += section.count();
    }
    return count;
}

bool WatchBrowse::isDueForReview(const ID<Project>& id, const QDateTime& now,
                                 const std::optional<QDateTime>& reviewedAt) const {
    const std::optional<WatchProject> found = findProject(id);
    if (!found || !found->project.isActive())
        return false;
    Project project = found->project;
    if (reviewedAt)
        project.lastReviewedAt = reviewedAt;
    return isDue(ReviewSchedule::group(project, now, calendar_));
}

WatchBrowsePage WatchBrowse::logbook(const QDateTime& now) const {
    std::vector<TaskItem> allLogged;
    allLogged.reserve(workspace_.logged.size());
    for (const WatchTask& t : workspace_.logged)
        allLogged.push_back(t.taskItem());
    const DayDate first = std::max(today_.addingDays(-(timelineDays - 1)), workspace_.header.loggedSince);
    const auto inWindow = [&](const std::optional<QDateTime>& completedAt) {
        if (!completedAt)
            return false;
        const DayDate day = DayDate::fromInstant(*completedAt, calendar_);
        return first <= day && day <= today_;
    };
    std::vector<TaskItem> tasks;
    for (const TaskItem& t : allLogged) {
        if (inWindow(t.completedAt))
            tasks.push_back(t);
    }
    std::vector<Project> projects;
    for (const Project& p : projectRecords_) {
        if (inWindow(p.completedAt))
            projects.push_back(p);
    }
    const TaskRows allRows(allLogged);
    const std::vector<LogbookRow> visible =
        LogbookQuery::rows(TaskRows(tasks), projects, LogbookDateFilter::all, now, calendar_);
    const std::vector<LogbookRow> nested = LogbookHierarchy::rows(visible, allRows);

    std::map<DayDate, WatchBrowseSection, std::greater<>> days;
    for (const LogbookGroup& group : LogbookGrouping::groups(nested, now, calendar_)) {
        for (const LogbookRow& logbookRow : group.rows) {
            if (!logbookRow.completedAt())
                continue;
            const DayDate day = DayDate::fromInstant(*logbookRow.completedAt(), calendar_);
            WatchBrowseSection& section = days[day];
            if (const TaskItem* t = logbookRow.taskValue()) {
                WatchBrowseRow r;
                r.id = t->id;
                r.title = t->title;
                r.ring = RingAppearance::of(*t, t->completion, today_, workspace_.header.dueSoonDays);
                r.context = WatchRowContext{t->rare->loggedProjectName, t->rare->loggedAreaName};
                section.rows.push_back(std::move(r));
            } else if (const Project* p = logbookRow.projectValue()) {
                const std::optional<Area> area = p->areaId ? findArea(*p->areaId) : std::nullopt;
                section.loggedProjects.push_back(
                    {p->id, p->name, area ? std::optional(area->name) : std::nullopt});
            }
        }
    }
    WatchBrowsePage page;
    for (auto& [day, section] : days) {
        section.id = QStringLiteral("logbook-") + day.description();
        section.heading = WatchBrowseSection::DayHeading{day};
        page.sections.push_back(std::move(section));
    }
    return capped(std::move(page));
}

WatchAreasPage WatchBrowse::areasAndProjects() const {
    std::vector<const WatchProject*> open;
    for (const WatchProject& project : workspace_.header.projects) {
        if (project.project.isActive())
            open.push_back(&project);
    }
    qint64 budget = rowLimit;
    qint64 shown = 0;
    const auto take = [&](const std::function<bool(const Project&)>& belongs) {
        std::vector<WatchProjectRow> rows;
        for (const WatchProject* project : open) {
            if (budget <= 0)
                break;
            if (!belongs(project->project))
                continue;
            rows.push_back(WatchProjectRow::of(*project));
            --budget;
        }
        shown += qint64(rows.size());
        return rows;
    };
    WatchAreasPage page;
    page.looseProjects = take([](const Project& p) { return !p.areaId.has_value(); });
    QSet<ID<Area>> areaIds;
    for (const Area& area : workspace_.header.areas) {
        areaIds.insert(area.id);
        page.areas.push_back(
            {area.id, area.name, take([&](const Project& p) { return p.areaId == area.id; })});
    }
    const qint64 visible = std::count_if(open.begin(), open.end(), [&](const WatchProject* p) {
        return !p->project.areaId || areaIds.contains(*p->project.areaId);
    });
    page.moreOnPhone = visible - shown;
    return page;
}

std::optional<QString> WatchBrowse::cueColorOf(const std::optional<ID<Area>>& id) const {
    const std::optional<Area> area = id ? findArea(*id) : std::nullopt;
    if (area && area->cueColor && AreaCue::isCueHex(*area->cueColor))
        return area->cueColor;
    return std::nullopt;
}

WatchBrowsePage WatchBrowse::area(const ID<Area>& id) const {
    std::vector<TaskItem> candidates;
    for (const WatchTask& t : workspace_.tasks) {
        if (!t.parentId && !t.projectId && t.areaId == id)
            candidates.push_back(t.taskItem());
    }
    const GroupedTasks grouped =
        GroupedTasks::area(id, TaskRows(candidates), projectRecords_, workspace_.header.areas);
    WatchBrowsePage page;
    const std::optional<Area> area = findArea(id);
    page.title = area ? area->name : QString();
    for (const WatchProject& project : workspace_.header.projects) {
        if (project.project.isActive() && project.project.areaId == id)
            page.projects.push_back(WatchProjectRow::of(project));
    }
    WatchBrowseSection section{
        QStringLiteral("area-") + id.rawValue, WatchBrowseSection::NoHeading{}, {}, {}};
    for (const TaskItem& t : grouped.loose)
        section.rows.push_back(row(t, false, false, false));
    page.sections.push_back(std::move(section));
    page.cueColor = cueColorOf(id);
    return capped(std::move(page));
}

WatchBrowsePage WatchBrowse::project(const ID<Project>& id) const {
    WatchBrowsePage page;
    WatchBrowseSection current{
        QStringLiteral("project-") + id.rawValue, WatchBrowseSection::NoHeading{}, {}, {}};
    const auto close = [&] {
        if (!current.rows.empty() || !std::holds_alternative<WatchBrowseSection::NoHeading>(current.heading))
            page.sections.push_back(std::move(current));
    };
    const auto positions = index_.topLevelByProject.constFind(id);
    if (positions != index_.topLevelByProject.constEnd()) {
        for (const qsizetype p : *positions) {
            const TaskItem t = workspace_.tasks[size_t(p)].taskItem();
            if (t.type == TaskType::header) {
                close();
                current = {QStringLiteral("header-") + t.id.rawValue,
                           WatchBrowseSection::HeaderHeading{t.id, t.title},
                           {},
                           {}};
            } else {
                current.rows.push_back(row(t, false, false, false));
            }
        }
    }
    close();
    const std::optional<WatchProject> project = findProject(id);
    page.title = project ? project->project.name : QString();
    page.cueColor = project ? cueColorOf(project->project.areaId) : std::nullopt;
    return capped(std::move(page));
}

std::optional<WatchTaskDetail> WatchBrowse::detail(const ID<TaskItem>& id) const {
    const auto at = index_.byId.constFind(id);
    const bool isOpen = at != index_.byId.constEnd();
    const WatchTask* watchTask = isOpen ? &workspace_.tasks[size_t(*at)] : nullptr;
    if (!isOpen) {
        const auto& logged = workspace_.logged;
        const auto found =
            std::find_if(logged.begin(), logged.end(), [&](const WatchTask& t) { return t.id == id; });
        if (found == logged.end())
            return std::nullopt;
        watchTask = &*found;
    }
    const TaskItem t = watchTask->taskItem();
    const WatchRowContext context =
        isOpen ? taskContext(t) : WatchRowContext{watchTask->loggedProjectName, watchTask->loggedAreaName};
    const std::vector<TaskItem> children = isOpen ? childrenOf(id) : std::vector<TaskItem>{};
    WatchTaskDetail detail;
    detail.id = t.id;
    detail.title = t.title;
    detail.ring = RingAppearance::of(t, SubtaskRules::aggregateCompletion(t, children), today_,
                                     workspace_.header.dueSoonDays);
    detail.context = context;
    detail.startDate = t.startDate;
    detail.dueDate = t.dueDate;
    detail.isFlagged = t.isFlagged;
    for (const ID<Tag>& tagId : t.tagIds) {
        const auto& tags = workspace_.header.tags;
        const auto tag = std::find_if(tags.begin(), tags.end(), [&](const Tag& g) { return g.id == tagId; });
        if (tag != tags.end())
            detail.tags.push_back({tagId, tag->name});
    }
    detail.container = t.isLogged ? WatchContainer{} : WatchContainer::of(t.projectId, t.areaId);
    detail.canMove = t.type == TaskType::task && !t.parentId && !t.isLogged && !t.isTemplate;
    detail.canSetDates = t.type == TaskType::task && !t.isLogged && !t.isTemplate;
    detail.notes = t.notes;
    detail.notesOnPhone = workspace_.header.notesOmitted;
    for (const TaskItem& child : children)
        detail.subtasks.push_back(row(child, false, false, false));
    detail.status = WatchTaskDetail::statusOf(t);
    if (t.rare->templateId) {
        if (const auto rule = seriesRule(*t.rare->templateId))
            detail.repeatMode = WatchRepeatMode::of(*rule);
    }
    detail.attachmentCount = watchTask->attachmentCount.value_or(0);
    detail.reminderCount = watchTask->reminderCount.value_or(0);
    detail.nextReminderAt = watchTask->nextReminderAt;
    detail.completedAt = t.completedAt;
    detail.createdAt = t.createdAt;
    if (!children.empty() || t.isTemplate || t.isLogged || t.type == TaskType::header)
        detail.completionDial = std::nullopt;
    else
        detail.completionDial = t.isCompleted ? 1.0 : t.completion;
    return detail;
}

WatchRowContext WatchBrowse::context(const WatchContainer& container) const {
    switch (container.kind) {
    case WatchContainer::Kind::project:
        if (const auto project = findProject(ID<Project>(container.id))) {
            WatchRowContext context{project->project.name, std::nullopt};
            if (project->project.areaId) {
                if (const auto area = findArea(*project->project.areaId))
                    context.area = area->name;
            }
            return context;
        }
        return {};
    case WatchContainer::Kind::area:
        if (const auto area = findArea(ID<Area>(container.id)))
            return {std::nullopt, area->name};
        return {};
    case WatchContainer::Kind::none:
        break;
    }
    return {};
}

WatchBrowse WatchBrowse::adding(const std::vector<TaskItem>& tasks) const {
    WatchWorkspace workspace = workspace_;
    bool added = false;
    for (const TaskItem& t : tasks) {
        if (index_.byId.contains(t.id))
            continue;
        workspace.tasks.push_back(
            WatchTask::make(t, NotesExcerpt::make(t.notes, NotesExcerpt::limit), 0, {}));
        added = true;
    }
    if (!added)
        return *this;
    return WatchBrowse(std::move(workspace), today_, calendar_);
}

} // namespace vorlenk
