/*
 * Answers project queries from the performer's read model in two ways: by looking up each
 * identifier, or by one scan of the snapshot that the three text queries share with different
 * texts and limits. Both ways pass over projects that are not open.
 */
#include "VorlenkIntents/ProjectEntityQuery.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkIntents/EntityTextMatch.h"
#include "VorlenkIntents/IntentHost.h"

#include <limits>

namespace vorlenk {

namespace {

std::vector<ProjectEntity> matching(const QString& text, size_t limit) {
    const EntityTextMatch match = EntityTextMatch::prepare(text);
    std::vector<ProjectEntity> result;
    const IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        return result;
    for (const Project& project : performer->readModel().snapshot().projects) {
        // Checked before each project, so the scan ends once the limit is filled: with 20, the
        // project after the twentieth match is no longer looked at.
        if (result.size() == limit)
            break;
        if (ProjectEntity::isOpen(project) && match.matches(project.name))
            result.push_back(ProjectEntity::from(project));
    }
    return result;
}

} // namespace

std::vector<ProjectEntity> ProjectEntityQuery::entities(const QStringList& ids) const {
    std::vector<ProjectEntity> result;
    const IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        return result;
    const WorkspaceStore& store = performer->readModel();
    // An identifier given twice yields its project twice, and no limit applies.
    for (const QString& id : ids)
        if (const std::optional<Project> project = store.project(ID<Project>(id));
            project && ProjectEntity::isOpen(*project))
            result.push_back(ProjectEntity::from(*project));
    return result;
}

std::vector<ProjectEntity> ProjectEntityQuery::entitiesMatching(const QString& text) const {
    return matching(text, limit);
}

std::vector<ProjectEntity> ProjectEntityQuery::suggestedEntities() const {
    return matching({}, limit);
}

std::vector<ProjectEntity> ProjectEntityQuery::allMatching(const QString& text) const {
    // The largest size_t is a count the result cannot reach, so the scan runs to the end of the
    // snapshot.
    return matching(text, std::numeric_limits<size_t>::max());
}

} // namespace vorlenk
