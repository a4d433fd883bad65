#pragma once

#include "Platform/Database/Row.h"
#include "VorlenkCore/Database/Rows/RowValues.h"

#include <QString>
#include <QStringList>

namespace vorlenk {

// How a record kind maps to one table. Each kind specialises it with:
//   static const QString table;              the table's name
//   static const QStringList primaryKey;     the key's columns
//   static T decode(const Row& row);         reads the record by its column names; throws RowDecodingError
//   static void encode(const T&, RowValues&) writes every column of the record
template <class T> struct TableRecord;

} // namespace vorlenk
