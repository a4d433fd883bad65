/*
 * Maps the single workspace row between its table and a value type, builds the default for a
 * workspace without one, and hashes it. Mode and environment are stored as text through the codecs
 * in the header, which decode and encode share. Saving is left to the caller.
 */
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"

#include <QHashFunctions>

namespace vorlenk {

WorkspaceRecord WorkspaceRecord::defaultFor(APIEnvironment environment) {
    WorkspaceRecord record;
    // Everything else keeps its initializer: id 1, local mode, no account. Without this line the
    // environment would stay prod.
    record.environment = environment;
    return record;
}

size_t qHash(const WorkspaceRecord& record, size_t seed) {
    // Absent numbers hash as -1. Such overlaps only cost a collision, since equality compares the
    // optionals themselves.
    return qHashMulti(seed, record.id, int(record.mode), record.accountEmail.value_or(QString()),
                      bool(record.accountEmail), int(record.environment),
                      record.accountUserId.value_or(QString()), record.trashRetentionDays.value_or(-1),
                      record.captureGrammar.value_or(-1));
}

const QString TableRecord<WorkspaceRecord>::table = QStringLiteral("workspace");
const QStringList TableRecord<WorkspaceRecord>::primaryKey{QStringLiteral("id")};

WorkspaceRecord TableRecord<WorkspaceRecord>::decode(const Row& row) {
    using namespace RowColumns;
    // Positional, in field order; trashRetentionDays and captureGrammar share a type, so the
    // compiler would not catch a swap.
    return WorkspaceRecord{
        required<qint64>(row, u"id"),
        required<WorkspaceMode>(row, u"mode"),
        optional<QString>(row, u"accountEmail"),
        required<APIEnvironment>(row, u"environment"),
        optional<QString>(row, u"accountUserId"),
        optional<qint64>(row, u"trashRetentionDays"),
        optional<qint64>(row, u"captureGrammar"),
    };
}

void TableRecord<WorkspaceRecord>::encode(const WorkspaceRecord& record, RowValues& values) {
    values.set(QStringLiteral("id"), record.id)
        .set(QStringLiteral("mode"), record.mode)
        .set(QStringLiteral("accountEmail"), record.accountEmail)
        .set(QStringLiteral("environment"), record.environment)
        .set(QStringLiteral("accountUserId"), record.accountUserId)
        .set(QStringLiteral("trashRetentionDays"), record.trashRetentionDays)
        .set(QStringLiteral("captureGrammar"), record.captureGrammar);
}

} // namespace vorlenk
