#include "VorlenkCore/Lists/Find/QuickFind.h"

#include <QSet>

namespace vorlenk::QuickFind {

namespace {

// Lower case by the locale-independent mapping, then canonical composition, so precomposed and
// combining forms of one letter compare equal.
QString folded(QStringView text) {
    return text.toString().toLower().normalized(QString::NormalizationForm_C);
}

bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The needle folded once per search. Most names are plain ASCII: for them a case-insensitive search
// with the folded needle is the same test without building a lowered copy of every name.
class Needle {
public:
    explicit Needle(QStringView query) : text_(folded(query)), ascii_(isAscii(text_)) {}

    bool foundIn(QStringView haystack) const {
        if (isAscii(haystack))
            return ascii_ && haystack.contains(text_, Qt::CaseInsensitive);
        return folded(haystack).contains(text_);
    }
    bool foundInOptional(const std::optional<QString>& haystack) const {
        return haystack && foundIn(*haystack);
    }

private:
    QString text_;
    bool ascii_;
};

template <class Id, class Record> QHash<Id, const Record*> byId(const std::vector<Record>& records) {
    QHash<Id, const Record*> result;
    result.reserve(qsizetype(records.size()));
    for (const Record& record : records)
        if (!result.contains(record.id))
            result.insert(record.id, &record);
    return result;
}

GtdList contextList(const TaskItem& task) {
    if (task.isInToday)
        return GtdList::today;
    if (task.isAnytime)
        return GtdList::anytime;
    if (task.isInSomedayMaybe)
        return GtdList::someday;
    if (task.isWaitingFor)
        return GtdList::waitingFor;
    if (task.isDelegated)
        return GtdList::delegated;
    return GtdList::inbox;
}

bool taskMatches(const TaskItem& task, const Needle& needle) {
    return needle.foundIn(task.title) || needle.foundInOptional(task.notes);
}

} // namespace

QuickFindContext taskContext(const TaskItem& task, const ProjectsById& projects, const AreasById& areas) {
    using C = QuickFindContext;
    if (task.projectId) {
        if (const Project* project = projects.value(*task.projectId))
            return {C::InProject{project->name}};
        return {C::None{}};
    }
    if (task.areaId) {
        if (const Area* area = areas.value(*task.areaId))
            return {C::InArea{area->name}};
        return {C::None{}};
    }
    return {C::InList{contextList(task)}};
}

QuickFindContext projectContext(const Project& project, const AreasById& areas) {
    if (project.areaId) {
        if (const Area* area = areas.value(*project.areaId))
            return {QuickFindContext::InArea{area->name}};
    }
    return {QuickFindContext::None{}};
}

std::vector<ID<Tag>> tagAncestorIds(const Tag& tag, const std::vector<Tag>& tags) {
    std::vector<ID<Tag>> result;
    QSet<ID<Tag>> seen{tag.id};
    const Tag* current = &tag;
    while (current->parentId && !seen.contains(*current->parentId)) {
        const ID<Tag> parentId = *current->parentId;
        result.push_back(parentId);
        seen.insert(parentId);
        const auto parent =
            std::find_if(tags.begin(), tags.end(), [&parentId](const Tag& t) { return t.id == parentId; });
        if (parent == tags.end())
            break;
        current = &*parent;
    }
    return result;
}

std::vector<QuickFindHit> results(QStringView query, const QuickFindCatalogue& catalogue) {
    if (query.trimmed().isEmpty())
        return {};
    using H = QuickFindHit;
    const Needle needle(query);
    const ProjectsById projects = byId<ID<Project>>(catalogue.projects);
    const AreasById areas = byId<ID<Area>>(catalogue.areas);
    std::vector<QuickFindHit> hits;
    for (const QuickFindEntry& entry : catalogue.views) {
        if (needle.foundIn(entry.name) || needle.foundIn(entry.description))
            hits.push_back({H::View{entry}});
    }
    for (const QuickFindListEntry& entry : catalogue.lists) {
        if (needle.foundIn(entry.name) || needle.foundIn(entry.description))
            hits.push_back({H::List{entry}});
    }
    for (const TaskItem& task : catalogue.tasks) {
        if (task.isTrashed || task.isTemplate || task.type == TaskType::header)
            continue;
        if (task.projectId) {
            const Project* project = projects.value(*task.projectId);
            if (project && project->isLogged)
                continue;
        }
        if (taskMatches(task, needle))
            hits.push_back({H::Task{task, taskContext(task, projects, areas)}});
    }
    for (const Project& project : catalogue.projects) {
        if (!project.isTrashed && needle.foundIn(project.name))
            hits.push_back({H::ProjectHit{project, projectContext(project, areas)}});
    }
    for (const Area& area : catalogue.areas) {
        if (needle.foundIn(area.name))
            hits.push_back({H::AreaHit{area}});
    }
    for (const Tag& tag : catalogue.tags) {
        if (needle.foundIn(tag.name))
            hits.push_back({H::TagHit{tag, tagAncestorIds(tag, catalogue.tags)}});
    }
    for (const TaskCollection& collection : catalogue.collections) {
        if (needle.foundIn(collection.name))
            hits.push_back({H::CollectionHit{collection}});
    }
    for (const TaskItem& task : catalogue.loggedTasks) {
        if (task.type != TaskType::header && taskMatches(task, needle))
            hits.push_back({H::LoggedTask{task, taskContext(task, projects, areas)}});
    }
    for (const TaskItem& task : catalogue.trashedTasks) {
        if (task.isTrashed && task.type != TaskType::header && taskMatches(task, needle))
            hits.push_back({H::TrashedTask{task, taskContext(task, projects, areas)}});
    }
    for (const Project& project : catalogue.trashedProjects) {
        if (project.isTrashed && needle.foundIn(project.name))
            hits.push_back({H::TrashedProject{project, projectContext(project, areas)}});
    }
    return hits;
}

} // namespace vorlenk::QuickFind
