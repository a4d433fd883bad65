#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Text/ShortAsciiText.h"
#include "Platform/Util/CompactOptional.h"
#include "VorlenkCore/Values/RankBucket.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstddef>
#include <functional>
#include <optional>

namespace vorlenk {

// The manual-order rank of a task, project or area: a bucket digit, "|", then base-36 digits ("0"-"9",
// "a"-"z") read as a fraction, trailing zeros dropped. Byte order of the text is the display order.
// Make one through fromRaw(), so the text is always valid and normalised. Every rank is ASCII, and most are
// short: the text is held inline, without a heap block (ShortAsciiText).
struct LexoRank {
    // Longest normalised text, and so at most 253 significant digits.
    static constexpr qsizetype maxLength = 255;
    static constexpr qsizetype maxDigits = maxLength - 2;

    LexoRank() = default;
    // The text as it stands, unchecked: for ranks known to be valid. Every character must be ASCII.
    explicit LexoRank(QStringView raw) : text_(raw) {}
    explicit LexoRank(const QString& raw) : text_(raw) {}

    // The one validation of rank texts: none, or text that fails the grammar, gives none; otherwise
    // the rank with trailing zeros dropped.
    static std::optional<LexoRank> fromRaw(const std::optional<QString>& text);

    // The text as stored and sent.
    QString rawValue() const { return text_.toString(); }
    // The same text, read in place.
    QLatin1String text() const { return text_.view(); }

    RankBucket bucket() const;
    // The digits after "|".
    QLatin1String digits() const { return text().sliced(2); }

    // Three-way: -1, 0 or 1; an absent rank sorts after every present one. Either kind of optional, read in
    // place.
    template <class A, class B> static int compare(const A& a, const B& b) {
        const LexoRank* rankA = a ? &*a : nullptr;
        const LexoRank* rankB = b ? &*b : nullptr;
        return compare(rankA, rankB);
    }
    // None stands for absent.
    static int compare(const LexoRank* a, const LexoRank* b);

    bool operator==(const LexoRank& other) const = default;
    // Byte order of the texts (they are ASCII), a proper prefix first.
    std::strong_ordering operator<=>(const LexoRank& other) const { return text_ <=> other.text_; }

private:
    friend struct CompactOptionalTraits<LexoRank>;

    ShortAsciiText text_;
};

// An optional rank takes the text's own room: the text's spare state stands for none.
template <> struct CompactOptionalTraits<LexoRank> {
    static bool isNone(const LexoRank& rank) { return rank.text_.isNone(); }
    static LexoRank none() {
        LexoRank rank;
        rank.text_ = ShortAsciiText::none();
        return rank;
    }
    static void keepPresent(LexoRank&) {}
};

size_t qHash(const LexoRank& rank, size_t seed = 0);

// One JSON string holding the text. Decoding validates and normalises; a string that is not a rank
// fails as an invalid value "Not a rank: " + the text as received.
template <> struct JsonCodec<LexoRank> {
    static JsonValue encode(const LexoRank& rank) { return rank.rawValue(); }
    static LexoRank decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk

template <> struct std::hash<vorlenk::LexoRank> {
    size_t operator()(const vorlenk::LexoRank& rank) const noexcept { return qHash(rank); }
};
