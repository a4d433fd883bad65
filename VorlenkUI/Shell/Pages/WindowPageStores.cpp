#include "VorlenkUI/Shell/Pages/WindowPageStores.h"

#include "VorlenkUI/Forecast/ForecastSections.h"

namespace vorlenk {

QList<ID<Project>> WindowPageStores::reviewProjectIds() const {
    QList<ID<Project>> ids;
    for (const Project& project : stores_.review().projects())
        ids.append(project.id);
    return ids;
}

std::optional<ID<Project>> WindowPageStores::reviewSelectedProjectId() const {
    return stores_.review().selectedProjectId();
}

QList<QString> WindowPageStores::logbookRowIds() const {
    return LogbookStore::rowIds(stores_.logbook().rows());
}

QSet<QString> WindowPageStores::logbookSelectedRowIds() const {
    return stores_.logbook().selectedRowIds();
}

void WindowPageStores::setLogbookSelectedRowIds(QSet<QString> ids) {
    stores_.logbook().setSelectedRowIds(std::move(ids));
}

void WindowPageStores::requestLogbookDelete() {
    stores_.logbook().requestDelete();
}

QList<ID<TaskItem>> WindowPageStores::forecastTaskIds(const ListFilters& filters) const {
    QList<ID<TaskItem>> ids;
    for (const ListModel::Section& section :
         ForecastSections::sections(stores_.forecast(), stores_.store(), filters)) {
        if (section.isCollapsed)
            continue;
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem())
                ids.append(task->id);
    }
    return ids;
}

void WindowPageStores::logbookFilterChanged() {
    stores_.logbook().pruneSelection();
}

} // namespace vorlenk
