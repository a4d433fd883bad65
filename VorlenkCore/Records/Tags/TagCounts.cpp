/*
 * Counts from scratch by filling a temporary TagTally and asking it once; the tally in turn calls
 * isOutstanding to decide which tasks count.
 */
#include "VorlenkCore/Records/Tags/TagCounts.h"

#include "VorlenkCore/Records/Tags/TagTally.h"
#include "VorlenkCore/Records/TaskRows.h"

namespace vorlenk {

bool TagCounts::isOutstanding(const TaskItem& task) {
    return task.isOpen();
}

QHash<ID<Tag>, TagCount> TagCounts::counts(const TaskRows& tasks, const TagTree& tree) {
    return TagTally(tasks).counts(tree);
}

} // namespace vorlenk
