// Forecast input, open projects and the repeating-series lookups of the workspace store.
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QSet>

namespace vorlenk {

ForecastModel::Input WorkspaceStore::forecastInput(ForecastPlacement placement,
                                                   const ListFilters& filters) const {
    // Only a dated task can be placed on a day: the forecast walks those alone, not every live task.
    TaskRows dated;
    // The dated list may only be used while the indexes describe the current snapshot. Otherwise
    // all live tasks are handed over, which costs a longer walk but does not mix two snapshots.
    if (indexes_->snapshot == snapshot_) {
        dated.reserve(indexes_->datedTasks.size());
        for (const TaskItem* task : indexes_->datedTasks)
            dated.push_back(TaskRows::Row(indexes_, task));
    } else {
        dated = snapshot_->tasks;
    }
    return {
        std::move(dated), snapshot_->projects, filters, ProjectAreas(snapshot_->projects), placement, today_,
        calendar_};
}

// Returns a predicate that rejects tasks of someday projects and then applies the list filters.
// The project ids are collected once here, so each later test is a hash lookup instead of a walk
// over the projects.
WorkspaceStore::GhostMatches WorkspaceStore::ghostFilter(const ListFilters& filters) const {
    QSet<ID<Project>> somedayProjects;
    for (const Project& project : snapshot_->projects) {
        if (project.isSomedayMaybe)
            somedayProjects.insert(project.id);
    }
    // Copies only: the predicate may run after the store has moved on to another snapshot or day.
    return [somedayProjects = std::move(somedayProjects), projectAreas = ProjectAreas(snapshot_->projects),
            today = today_, filters](const TaskItem& probe) {
        // Tested before the filters, so a someday project is rejected even when no filter is
        // active. A task without a project passes this step.
        if (probe.projectId && somedayProjects.contains(*probe.projectId))
            return false;
        return !filters.isActive() || filters.matches(probe, today, projectAreas);
    };
}

// Covers all areas at once, where projects() returns those of one area or of none.
std::vector<Project> WorkspaceStore::openProjects() const {
    std::vector<Project> result;
    for (const Project& project : snapshot_->projects) {
        if (project.isActive())
            result.push_back(project);
    }
    return result;
}

// A template is its own answer; an occurrence is resolved through its templateId. Stopped series
// are still found, which sets this apart from activeSeriesTemplate. The result is empty when there
// is no templateId or the index does not know it.
std::optional<TaskItem> WorkspaceStore::seriesTemplate(const TaskItem& task) const {
    if (task.isTemplate)
        return task;
    if (!task.rare->templateId)
        return std::nullopt;
    const TaskItem* found = indexes_->templatesById.value(*task.rare->templateId);
    return found ? std::optional(*found) : std::nullopt;
}

// Answers for occurrences only: a template passed in gives nothing, and so does an occurrence
// whose template is unknown, has no rule or has been stopped.
std::optional<TaskItem> WorkspaceStore::activeSeriesTemplate(const TaskItem& task) const {
    if (task.isTemplate || !task.rare->templateId)
        return std::nullopt;
    const TaskItem* found = indexes_->templatesById.value(*task.rare->templateId);
    if (!found || !found->rare->recurrence || found->rare->recurrence->stoppedAt)
        return std::nullopt;
    return *found;
}

bool WorkspaceStore::isActiveOccurrence(const TaskItem& task) const {
    return activeSeriesTemplate(task).has_value();
}

// A template counts as repeating unless its rule has been stopped, so one without a rule counts
// too. An occurrence needs a template with a rule that is still running.
bool WorkspaceStore::repeats(const TaskItem& task) const {
    if (task.isTemplate)
        return !(task.rare->recurrence && task.rare->recurrence->stoppedAt);
    return isActiveOccurrence(task);
}

// Goes through seriesTemplate, so the rule of a stopped series is still returned.
std::optional<RecurrenceRule> WorkspaceStore::recurrenceRule(const TaskItem& task) const {
    const std::optional<TaskItem> templateTask = seriesTemplate(task);
    return templateTask ? templateTask->rare->recurrence : std::nullopt;
}

std::optional<SeriesStrip> WorkspaceStore::seriesStrip(const TaskItem& task) const {
    const std::optional<TaskItem> templateTask = activeSeriesTemplate(task);
    if (!templateTask)
        return std::nullopt;
    // An active template need not be among the projectable series; if it is not found here, there
    // is no strip.
    for (const ProjectableSeries& series : indexes_->projectableSeries) {
        if (series.templateTask.id == templateTask->id)
            return SeriesStrip::make(series, task, today_);
    }
    return std::nullopt;
}

std::optional<DayDate> WorkspaceStore::latestRealSlot(const ID<TaskItem>& templateId) const {
    // A failed read is not "nothing written yet": a caller skipping ahead with it would write a slot twice.
    return SeriesMaterialisation::latestRealSlot(*database_, templateId);
}

} // namespace vorlenk
