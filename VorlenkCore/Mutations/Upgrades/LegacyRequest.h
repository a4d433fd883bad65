#pragma once

#include "VorlenkCore/Database/SyncState/SyncMeta.h"
#include "VorlenkCore/Mutations/Upgrades/LegacyBody.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

class Row;

// One queued repeat-rule change of an older version (a row of "recurrence_request"): make the task
// repeat or replace its rule, or stop its series.
struct LegacyRequest {
    enum class Operation { upsert, remove };

    ID<TaskItem> id{};
    Operation operation = Operation::upsert;
    std::optional<LegacyBody> body{};
    QString title{};
    QDateTime createdAt{};
    QDateTime updatedAt{};

    // Throws RowDecodingError or JsonError when the row cannot be read: an unknown operation, a body
    // that is not a rule of the older form.
    static LegacyRequest decode(const Row& row);

    bool operator==(const LegacyRequest&) const = default;
};

} // namespace vorlenk
