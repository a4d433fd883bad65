#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Tags/TagMirror.h"

namespace vorlenk {

// A tag mirror as a row of "tag_mirror", which has no sync columns.
template <> struct TableRecord<TagMirror> {
    static const QString table;
    static const QStringList primaryKey;
    static TagMirror decode(const Row& row);
    static void encode(const TagMirror& record, RowValues& values);
};

} // namespace vorlenk
