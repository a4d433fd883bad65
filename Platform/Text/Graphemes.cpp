#include "Platform/Text/Graphemes.h"

#include <QTextBoundaryFinder>
#include <algorithm>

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

QString boundedText(const QString& text, qsizetype count) {
    if (count <= 0)
        return QString();
    // No character of a text this short can be longer than the longest kept, nor can it have more; nor
    // can one of a text written in letters below the combining marks alone (at most "\r\n", two units).
    if (text.size() <= count &&
        (text.size() <= longestCharacter ||
         std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0300; })))
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end - start > longestCharacter) {
            qsizetype cut = start + longestCharacter;
            if (text.at(cut - 1).isHighSurrogate())
                --cut;
            return text.left(cut);
        }
        if (++seen == count)
            return text.left(end);
        start = end;
    }
    return text;
}

} // namespace vorlenk
