/*
 * Decodes one queued row column by column and throws at the first value it cannot accept, so a
 * caller gets either a complete request or an exception.
 */
#include "VorlenkCore/Mutations/Upgrades/LegacyRequest.h"

#include "Platform/Database/DatabaseError.h"
#include "Platform/Database/Row.h"
#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

LegacyRequest LegacyRequest::decode(const Row& row) {
    using namespace RowColumns;
    LegacyRequest request;
    request.id = ID<TaskItem>(required<QString>(row, "id"));
    const QString operation = required<QString>(row, "operation");
    // The match is exact, including case.
    if (operation == u"upsert") {
        request.operation = Operation::upsert;
    } else if (operation == u"remove") {
        request.operation = Operation::remove;
    } else {
        throw RowDecodingError(QStringLiteral("operation"),
                               QStringLiteral("is not an operation: ") + operation);
    }
    // The body may be absent for either operation; replayLegacyRequest deals with an upsert that
    // has none.
    if (const auto body = optional<QString>(row, "body")) {
        request.body = LegacyBody::fromJson(CanonicalJson::parseObject(*body));
    }
    request.title = required<QString>(row, "title");
    // readQueue sorts by this time, so a row without it cannot take a place in the replay order.
    request.createdAt = required<QDateTime>(row, "createdAt");
    request.updatedAt = required<QDateTime>(row, "updatedAt");
    return request;
}

} // namespace vorlenk
