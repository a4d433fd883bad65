#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QString>
#include <optional>

namespace vorlenk {

// A header row: the header's bold title over a hairline. An empty title (checked untrimmed) shows the
// "New Header" placeholder in the secondary ink; a title of blanks shows the blanks.
struct HeaderRowContent {
    QString title;
    bool isPlaceholder = false;
    // The title's size and face under the reading font (none: the system font).
    double fontSize = 13;
    double topPadding = 12;
    std::optional<QString> fontFace{};

    static HeaderRowContent make(const TaskItem& header, RowDensity density);
    // The rename field's placeholder.
    static QString placeholder();

    bool operator==(const HeaderRowContent&) const = default;
};

} // namespace vorlenk
