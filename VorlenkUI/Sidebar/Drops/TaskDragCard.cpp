/*
 * Builds the drag card's texts from the dragged titles, measuring length in UTF-16 units.
 */
#include "VorlenkUI/Sidebar/Drops/TaskDragCard.h"

namespace vorlenk {

QString TaskDragCard::title(const QStringList& titles) {
    const QString first = titles.isEmpty() ? QString() : titles.front();
    if (first.size() <= maxTitle)
        return first;
    // A title of 41 units keeps 39 and gains the ellipsis, making 40.
    return first.left(maxTitle - 1) + QChar(0x2026);
}

QString TaskDragCard::badge(const QStringList& titles) {
    if (titles.size() < 2)
        return {};
    return u'+' + QString::number(titles.size() - 1);
}

} // namespace vorlenk
