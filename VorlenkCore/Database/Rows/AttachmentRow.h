#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Attachments/Attachment.h"

namespace vorlenk {

// An attachment's metadata as a row of "attachment", one column per field.
template <> struct TableRecord<Attachment> {
    static const QString table;
    static const QStringList primaryKey;
    static Attachment decode(const Row& row);
    static void encode(const Attachment& attachment, RowValues& values);
};

} // namespace vorlenk
