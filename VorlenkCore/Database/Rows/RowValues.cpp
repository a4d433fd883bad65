#include "VorlenkCore/Database/Rows/RowValues.h"

namespace vorlenk {

std::optional<DatabaseValue> RowValues::value(QStringView column) const {
    for (const auto& [name, value] : columns_) {
        if (QStringView(name).compare(column, Qt::CaseInsensitive) == 0)
            return value;
    }
    return std::nullopt;
}

} // namespace vorlenk
