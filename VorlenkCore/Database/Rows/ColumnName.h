#pragma once

#include <QLatin1String>
#include <QString>

namespace vorlenk {

// A column's name as text, made once per name rather than at every write: pulled pages and snapshots
// encode rows by the thousand, and each name would otherwise be copied into a new string every time.
template <const QLatin1String& Name> const QString& columnName() {
    static const QString name(Name);
    return name;
}

} // namespace vorlenk
