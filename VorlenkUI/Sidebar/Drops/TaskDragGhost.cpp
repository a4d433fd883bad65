/*
 * Formats dragged titles as a shortened first title and a count of the others.
 */
#include "VorlenkUI/Sidebar/Drops/TaskDragGhost.h"

namespace vorlenk {

QString TaskDragGhost::title(const QStringList& titles) {
    const QString first = titles.isEmpty() ? QString() : titles.front();
    if (first.size() <= maxTitle)
        return first;
    return first.left(maxTitle - 1) + QChar(0x2026);
}

QString TaskDragGhost::badge(const QStringList& titles) {
    if (titles.size() < 2)
        return {};
    // Three titles give "+2", because the first is shown by `title`.
    return u'+' + QString::number(titles.size() - 1);
}

} // namespace vorlenk
