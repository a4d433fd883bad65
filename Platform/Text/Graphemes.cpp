#include "Platform/Text/Graphemes.h"

#include <QTextBoundaryFinder>

namespace vorlenk {

QString leadingGraphemes(const QString& text, qsizetype count) {
    // Every cluster holds at least one UTF-16 unit, so a text this short cannot have more.
    if (text.size() <= count)
        return text;
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count)
            return text.left(finder.position());
    }
    return text;
}

} // namespace vorlenk
