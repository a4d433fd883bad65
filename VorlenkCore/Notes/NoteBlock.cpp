/*
 * Hashes note blocks and converts them to and from their short-keyed JSON form. Both directions
 * hang on the "k" tag: encode visits the kind variant to write the tag and its payload, and decode
 * compares the tag to pick the alternative to build and the payload key to read. A new kind
 * therefore needs a tag in encode and a matching branch in decode, or its blocks cannot be read
 * back.
 */
#include "VorlenkCore/Notes/NoteBlock.h"

#include "Platform/Util/Overloaded.h"

namespace vorlenk {

namespace {

const QString kindKey = QStringLiteral("k");

} // namespace

// The variant index goes in with the content and depth, so a Paragraph and a Rule with equal
// content still feed different input although neither adds a payload of its own.
size_t qHash(const NoteBlock& block, size_t seed) {
    size_t hash = qHashMulti(seed, block.kind.index(), block.content, block.quoteDepth);
    return std::visit(Overloaded{
                          [&](const NoteBlock::Heading& heading) { return qHashMulti(hash, heading.level); },
                          [&](const NoteBlock::ListItem& item) { return qHashMulti(hash, item.item); },
                          [&](const NoteBlock::Code& code) {
                              // The presence flag keeps a code block without a language apart from
                              // one whose language is an empty string, as operator== does.
                              return qHashMulti(hash, code.language.has_value(),
                                                code.language.value_or(QString()));
                          },
                          [&](const NoteBlock::Table& table) { return qHashMulti(hash, table.table); },
                          [&](const auto&) { return hash; },
                      },
                      block.kind);
}

JsonValue JsonCodec<NoteBlock>::encode(const NoteBlock& block) {
    JsonObject object;
    std::visit(Overloaded{
                   [&](const NoteBlock::Paragraph&) { object.insert(kindKey, QStringLiteral("p")); },
                   [&](const NoteBlock::Heading& heading) {
                       object.insert(kindKey, QStringLiteral("h"));
                       jsonPut(object, QStringLiteral("n"), heading.level);
                   },
                   [&](const NoteBlock::ListItem& item) {
                       // "li" serves twice here: as the value of the kind tag and as the key that
                       // holds the item.
                       object.insert(kindKey, QStringLiteral("li"));
                       jsonPut(object, QStringLiteral("li"), item.item);
                   },
                   [&](const NoteBlock::Code& code) {
                       object.insert(kindKey, QStringLiteral("code"));
                       jsonPut(object, QStringLiteral("lang"), code.language);
                   },
                   [&](const NoteBlock::Table& table) {
                       object.insert(kindKey, QStringLiteral("table"));
                       jsonPut(object, QStringLiteral("tb"), table.table);
                   },
                   [&](const NoteBlock::Rule&) { object.insert(kindKey, QStringLiteral("hr")); },
               },
               block.kind);
    // Spans of an empty text cover nothing, so they are not sent either.
    if (!block.content.isEmpty()) {
        jsonPut(object, QStringLiteral("c"), block.content);
    }
    // A depth of 0 is left out, and decode puts it back through its fallback.
    if (block.quoteDepth >= 1) {
        jsonPut(object, QStringLiteral("q"), block.quoteDepth);
    }
    return object;
}

NoteBlock JsonCodec<NoteBlock>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    const QString tag = jsonRequired<QString>(object, kindKey, path);
    NoteBlock block;
    if (tag == QLatin1String("p")) {
        block.kind = NoteBlock::Paragraph{};
    } else if (tag == QLatin1String("h")) {
        block.kind = NoteBlock::Heading{jsonRequired<qint64>(object, QStringLiteral("n"), path)};
    } else if (tag == QLatin1String("li")) {
        block.kind = NoteBlock::ListItem{jsonRequired<NoteListItem>(object, QStringLiteral("li"), path)};
    } else if (tag == QLatin1String("code")) {
        // The language is optional, so a code block without "lang" still decodes, while a heading,
        // list item or table asks for its payload as required.
        block.kind = NoteBlock::Code{jsonOptional<QString>(object, QStringLiteral("lang"), path)};
    } else if (tag == QLatin1String("table")) {
        block.kind = NoteBlock::Table{jsonRequired<NoteTable>(object, QStringLiteral("tb"), path)};
    } else if (tag == QLatin1String("hr")) {
        block.kind = NoteBlock::Rule{};
    } else {
        throw JsonError::invalidValue(jsonPath(path, kindKey),
                                      QStringLiteral("Unknown block kind '%1'").arg(tag));
    }
    // Mirrors what encode leaves out: a missing "c" becomes an empty inline and a missing "q" a
    // depth of 0.
    block.content = jsonOptional<NoteInline>(object, QStringLiteral("c"), path).value_or(NoteInline{});
    block.quoteDepth = jsonOptional<qint64>(object, QStringLiteral("q"), path).value_or(0);
    return block;
}

} // namespace vorlenk
