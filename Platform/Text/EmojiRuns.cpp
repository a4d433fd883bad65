/*
 * Splits text into emoji and plain runs. ICU finds the ends of the character clusters, each
 * cluster is classed as a whole by its code points, and neighbours of the same class are merged.
 * Positions are UTF-16 units throughout, so they index the QString directly.
 */
#include "Platform/Text/EmojiRuns.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>

namespace vorlenk {
namespace {

constexpr char32_t textSelector = 0xFE0E;
constexpr char32_t emojiSelector = 0xFE0F;
constexpr char32_t keycap = 0x20E3;
constexpr char32_t joiner = 0x200D;

bool isEmoji(QStringView cluster) {
    const QList<uint> points = cluster.toUcs4();
    if (points.isEmpty())
        return false;
    const UChar32 first = UChar32(points.front());
    if (!u_hasBinaryProperty(first, UCHAR_EMOJI))
        return false;
    // Tested ahead of the rules that accept a cluster, so a request for text presentation wins
    // over a symbol's emoji default.
    if (points.contains(textSelector))
        return false;
    // This is how a digit can become an emoji: U+0031 U+FE0F U+20E3 passes here, while a bare
    // U+0031 falls through to the last test and stays text.
    if (points.contains(emojiSelector) || points.contains(keycap))
        return true;
    if (u_hasBinaryProperty(first, UCHAR_EMOJI_PRESENTATION) ||
        u_hasBinaryProperty(first, UCHAR_REGIONAL_INDICATOR))
        return true;
    if (points.size() > 1 && points.contains(joiner))
        return true;
    // Text by default: the symbols from the miscellaneous symbols on are meant as emoji in a title; the
    // digits, arrows, "©" and "™" before them are letters' company and stay text.
    return first >= 0x2600;
}

std::unique_ptr<icu::BreakIterator> clustersOf(const QString& text, icu::UnicodeString& source) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return nullptr;
    // Borrows the units of `text` without copying them, and the iterator in turn reads `source`;
    // both must outlive the returned iterator, which is why the caller supplies `source`.
    source = icu::UnicodeString(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    clusters->setText(source);
    return clusters;
}

} // namespace

std::vector<qsizetype> graphemeEnds(const QString& text) {
    std::vector<qsizetype> ends;
    icu::UnicodeString source;
    std::unique_ptr<icu::BreakIterator> clusters = clustersOf(text, source);
    if (!clusters) {
        // Without an iterator the whole text counts as one cluster, so the runs still join to the
        // full text.
        if (!text.isEmpty())
            ends.push_back(text.size());
        return ends;
    }
    clusters->first();
    for (int32_t end = clusters->next(); end != icu::BreakIterator::DONE; end = clusters->next())
        ends.push_back(qsizetype(end));
    return ends;
}

std::vector<EmojiRun> emojiRuns(const QString& text) {
    std::vector<EmojiRun> found;
    qsizetype start = 0;
    for (const qsizetype end : graphemeEnds(text)) {
        const QStringView cluster = QStringView(text).mid(start, end - start);
        const bool emoji = isEmoji(cluster);
        // "Hi 🎉🎉!" has cluster ends 1, 2, 3, 5, 7, 8 and gives three runs: "Hi ", "🎉🎉" and "!".
        if (!found.empty() && found.back().emoji == emoji)
            found.back().text += cluster;
        else
            found.push_back({cluster.toString(), emoji});
        start = end;
    }
    return found;
}

} // namespace vorlenk
