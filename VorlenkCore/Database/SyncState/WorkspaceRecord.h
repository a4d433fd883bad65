#pragma once

#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceMode.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The single row of "workspace": local or attached to an account, its environment, and what the server
// announced about trash retention and the capture grammar.
struct WorkspaceRecord {
    qint64 id = 1;
    WorkspaceMode mode = WorkspaceMode::local;
    std::optional<QString> accountEmail;
    APIEnvironment environment = APIEnvironment::prod;
    std::optional<QString> accountUserId;
    std::optional<qint64> trashRetentionDays;
    std::optional<qint64> captureGrammar;

    // The row of a workspace that has none yet: local, no account, nothing announced.
    static WorkspaceRecord defaultFor(APIEnvironment environment);

    bool operator==(const WorkspaceRecord&) const = default;
};

size_t qHash(const WorkspaceRecord& record, size_t seed = 0);

template <>
struct ColumnCodec<WorkspaceMode> : RawTextColumnCodec<WorkspaceMode, toRaw, workspaceModeFromRaw> {
    static constexpr auto expected = "a workspace mode";
};

template <>
struct ColumnCodec<APIEnvironment> : RawTextColumnCodec<APIEnvironment, toRaw, apiEnvironmentFromRaw> {
    static constexpr auto expected = "a server environment";
};

template <> struct TableRecord<WorkspaceRecord> {
    static const QString table;
    static const QStringList primaryKey;
    static WorkspaceRecord decode(const Row& row);
    static void encode(const WorkspaceRecord& record, RowValues& values);
};

} // namespace vorlenk
