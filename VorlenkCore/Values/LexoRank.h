#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Values/RankBucket.h"

#include <QString>
#include <compare>
#include <cstddef>
#include <functional>
#include <optional>

namespace vorlenk {

// The manual-order rank of a task, project or area: a bucket digit, "|", then base-36 digits ("0"-"9",
// "a"-"z") read as a fraction, trailing zeros dropped. Byte order of the text is the display order.
// Make one only through fromRaw(), so rawValue is always valid and normalised.
struct LexoRank {
    QString rawValue;

    // Longest normalised text, and so at most 253 significant digits.
    static constexpr qsizetype maxLength = 255;
    static constexpr qsizetype maxDigits = maxLength - 2;

    // The one validation of rank texts: none, or text that fails the grammar, gives none; otherwise
    // the rank with trailing zeros dropped.
    static std::optional<LexoRank> fromRaw(const std::optional<QString>& text);

    RankBucket bucket() const;
    // The digits after "|".
    QStringView digits() const { return QStringView(rawValue).sliced(2); }

    // Three-way: -1, 0 or 1; an absent rank sorts after every present one.
    // Either kind of optional, read in place.
    template <class A, class B> static int compare(const A& a, const B& b) {
        const LexoRank* rankA = a ? &*a : nullptr;
        const LexoRank* rankB = b ? &*b : nullptr;
        return compare(rankA, rankB);
    }
    // None stands for absent.
    static int compare(const LexoRank* a, const LexoRank* b);

    bool operator==(const LexoRank& other) const = default;
    // Byte order of the texts (they are ASCII), a proper prefix first.
    std::strong_ordering operator<=>(const LexoRank& other) const;
};

size_t qHash(const LexoRank& rank, size_t seed = 0);

// One JSON string holding the text. Decoding validates and normalises; a string that is not a rank
// fails as an invalid value "Not a rank: " + the text as received.
template <> struct JsonCodec<LexoRank> {
    static JsonValue encode(const LexoRank& rank) { return rank.rawValue; }
    static LexoRank decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk

template <> struct std::hash<vorlenk::LexoRank> {
    size_t operator()(const vorlenk::LexoRank& rank) const noexcept { return qHash(rank.rawValue); }
};
