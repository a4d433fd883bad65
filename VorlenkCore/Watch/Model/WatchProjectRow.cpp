#include "VorlenkCore/Watch/Model/WatchProjectRow.h"

namespace vorlenk {

WatchProjectRow WatchProjectRow::of(const WatchProject& project) {
    const ProjectTaskTally& tally = project.tally;
    return {project.project.id,
            project.project.name,
            tally.total == 0 ? 0.0 : double(tally.completed) / double(tally.total),
            {tally.total - tally.completed, tally.overdue},
            project.project.isCompleted};
}

} // namespace vorlenk
