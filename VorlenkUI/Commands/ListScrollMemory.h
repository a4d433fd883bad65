#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>

namespace vorlenk {

// Where a page's list stood when it last left the screen: the row at its top and that row's place. A
// page built again (the window keeps only so many) opens at that row, or, when the row has gone, at the
// same place, so coming back to a page never jumps to its start.
struct ListScrollMemory {
    QString topRowId{};
    qsizetype topIndex = 0;

    // The index of the row to show at the top among the rows shown now: the remembered row where it is
    // now, else the remembered place within the rows there are; 0 for an empty list.
    qsizetype restoreIndex(const QStringList& rows) const {
        if (rows.isEmpty())
            return 0;
        if (const qsizetype found = rows.indexOf(topRowId); !topRowId.isEmpty() && found >= 0)
            return found;
        return std::clamp<qsizetype>(topIndex, 0, rows.size() - 1);
    }

    bool operator==(const ListScrollMemory&) const = default;
};

} // namespace vorlenk
