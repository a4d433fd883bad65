/*
 * Flattens a note inline's spans, which may overlap, into separate display runs, and cuts long
 * inlines into smaller ones. The first job paints intents and links onto one slot per UTF-16 unit
 * and then merges equal neighbours into runs. The second finds ranges on grapheme boundaries, line
 * by line, and hands each range to the slicer, which clips and shifts the spans. Sizes are counted
 * in graphemes, while ranges and spans stay in UTF-16 positions, so the two must not be mixed.
 */
#include "VorlenkCore/Notes/NoteStyledText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace vorlenk {

namespace {

// Whether a UTF-16 position falls between two characters' encodings.
bool isBoundary(const QString& text, qsizetype position) {
    // The range checks come first so that both at() calls stay inside the text. With "a", a
    // surrogate pair and "b", positions 1 and 3 pass and position 2 does not.
    return position <= 0 || position >= text.size() || !text.at(position).isLowSurrogate() ||
           !text.at(position - 1).isHighSurrogate();
}

} // namespace

// Bits add up within one style: bold with strike gives 2 + 32 = 34.
int NoteStyledText::intentsOf(NoteStyle style) {
    int intents = 0;
    if (style.contains(NoteStyle::bold()))
        intents |= strongEmphasis;
    if (style.contains(NoteStyle::italic()))
        intents |= emphasis;
    if (style.contains(NoteStyle::strike()))
        intents |= strikethrough;
    if (style.contains(NoteStyle::code()))
        intents |= code;
    return intents;
}

bool NoteStyledText::isAllowedLink(const QUrl& url) {
    // A relative URL has an empty scheme and therefore fails the comparison.
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == u"http" || scheme == u"https" || scheme == u"mailto" || scheme == u"tel");
}

NoteStyledText NoteStyledText::from(const NoteInline& content) {
    const qsizetype size = content.text.size();
    std::vector<int> intents(size_t(size), 0);
    std::vector<std::optional<QUrl>> links(static_cast<size_t>(size));
    for (const NoteSpan& span : content.spans) {
        const auto range = content.rangeOf(span);
        if (!range || !isBoundary(content.text, range->first) || !isBoundary(content.text, range->second))
            continue;
        // An empty style keeps the intents set earlier, so a span with only a link does not remove
        // bold. A style that is not empty replaces the whole bit set: bold over 0 to 5, then
        // italic over 3 to 8, leaves 2 on units 0 to 2 and 1 on units 3 to 7, never 3.
        if (!span.style.isEmpty())
            std::fill(intents.begin() + range->first, intents.begin() + range->second, intentsOf(span.style));
        if (span.link) {
            const QUrl url(*span.link, QUrl::StrictMode);
            // A link that is refused leaves an earlier link over the same characters in place.
            if (!url.scheme().isEmpty() && isAllowedLink(url))
                std::fill(links.begin() + range->first, links.begin() + range->second, url);
        }
    }
    NoteStyledText result{content.text, {}};
    // Each pass takes the longest stretch equal to slot i, with end exclusive. Intents 2 2 0 0 1
    // without links give the runs (0, 2) and (4, 1); the plain stretch between them is passed
    // over.
    for (qsizetype i = 0; i < size;) {
        qsizetype end = i + 1;
        while (end < size && intents[size_t(end)] == intents[size_t(i)] &&
               links[size_t(end)] == links[size_t(i)])
            ++end;
        if (intents[size_t(i)] != 0 || links[size_t(i)])
            result.runs.push_back({i, end - i, intents[size_t(i)], links[size_t(i)]});
        i = end;
    }
    return result;
}

// Needs 0 <= from <= to <= text size, as sliced() requires. A span from 4 with length 6, cut by
// the slice 6 to 20, becomes start 0, length 4.
NoteInline noteSlice(const NoteInline& content, qsizetype from, qsizetype to) {
    NoteInline piece{content.text.sliced(from, to - from), {}};
    for (const NoteSpan& span : content.spans) {
        if (span.start < 0 || span.length < 0)
            continue;
        const qint64 start = std::max<qint64>(span.start, from);
        const qint64 end = std::min<qint64>(span.start + span.length, to);
        // Also drops spans that merely touch the slice at one of its ends, which would otherwise
        // come out with length 0.
        if (end <= start)
            continue;
        piece.spans.push_back({start - from, end - start, span.style, span.link});
    }
    return piece;
}

// Needs a size of at least 1, because each cut moves forward by at most that many characters.
std::vector<NoteInline> notePieces(const NoteInline& content, qint64 size) {
    const QString& text = content.text;
    // Character boundaries as UTF-16 positions, the text's end included.
    std::vector<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder returns -1 once it is past the end, which ends the loop.
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        boundaries.push_back(at);
    if (boundaries.empty() || boundaries.back() != text.size())
        boundaries.push_back(text.size());
    const auto characterCount = qint64(boundaries.size()) - 1;
    if (characterCount <= size)
        return {content};
    // Turns a UTF-16 position into a character index; a position inside a character gives the
    // index of the next boundary.
    const auto indexOf = [&boundaries](qsizetype position) {
        return qint64(std::lower_bound(boundaries.begin(), boundaries.end(), position) - boundaries.begin());
    };
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype lineStart = 0;
    // Equality is let in so that the last line is handled even when it is empty. The line that
    // ends at the text's end sets lineStart to size + 1, which stops the loop.
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        if (!line.trimmed().isEmpty()) {
            qint64 rest = indexOf(lineStart);
            const qint64 last = indexOf(lineEnd);
            while (last - rest > size) {
                const qint64 cut = rest + size;
                qint64 end = cut;
                // Looks backwards for a space, stopping before rest so that a piece is never
                // empty; without a space the piece is cut at full size. With size 8, "hello world"
                // has its cut at 8, finds the space at 5 and yields "hello" and "world".
                for (qint64 c = cut - 1; c > rest; --c) {
                    if (text.at(boundaries[size_t(c)]) == u' ') {
                        end = c;
                        break;
                    }
                }
                ranges.emplace_back(boundaries[size_t(rest)], boundaries[size_t(end)]);
                rest = end;
                // Spaces at the break belong to neither piece. If only spaces remain, rest reaches
                // last and no further range is added.
                while (rest < last && text.at(boundaries[size_t(rest)]) == u' ')
                    ++rest;
            }
            if (rest < last)
                ranges.emplace_back(boundaries[size_t(rest)], boundaries[size_t(last)]);
        }
        lineStart = lineEnd + 1;
    }
    std::vector<NoteInline> pieces;
    // A span that crosses a cut appears in both pieces, clipped to each.
    for (const auto& [from, to] : ranges)
        pieces.push_back(noteSlice(content, from, to));
    return pieces;
}

} // namespace vorlenk
