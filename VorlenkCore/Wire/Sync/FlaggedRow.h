#pragma once

#include "VorlenkCore/Wire/Sync/EntityKind.h"

#include <QString>
#include <optional>

namespace vorlenk {

// A row whose push keeps failing, as the user is shown it.
struct FlaggedRow {
    EntityKind kind = EntityKind::tasks;
    QString rowId{};
    QString title{};
    // The row's last error.
    std::optional<QString> reason{};
    // The failing push is a deletion.
    bool isDelete = false;

    // The kind's route name, "/" and the row id: "tasks/abc".
    QString id() const { return toRaw(kind) + QLatin1Char('/') + rowId; }

    bool operator==(const FlaggedRow&) const = default;
};

} // namespace vorlenk
