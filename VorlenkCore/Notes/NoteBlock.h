#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Notes/NoteInline.h"
#include "VorlenkCore/Notes/NoteListItem.h"
#include "VorlenkCore/Notes/NoteTable.h"

#include <QString>
#include <optional>
#include <variant>

namespace vorlenk {

// One block of a parsed note: what it is, its inline text and how many quotes surround it.
struct NoteBlock {
    struct Paragraph {
        bool operator==(const Paragraph&) const = default;
    };
    struct Heading {
        qint64 level = 1;
        bool operator==(const Heading&) const = default;
    };
    struct ListItem {
        NoteListItem item;
        bool operator==(const ListItem&) const = default;
    };
    struct Code {
        std::optional<QString> language;
        bool operator==(const Code&) const = default;
    };
    struct Table {
        NoteTable table;
        bool operator==(const Table&) const = default;
    };
    // A thematic break.
    struct Rule {
        bool operator==(const Rule&) const = default;
    };
    using Kind = std::variant<Paragraph, Heading, ListItem, Code, Table, Rule>;

    Kind kind;
    NoteInline content;
    qint64 quoteDepth = 0;

    // The list item's checkbox; none for every other kind.
    std::optional<NoteCheckbox> checkbox() const {
        if (const auto* listItem = std::get_if<ListItem>(&kind)) {
            return listItem->item.checkbox;
        }
        return std::nullopt;
    }

    bool operator==(const NoteBlock&) const = default;
};

size_t qHash(const NoteBlock& block, size_t seed = 0);

// The short-keyed block form sent to the watch: "k" kind tag ("p", "h", "li", "code", "table",
// "hr") with "n", "li", "lang" or "tb" for its payload, "c" content when not empty, "q" quote depth
// when above 0.
template <> struct JsonCodec<NoteBlock> {
    static JsonValue encode(const NoteBlock& block);
    static NoteBlock decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
