#pragma once

#include "VorlenkCore/Lists/Find/QuickFind.h"

#include <QStringView>

// The records of a catalogue quick find may return, in the order their hits come out: the kinds one after
// the other, each in catalogue order, only the records the kind's rule leaves eligible. The one-off search
// and the prepared index both walk the catalogue through this, so they agree on which records count and
// on what their hits carry.
namespace vorlenk::QuickFind {

namespace detail {

template <class Id, class Record>
QHash<Id, const Record*> byId(const QuickFindCatalogue::Records<Record>& records) {
    QHash<Id, const Record*> result;
    result.reserve(qsizetype(records.size()));
    for (const auto& record : records)
        if (!result.contains(record->id))
            result.insert(record->id, record.get());
    return result;
}

// Views the text where it is held, inline or out of line, without a copy of it.
template <class OptionalText> QStringView optionalText(const OptionalText& text) {
    return text ? QStringView(*text) : QStringView();
}

// The context of a task whose project, if it names one, was looked up already.
QuickFindContext taskContextWith(const TaskItem& task, const Project* project, const AreasById& areas);

} // namespace detail

// Calls `visit(first, second, makeHit)` for every eligible record: `first` and `second` are its searched
// texts in order (an absent second text is empty, and an empty text holds no needle), `makeHit()` builds
// the hit it makes when it matches.
template <class Visit> void forEachCandidate(const QuickFindCatalogue& catalogue, Visit&& visit) {
    using H = QuickFindHit;
    using detail::optionalText;
    const ProjectsById projects = detail::byId<ID<Project>>(catalogue.projects);
    const AreasById areas = detail::byId<ID<Area>>(catalogue.areas);
    for (const QuickFindEntry& entry : catalogue.views)
        visit(entry.name, entry.description, [&] { return H{H::View{entry}}; });
    for (const QuickFindListEntry& entry : catalogue.lists)
        visit(entry.name, entry.description, [&] { return H{H::List{entry}}; });
    for (const auto& task : catalogue.tasks) {
        if (task->isTrashed || task->isTemplate || task->type == TaskType::header)
            continue;
        const Project* project = task->projectId ? projects.value(*task->projectId) : nullptr;
        if (project && project->isLogged)
            continue;
        visit(task->title, optionalText(task->notes), [&] {
            return H{H::Task{task, detail::taskContextWith(*task, project, areas)}};
        });
    }
    for (const auto& project : catalogue.projects) {
        if (!project->isTrashed)
            visit(project->name, QStringView(), [&] {
                return H{H::ProjectHit{project, projectContext(*project, areas)}};
            });
    }
    for (const auto& area : catalogue.areas)
        visit(area->name, QStringView(), [&] { return H{H::AreaHit{area}}; });
    for (const auto& tag : catalogue.tags)
        visit(tag->name, QStringView(), [&] {
            return H{H::TagHit{tag, tagAncestorIds(*tag, catalogue.tags)}};
        });
    for (const auto& collection : catalogue.collections)
        visit(collection->name, QStringView(), [&] { return H{H::CollectionHit{collection}}; });
    for (const auto& task : catalogue.loggedTasks) {
        if (task->type != TaskType::header)
            visit(task->title, optionalText(task->notes), [&] {
                return H{H::LoggedTask{task, taskContext(*task, projects, areas)}};
            });
    }
    for (const auto& task : catalogue.trashedTasks) {
        if (task->isTrashed && task->type != TaskType::header)
            visit(task->title, optionalText(task->notes), [&] {
                return H{H::TrashedTask{task, taskContext(*task, projects, areas)}};
            });
    }
    for (const auto& project : catalogue.trashedProjects) {
        if (project->isTrashed)
            visit(project->name, QStringView(), [&] {
                return H{H::TrashedProject{project, projectContext(*project, areas)}};
            });
    }
}

} // namespace vorlenk::QuickFind
