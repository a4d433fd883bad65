/*
 * Hashes, cuts and encodes inline text whose spans are counted in UTF-16 units. Decoding checks
 * the style bits but does not compare a span with the text; rangeOf makes that test when a span is
 * to be used.
 */
#include "VorlenkCore/Notes/NoteInline.h"

#include <algorithm>

namespace vorlenk {

size_t qHash(const NoteSpan& span, size_t seed) {
    return qHashMulti(seed, span.start, span.length, span.style, span.link.has_value(),
                      span.link.value_or(QString()));
}

size_t qHash(const NoteInline& content, size_t seed) {
    return qHashRange(content.spans.begin(), content.spans.end(), qHash(content.text, seed));
}

std::optional<std::pair<qsizetype, qsizetype>> NoteInline::rangeOf(const NoteSpan& span) const {
    if (span.start < 0 || span.length < 0) {
        return std::nullopt;
    }
    qint64 end = 0;
    // Without the overflow test, a huge start plus length could wrap to a negative end and pass
    // the size test. An end equal to the text size is allowed: start 3 and length 2 fit a text of
    // 5 units.
    if (__builtin_add_overflow(span.start, span.length, &end) || end > text.size()) {
        return std::nullopt;
    }
    return std::pair<qsizetype, qsizetype>(span.start, end);
}

// With count 4, a span at 2 of length 5 ends at 7; its kept part runs from 4 to 7 and is stored as
// start 0, length 3. A span at 0 of length 4 ends at the cut and is dropped.
NoteInline NoteInline::suffixFromUTF16(qint64 count) const {
    // sliced needs a position inside the text, so a count past the end gives empty text and a
    // negative one keeps it all.
    const qint64 cut = std::clamp<qint64>(count, 0, text.size());
    NoteInline rest{text.sliced(cut), {}};
    const qint64 n = std::max<qint64>(count, 0);
    for (const NoteSpan& span : spans) {
        const qint64 end = span.start + span.length;
        if (end <= n) {
            continue;
        }
        const qint64 start = std::max(span.start, n);
        rest.spans.push_back({start - n, end - start, span.style, span.link});
    }
    return rest;
}

} // namespace vorlenk

namespace vorlenk {

JsonValue JsonCodec<NoteSpan>::encode(const NoteSpan& span) {
    JsonObject object;
    jsonPut(object, QStringLiteral("s"), span.start);
    jsonPut(object, QStringLiteral("l"), span.length);
    if (!span.style.isEmpty()) {
        jsonPut(object, QStringLiteral("y"), qint64(span.style.rawValue));
    }
    jsonPut(object, QStringLiteral("u"), span.link);
    return object;
}

NoteSpan JsonCodec<NoteSpan>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    NoteSpan span;
    span.start = jsonRequired<qint64>(object, QStringLiteral("s"), path);
    span.length = jsonRequired<qint64>(object, QStringLiteral("l"), path);
    const qint64 style = jsonOptional<qint64>(object, QStringLiteral("y"), path).value_or(0);
    // Checked before the cast to quint8, which would turn 256 into 0 without an error.
    if (style < 0 || style > 255) {
        throw JsonError::invalidValue(jsonPath(path, QStringLiteral("y")),
                                      QStringLiteral("Style bits out of range: %1").arg(style));
    }
    span.style.rawValue = static_cast<quint8>(style);
    span.link = jsonOptional<QString>(object, QStringLiteral("u"), path);
    return span;
}

JsonValue JsonCodec<NoteInline>::encode(const NoteInline& content) {
    JsonObject object;
    jsonPut(object, QStringLiteral("t"), content.text);
    if (!content.spans.empty()) {
        jsonPut(object, QStringLiteral("s"), content.spans);
    }
    return object;
}

NoteInline JsonCodec<NoteInline>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    return {jsonRequired<QString>(object, QStringLiteral("t"), path),
            jsonOptional<std::vector<NoteSpan>>(object, QStringLiteral("s"), path)
                .value_or(std::vector<NoteSpan>{})};
}

} // namespace vorlenk
