#include "VorlenkCore/Watch/Model/WatchBrowse.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Values/LexoRank.h"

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

} // namespace vorlenk
