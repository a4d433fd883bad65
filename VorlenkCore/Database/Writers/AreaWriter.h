#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Writers/EntitySnapshot.h"

#include <QDateTime>

namespace vorlenk::AreaWriter {

// Removes an area the server never saw, tombstones any other; the snapshot is the state afterwards.
AreaSnapshot remove(Connection& db, const ID<Area>& id, const QDateTime& now);

} // namespace vorlenk::AreaWriter
