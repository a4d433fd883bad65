#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk::RowColumns {

void failValue(const Row& row, int index, const char* expected) {
    throw RowDecodingError(row.columnName(index),
                           QStringLiteral("holds %1, not %2")
                               .arg(row.value(index).debugDescription(), QString::fromLatin1(expected)));
}

std::optional<LexoRank> rank(const Row& row, QAnyStringView name) {
    return LexoRank::fromRaw(columnText(row.value(columnIndex(row, name))));
}

} // namespace vorlenk::RowColumns
