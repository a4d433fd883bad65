#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Design/RowDensity.h"

#include <QString>

namespace vorlenk {

// A header row: the header's bold title over a hairline. An empty title (checked untrimmed) shows the
// "New Header" placeholder in the secondary ink; a title of blanks shows the blanks.
struct HeaderRowContent {
    QString title;
    bool isPlaceholder = false;
    double fontSize = 13;
    double topPadding = 12;

    static HeaderRowContent make(const TaskItem& header, RowDensity density);
    // The rename field's placeholder.
    static QString placeholder();

    bool operator==(const HeaderRowContent&) const = default;
};

} // namespace vorlenk
