#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Area.h"

namespace vorlenk {

// An area as a row of "area", one column per field.
template <> struct TableRecord<Area> {
    static const QString table;
    static const QStringList primaryKey;
    static Area decode(const Row& row);
    static void encode(const Area& area, RowValues& values);
};

} // namespace vorlenk
