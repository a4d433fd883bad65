#include "VorlenkCore/Database/TagMirrorQueries.h"

#include "VorlenkCore/Database/TableRows.h"
#include "VorlenkCore/Database/TagMirrorRow.h"

namespace vorlenk::TagMirrorQueries {

std::vector<TagMirror> fetchAll(Connection& db) {
    return TableRows::fetchAll<TagMirror>(db, QStringLiteral(R"(1 ORDER BY "createdAt", "id")"));
}

} // namespace vorlenk::TagMirrorQueries
