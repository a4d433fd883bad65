/*
 * Derives one string key per result line by visiting its variant, so headings and hits can be
 * matched alike.
 */
#include "VorlenkUI/QuickFind/QuickFindItem.h"

#include "Platform/Util/Overloaded.h"

namespace vorlenk {

QString QuickFindItem::id() const {
    return std::visit(
        Overloaded{
            [](const Header& header) { return QStringLiteral("header-") + toRaw(header.section); },
            [](const Hit& hit) { return hit.hit.id(); },
        },
        value);
}

} // namespace vorlenk
