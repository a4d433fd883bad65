#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"

#include <vector>

namespace vorlenk::TagMirrorQueries {

// Every mirror row (they carry no sync state), by creation, then id.
std::vector<TagMirror> fetchAll(Connection& db);

} // namespace vorlenk::TagMirrorQueries
