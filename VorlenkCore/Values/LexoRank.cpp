/*
 * Turns received text into normalised ranks and orders ranks that may be absent. JSON decoding
 * goes through fromRaw and so takes the same grammar, while the hash runs over the same text that
 * equality compares.
 */
#include "VorlenkCore/Values/LexoRank.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

bool isRankDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
}

} // namespace

std::optional<LexoRank> LexoRank::fromRaw(const std::optional<QString>& text) {
    if (!text || text->size() < 3)
        return std::nullopt;
    const QString& raw = *text;
    // Every allowed character is ASCII, so a character index is also the UTF-8 byte index.
    if (raw[0] < u'0' || raw[0] > u'2' || raw[1] != u'|')
        return std::nullopt;
    // Ends just past the last non-zero digit: "0|a0b00" gives 5 and is kept as "0|a0b", while
    // "1|000" stays at 2 and is refused below. The length limit is applied after this cut, so
    // trailing zeros don't count towards it.
    qsizetype significant = 2;
    for (qsizetype i = 2; i < raw.size(); ++i) {
        const char16_t c = raw[i].unicode();
        if (!isRankDigit(c))
            return std::nullopt;
        if (c != u'0')
            significant = i + 1;
    }
    if (significant < 3 || significant > maxLength)
        return std::nullopt;
    return LexoRank(QStringView(raw).first(significant));
}

RankBucket LexoRank::bucket() const {
    // The lookup is dereferenced unchecked, so the text must begin with "0", "1" or "2", as
    // fromRaw ensures.
    const char16_t digit = char16_t(text().front().unicode());
    return *rankBucketFromRaw(QStringView(&digit, 1));
}

int LexoRank::compare(const LexoRank* a, const LexoRank* b) {
    if (!a && !b)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    const auto order = *a <=> *b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

size_t qHash(const LexoRank& rank, size_t seed) {
    return qHash(rank.text(), seed);
}

LexoRank JsonCodec<LexoRank>::decode(const JsonValue& json, const QString& path) {
    const QString text = JsonCodec<QString>::decode(json, path);
    if (auto rank = LexoRank::fromRaw(text))
        return *std::move(rank);
    throw JsonError::invalidValue(path, QStringLiteral("Not a rank: ") + text);
}

} // namespace vorlenk
