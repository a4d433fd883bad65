#include "VorlenkCore/Ranks/RankText.h"

#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Values/LexoRank.h"

namespace vorlenk {

RankError quotedNotARankError(const QString& text) {
    QString escaped = text;
    escaped.replace(u'"', QStringLiteral("\\\""));
    return RankError(RankError::Code::invalidRank, QStringLiteral("Not a rank: \"") + escaped + u'"');
}

ParsedRank parseRank(const QString& text) {
    const auto rank = LexoRank::fromRaw(text);
    if (!rank)
        throw quotedNotARankError(text);
    return ParsedRank{rank->bucket(), rank->digits().toString()};
}

int compareRankTexts(const QString& a, const QString& b) {
    const ParsedRank first = parseRank(a);
    const ParsedRank second = parseRank(b);
    if (first.bucket != second.bucket)
        return first.bucket < second.bucket ? -1 : 1;
    return compareRankDigits(first.digits, second.digits);
}

int compareRankDigits(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    // The longer text is greater only if something other than zeros follows.
    for (qsizetype i = common; i < a.size(); ++i) {
        if (a[i] != u'0')
            return 1;
    }
    for (qsizetype i = common; i < b.size(); ++i) {
        if (b[i] != u'0')
            return -1;
    }
    return 0;
}

namespace {

// UTF-16 units reordered so that surrogates (code points above U+FFFF) sort after U+E000..U+FFFF,
// which makes unit order equal code point order and so UTF-8 byte order.
char16_t codePointOrderKey(char16_t unit) {
    if (unit >= 0xE000)
        return char16_t(unit - 0x800);
    if (unit >= 0xD800)
        return char16_t(unit + 0x2000);
    return unit;
}

} // namespace

int compareUtf8(QStringView a, QStringView b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return codePointOrderKey(x) < codePointOrderKey(y) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace vorlenk
