#include "VorlenkCore/Mutations/Writers/Containers/ProjectRowChanges.h"

#include "VorlenkCore/Capture/AreaCue.h"
#include "VorlenkCore/Mutations/MutationError.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Ranks/RankResolver.h"

namespace vorlenk::MutationWriter {

ChangeSet untrashProjects(const ProjectIds& ids, const WriteContext& context) {
    return modifyProjects(ids, context, [](Project& project) {
        project.isTrashed = false;
        project.trashedAt.reset();
        project.trashedBatchId.reset();
    });
}

ChangeSet reopenLoggedProjects(const ProjectIds& ids, const WriteContext& context) {
    return modifyProjects(ids, context, [](Project& project) {
        project.isCompleted = false;
        project.completedAt.reset();
        project.isLogged = false;
    });
}

ChangeSet clearProjectArea(const ProjectIds& ids, const WriteContext& context) {
    return modifyProjects(ids, context, [](Project& project) { project.areaId.reset(); });
}

ChangeSet reopenProject(const ProjectIds& ids, const WriteContext& context) {
    return modifyProjects(ids, context, [](Project& project) {
        project.isCompleted = false;
        project.completedAt.reset();
    });
}

ChangeSet setProjectArea(const ProjectIds& ids, const std::optional<ID<Area>>& areaId,
                         const WriteContext& context) {
    return modifyProjects(ids, context, [&](Project& project) { project.areaId = areaId; });
}

ChangeSet renameArea(const AreaIds& ids, const QString& name, const WriteContext& context) {
    return modifyAreas(ids, context, [&](Area& area) { area.name = name; });
}

ChangeSet setAreaCue(const AreaIds& ids, const std::optional<QString>& cue, const WriteContext& context) {
    return modifyAreas(ids, context, [&](Area& area) { area.cueColor = cue; });
}

ChangeSet write(const Mutation::ReopenProject& mutation, const WriteContext& context) {
    return reopenProject({mutation.id}, context);
}

ChangeSet write(const Mutation::RenameArea& mutation, const WriteContext& context) {
    return renameArea({mutation.id}, mutation.name, context);
}

ChangeSet write(const Mutation::SetAreaCue& mutation, const WriteContext& context) {
    std::optional<QString> cue;
    if (mutation.cue) {
        cue = AreaCue::normalised(*mutation.cue);
        if (!cue)
            throw MutationError(MutationError::InvalidCueColor{*mutation.cue});
    }
    return setAreaCue({mutation.id}, cue, context);
}

} // namespace vorlenk::MutationWriter
