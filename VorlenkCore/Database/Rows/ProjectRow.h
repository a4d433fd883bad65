#pragma once

#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

// A project as a row of "project", one column per field.
template <> struct TableRecord<Project> {
    static const QString table;
    static const QStringList primaryKey;
    static Project decode(const Row& row);
    static void encode(const Project& project, RowValues& values);
};

} // namespace vorlenk
