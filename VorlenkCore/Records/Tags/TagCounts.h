#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Tags/Tag.h"
#include "VorlenkCore/Records/Tags/TagCount.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QHash>

namespace vorlenk {

class TagTree;

// The task counts the tags page and the watch show for every tag at once. Pure rules.
namespace TagCounts {

// Open: not completed, logged, a template or trashed, and not a header.
bool isOutstanding(const TaskItem& task);

// One entry for each tag of the tree and no other. The roll-up of a tag with descendants (real or
// mirrored) holds the open tasks carrying a tag of its branch plus their open direct subtasks, each once.
QHash<ID<Tag>, TagCount> counts(const TaskRows& tasks, const TagTree& tree);

} // namespace TagCounts

} // namespace vorlenk
