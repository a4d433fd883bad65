#pragma once

#include <QString>
#include <vector>

namespace vorlenk {

// A text split where emoji begin and end, by the characters' Unicode properties.
struct EmojiRun {
    QString text;
    bool emoji = false;
    bool operator==(const EmojiRun&) const = default;
};

// The runs of `text` in order, joined again they are `text`. A character cluster is an emoji when it is
// shown as one by default, when it asks for emoji presentation (U+FE0F, a keycap, a joined sequence), or
// when it is an emoji symbol from U+2600 on; a digit, "#", "*" or a symbol like "©" alone is text, as is
// any cluster that asks for text presentation (U+FE0E).
std::vector<EmojiRun> emojiRuns(const QString& text);

// Where each character cluster of `text` ends, in order.
std::vector<qsizetype> graphemeEnds(const QString& text);

} // namespace vorlenk
