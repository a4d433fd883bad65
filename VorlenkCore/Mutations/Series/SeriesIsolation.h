#pragma once

#include "Platform/Database/Connection.h"
#include "Platform/Database/DatabaseError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <exception>

namespace vorlenk {

// Runs the writes of one series in a savepoint. A series whose rows, rule or identifiers cannot be read
// or written is logged and left exactly as it was, so the other series and the caller's own write go
// on: one broken template must not stop every series, nor the completion of a task. Database failures
// are the caller's and pass on.
template <class Body>
ChangeSet isolatedSeriesWrite(Connection& db, const ID<TaskItem>& templateId, const char* step, Body&& body) {
    try {
        return db.inSavepoint(std::forward<Body>(body));
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& error) {
        qCWarning(lcSeries).noquote()
            << QStringLiteral("Skipped series %1 (%2): %3")
                   .arg(templateId.rawValue, QLatin1String(step), QString::fromUtf8(error.what()));
        return ChangeSet::empty();
    }
}

} // namespace vorlenk
