#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Tags/Tag.h"

namespace vorlenk {

// A tag as a row of "tag", one column per field.
template <> struct TableRecord<Tag> {
    static const QString table;
    static const QStringList primaryKey;
    static Tag decode(const Row& row);
    static void encode(const Tag& record, RowValues& values);
};

} // namespace vorlenk
