#pragma once

#include "VorlenkUI/ListModel/ListModel.h"

#include <vector>

namespace vorlenk::SnapshotContextParents {

// ListModel::markContextParents for sections whose task rows all are rows of one snapshot, which holds each
// task once: a task is known by the address of its row, so no id is hashed.
void mark(std::vector<ListModel::Section>& sections);

} // namespace vorlenk::SnapshotContextParents
