#pragma once

#include "Platform/Util/IdText.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Values/RankBucket.h"

#include <QString>
#include <concepts>

namespace vorlenk {

// A valid rank split into its bucket and its normalised digits.
struct ParsedRank {
    RankBucket bucket;
    QString digits;

    bool operator==(const ParsedRank&) const = default;
};

// Throws RankError invalidRank "Not a rank: \"<text>\"" (inner quotes escaped) when the text fails the
// grammar.
ParsedRank parseRank(const QString& text);
// -1, 0 or 1 by bucket, then digit value; validates the first text, then the second.
int compareRankTexts(const QString& a, const QString& b);
// -1, 0 or 1 by base-36 fraction value: texts that differ only by trailing zeros are equal. Never throws.
int compareRankDigits(QStringView a, QStringView b);

// The RankError for a text that is not a rank, with the text quoted and its quotes escaped.
RankError quotedNotARankError(const QString& text);

// Byte order of the UTF-8 forms, a proper prefix first: the order of ids, creation keys and ranks.
int compareUtf8(QStringView a, QStringView b);
inline bool utf8Less(QStringView a, QStringView b) {
    return compareUtf8(a, b) < 0;
}
// The same order of identifiers, which hold their UTF-8 already; texts never convert to one for it.
template <std::same_as<IdText> Text> int compareUtf8(const Text& a, const Text& b) {
    const auto order = a <=> b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
template <std::same_as<IdText> Text> bool utf8Less(const Text& a, const Text& b) {
    return a < b;
}

} // namespace vorlenk
