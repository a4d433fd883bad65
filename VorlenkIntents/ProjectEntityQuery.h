#pragma once

#include "VorlenkIntents/ProjectEntity.h"

#include <QStringList>
#include <vector>

namespace vorlenk {

// Finds open projects for automation in the installed performer's read model; answers nothing while no
// performer is installed. Main thread only.
struct ProjectEntityQuery {
    static constexpr size_t limit = 20;

    // Each identifier on its own, in the order given; unknown or closed projects are skipped.
    std::vector<ProjectEntity> entities(const QStringList& ids) const;
    // Open projects in snapshot order whose name holds the text; at most `limit`.
    std::vector<ProjectEntity> entitiesMatching(const QString& text) const;
    // The first open projects of the snapshot; at most `limit`.
    std::vector<ProjectEntity> suggestedEntities() const;
    // Every open project whose name holds the text, in snapshot order: the command line lists them all.
    std::vector<ProjectEntity> allMatching(const QString& text) const;
};

} // namespace vorlenk
