/*
 * Answers task queries from the performer's read model: by identifier, by a text scan of the
 * snapshot, or from today's sections as suggestions. Each path keeps open tasks only and copies
 * them into entities, so results do not follow later changes.
 */
#include "VorlenkIntents/TaskEntityQuery.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkIntents/EntityTextMatch.h"
#include "VorlenkIntents/IntentHost.h"

#include <limits>

namespace vorlenk {

std::vector<TaskEntity> TaskEntityQuery::entities(const QStringList& ids) const {
    std::vector<TaskEntity> result;
    const IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        return result;
    const WorkspaceStore& store = performer->readModel();
    // The result can be shorter than the list of identifiers, so callers pair them by the entity's
    // id and not by position.
    for (const QString& id : ids)
        if (const std::optional<TaskItem> task = store.task(ID<TaskItem>(id));
            task && TaskEntity::isOpen(*task))
            result.push_back(TaskEntity::from(*task));
    return result;
}

namespace {

std::vector<TaskEntity> matching(const QString& text, size_t limit) {
    const EntityTextMatch match = EntityTextMatch::prepare(text);
    std::vector<TaskEntity> result;
    const IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        return result;
    for (const TaskItem& task : performer->readModel().snapshot().tasks) {
        if (result.size() == limit)
            break;
        // The match reads the stored title, while the entity's title is bounded, so the matching
        // text may lie past what the entity shows.
        if (TaskEntity::isOpen(task) && match.matches(task.title))
            result.push_back(TaskEntity::from(task));
    }
    return result;
}

} // namespace

std::vector<TaskEntity> TaskEntityQuery::entitiesMatching(const QString& text) const {
    return matching(text, limit);
}

std::vector<TaskEntity> TaskEntityQuery::allMatching(const QString& text) const {
    return matching(text, std::numeric_limits<size_t>::max());
}

std::vector<TaskEntity> TaskEntityQuery::suggestedEntities() const {
    std::vector<TaskEntity> result;
    const IntentPerforming* performer = IntentHost::performer();
    if (!performer)
        return result;
    // Held in a local because the loop below takes the addresses of its two sections.
    const WorkspaceStore::TodaySections today = performer->readModel().todaySections();
    for (const SnapshotTasks* section : {&today.main, &today.due})
        for (const TaskItem* task : section->items()) {
            // Returns instead of breaking, as a break would leave only the inner loop and go on to
            // the next section. The limit spans both: 15 open tasks in main leave room for 5 from
            // due.
            if (result.size() == limit)
                return result;
            if (TaskEntity::isOpen(*task))
                result.push_back(TaskEntity::from(*task));
        }
    return result;
}

} // namespace vorlenk
