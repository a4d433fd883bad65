#pragma once

#include "VorlenkIntents/TaskEntity.h"

#include <QStringList>
#include <vector>

namespace vorlenk {

// Finds open tasks for automation in the installed performer's read model; never reads the database,
// never writes, answers nothing while no performer is installed. Main thread only.
struct TaskEntityQuery {
    static constexpr size_t limit = 20;

    // Each identifier on its own, in the order given; unknown or closed tasks are skipped.
    std::vector<TaskEntity> entities(const QStringList& ids) const;
    // Open tasks in snapshot order whose title holds the text; at most `limit`.
    std::vector<TaskEntity> entitiesMatching(const QString& text) const;
    // Today's main section, then its due section; at most `limit`.
    std::vector<TaskEntity> suggestedEntities() const;
    // Every open task whose title holds the text, in snapshot order: the command line lists them all.
    std::vector<TaskEntity> allMatching(const QString& text) const;
};

} // namespace vorlenk
