#pragma once

#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Values/RankBucket.h"

#include <QString>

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

} // namespace vorlenk
