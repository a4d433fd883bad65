/*
 * Builds the line ids by which LogbookPage matches clicks, folds and revealed rows.
 */
#include "VorlenkUI/LogbookReview/LogbookRowItem.h"

namespace vorlenk {

QString LogbookRowItem::id() const {
    if (const Header* header = headerValue())
        return QStringLiteral("header-") + toRaw(header->bucket);
    return std::get<LogbookRow>(value).id();
}

} // namespace vorlenk
