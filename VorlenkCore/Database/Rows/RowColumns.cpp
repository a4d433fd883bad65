/*
 * Builds the error for a column value of the wrong kind, and reads ranks leniently.
 */
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk::RowColumns {

void failValue(const Row& row, int index, const char* expected) {
    // One arg call fills both places, so a stored text that itself contains %2 is left as it is.
    throw RowDecodingError(row.columnName(index),
                           QStringLiteral("holds %1, not %2")
                               .arg(row.value(index).debugDescription(), QString::fromLatin1(expected)));
}

std::optional<LexoRank> rank(const Row& row, int index) {
    return LexoRank::fromRaw(columnText(row.value(index)));
}

} // namespace vorlenk::RowColumns
