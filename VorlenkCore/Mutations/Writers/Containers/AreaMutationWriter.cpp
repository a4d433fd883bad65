#include "VorlenkCore/Mutations/Writers/Containers/AreaMutationWriter.h"

#include "VorlenkCore/Database/Queries/AreaQueries.h"
#include "VorlenkCore/Database/Queries/ProjectQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/AreaWriter.h"
#include "VorlenkCore/Database/Writers/ProjectWriter.h"
#include "VorlenkCore/Mutations/Writers/Containers/ContainerRanks.h"
#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskRowWriters.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankResolver.h"

namespace vorlenk::MutationWriter {

namespace {

std::vector<Area> normalAreasInOrder(Connection& db) {
    std::vector<Area> areas = AreaQueries::fetchVisible(db);
    std::erase_if(areas, [](const Area& area) { return area.areaType != AreaType::normal; });
    return RankOrder::sorted(areas);
}

} // namespace

ChangeSet write(const Mutation::CreateArea& mutation, const WriteContext& context) {
    refuseExistingRow(context.db, mutation.area.id);
    Area created = mutation.area;
    created.updatedAt = context.now;

    created.order =
        rankForNewRow(context.db, RankNeighbourhood::RankTable::area, created.id.rawValue, created.order,
                      QStringLiteral(R"("areaType" = ?)"), {toRaw(AreaType::normal)});

    const Synced<Area> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    return ChangeSet::areas({{created.id, std::nullopt}}, {{created.id, row}});
}

ChangeSet write(const Mutation::DeleteArea& mutation, const WriteContext& context) {
    const ID<Area>& id = mutation.id;
    const Synced<Area> stored = requireLive(context.db, id);
    const std::vector<Project> projects = ProjectQueries::fetchOrdered(context.db, id);
    QSet<QString> projectIds;
    ProjectIds projectList;
    for (const Project& project : projects) {
        projectIds.insert(project.id.rawValue);
        projectList.push_back(project.id);
    }

    std::vector<ID<TaskItem>> areaTasks;
    std::vector<ID<TaskItem>> projectTasks;
    for (const TaskItem& task :
         RankOrder::sorted(TaskQueries::fetchModels(context.db, TaskQueries::visibleRequest()))) {
        if (task.projectId) {
            if (projectIds.contains(task.projectId->rawValue))
                projectTasks.push_back(task.id);
        } else if (task.areaId == id) {
            areaTasks.push_back(task.id);
        }
    }

    const bool remove = mutation.contents == DeleteContents::remove;
    ChangeSet result;
    if (!areaTasks.empty())
        result += remove ? deleteTasks(areaTasks, context) : releaseTasksFromContainer(areaTasks, context);
    if (!projectTasks.empty())
        result += remove ? deleteTasks(projectTasks, context) : clearTaskArea(projectTasks, context);
    if (!projectList.empty()) {
        if (remove) {
            for (const ID<Project>& projectId : projectList) {
                const auto row = ProjectQueries::fetchSynced(context.db, projectId);
                result += ChangeSet::projects({{projectId, row}},
                                              {ProjectWriter::remove(context.db, projectId, context.now)});
            }
        } else {
            result += clearProjectArea(projectList, context);
        }
    }
    result += ChangeSet::areas({{id, stored}}, {AreaWriter::remove(context.db, id, context.now)});
    return result;
}

ChangeSet write(const Mutation::ReorderAreas& mutation, const WriteContext& context) {
    // An area named twice moves once, at its first place in the list.
    AreaIds moved;
    QSet<ID<Area>> excluded;
    for (const ID<Area>& id : mutation.ids) {
        if (!excluded.contains(id)) {
            excluded.insert(id);
            moved.push_back(id);
        }
    }
    requireVisibleRows(context.db, moved);
    const auto slot = RankResolver::rootSlot(mutation.at, normalAreasInOrder(context.db), excluded);
    const RankResolver::MovePlan plan =
        planTopLevelMove(context.db, RankNeighbourhood::RankTable::area, moved, slot.raw());
    return modifyAreas(moved, context, [&](Area& area) {
        if (const auto rank = plan.ranks.constFind(area.id.rawValue); rank != plan.ranks.constEnd())
            area.order = *rank;
    });
}

} // namespace vorlenk::MutationWriter
