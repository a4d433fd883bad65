/*
 * Counts the rows of a list model that stand for tasks and puts the active filters into words. The
 * two jobs are independent and keep no state: the count reads only the model, the phrases read the
 * filters and look names up in the store. The order of the tests fixes the order of the phrases.
 */
#include "VorlenkUI/ListModel/FilterSummary.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// The name goes in after the text lookup, so a translation can place it anywhere: "tag: %@" with
// "home" gives "tag: home".
QString withName(const char* key, const char* englishDefault, const QString& name) {
    return uiText(key, englishDefault).replace(QStringLiteral("%@"), name);
}

} // namespace

qint64 FilterSummary::taskRowCount(const ListModel& model) {
    qint64 count = 0;
    // Collapsed sections are counted too, since they keep their rows.
    for (const ListModel::Section& section : model.sections)
        for (const ListRow& row : section.rows)
            if (row.is<ListRow::Task>() || row.is<ListRow::AbsentParent>())
                ++count;
    return count;
}

QStringList FilterSummary::phrases(const ListFilters& filters, const WorkspaceStore& store) {
    QStringList parts;
    if (filters.flaggedOnly)
        parts << uiText("filters.summary.flagged", "flagged");
    if (filters.overdueOnly)
        parts << uiText("filters.summary.overdue", "overdue");
    // There is no default case, so a compiler can warn when a new ViewFilter value lacks a phrase.
    switch (filters.viewFilter) {
    case ViewFilter::all:
        break;
    case ViewFilter::available:
        parts << uiText("filters.summary.available", "actionable only");
        break;
    case ViewFilter::remaining:
        parts << uiText("filters.summary.remaining", "remaining only");
        break;
    case ViewFilter::otherPeople:
        parts << uiText("filters.summary.otherPeople", "other people only");
        break;
    case ViewFilter::completed:
        parts << uiText("filters.summary.completed", "completed only");
        break;
    }
    if (const std::optional<ID<Tag>> tagId = filters.tagId()) {
        if (const std::optional<Tag> tag = store.tag(*tagId))
            parts << withName("filters.summary.tag", "tag: %@", tag->name);
        else
            parts << uiText("filters.summary.tagFilter", "tag filter");
    }
    // The test is on the project id, not on finding the project: an area together with a project
    // the store lacks gives just "project filter".
    if (filters.areaId && !filters.projectId) {
        if (const std::optional<Area> area = store.area(*filters.areaId))
            parts << withName("filters.summary.area", "area: %@", area->name);
        else
            parts << uiText("filters.summary.areaFilter", "area filter");
    }
    if (filters.projectId) {
        if (const std::optional<Project> project = store.project(*filters.projectId))
            parts << withName("filters.summary.project", "project: %@", project->name);
        else
            parts << uiText("filters.summary.projectFilter", "project filter");
    }
    return parts;
}

} // namespace vorlenk
