#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Writers/EntitySnapshot.h"

#include <QDateTime>

namespace vorlenk::ProjectWriter {

// Removes the project's attachment rows outright, then removes a project the server never saw or
// tombstones any other; the snapshot is the state afterwards. A missing project touches nothing.
ProjectSnapshot remove(Connection& db, const ID<Project>& id, const QDateTime& now);

} // namespace vorlenk::ProjectWriter
