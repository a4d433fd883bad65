/*
 * Loads the whole mirror table in one sorted read; the literal 1 is a condition that every row
 * meets.
 */
#include "VorlenkCore/Database/Queries/TagMirrorQueries.h"

#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagMirrorRow.h"

namespace vorlenk::TagMirrorQueries {

std::vector<TagMirror> fetchAll(Connection& db) {
    return TableRows::fetchAll<TagMirror>(db, QStringLiteral(R"(1 ORDER BY "createdAt", "id")"));
}

} // namespace vorlenk::TagMirrorQueries
