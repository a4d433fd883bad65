#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Notes/NoteSpan.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// The inline text of a note block with its spans. Spans need not be sorted or disjoint.
struct NoteInline {
    QString text;
    std::vector<NoteSpan> spans;

    bool isEmpty() const { return text.isEmpty(); }
    // The half-open UTF-16 positions a span covers; none when it does not fit the text.
    std::optional<std::pair<qsizetype, qsizetype>> rangeOf(const NoteSpan& span) const;
    // The inline without its first count UTF-16 units; spans are cut and shifted to match.
    NoteInline suffixFromUTF16(qint64 count) const;

    bool operator==(const NoteInline&) const = default;
};

size_t qHash(const NoteInline& content, size_t seed = 0);

// The short-keyed form sent to the watch: {"s": start, "l": length, "y": style bits, "u": link}.
template <> struct JsonCodec<NoteSpan> {
    static JsonValue encode(const NoteSpan& span);
    static NoteSpan decode(const JsonValue& json, const QString& path);
};

// {"t": text, "s": spans}; no spans leave "s" out.
template <> struct JsonCodec<NoteInline> {
    static JsonValue encode(const NoteInline& content);
    static NoteInline decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
