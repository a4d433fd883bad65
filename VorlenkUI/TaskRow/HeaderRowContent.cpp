/*
 * Builds a header row's content from its record and the row density, with placeholder() standing
 * in for an empty title.
 */
#include "VorlenkUI/TaskRow/HeaderRowContent.h"

#include "VorlenkUI/Design/Type/RowFonts.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString HeaderRowContent::placeholder() {
    return uiText("row.untitledHeader", "New Header");
}

HeaderRowContent HeaderRowContent::make(const TaskItem& header, RowDensity density) {
    const bool compact = density == RowDensity::compact;
    HeaderRowContent content;
    // Set before the title, which is chosen by it; the flag also tells a real title "New Header"
    // from the placeholder.
    content.isPlaceholder = header.title.isEmpty();
    content.title = content.isPlaceholder ? placeholder() : header.title;
    const FontSpec font = RowFonts::headerTitle(density);
    content.fontSize = font.pointSize;
    content.fontFace = font.face;
    content.topPadding = compact ? 8 : 12;
    return content;
}

} // namespace vorlenk
