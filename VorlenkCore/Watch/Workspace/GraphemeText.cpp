#include "VorlenkCore/Watch/Workspace/GraphemeText.h"

#include <QTextBoundaryFinder>

namespace vorlenk {

qint64 GraphemeText::count(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 seen = 0;
    while (finder.toNextBoundary() > 0)
        ++seen;
    return seen;
}

QString GraphemeText::left(const QString& text, qint64 count) {
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 seen = 0;
    qsizetype at = 0;
    while ((at = finder.toNextBoundary()) > 0) {
        if (++seen == count)
            return text.left(at);
    }
    return text;
}

QString GraphemeText::capped(const QString& text, qint64 limit, bool* cut) {
    const bool fits = qint64(text.size()) <= limit || count(text) <= limit;
    if (cut)
        *cut = !fits;
    if (fits)
        return text;
    return left(text, limit - 1).trimmed() + QStringLiteral("\u2026");
}

} // namespace vorlenk
