#pragma once

#include "VorlenkCore/Notes/NoteDocument.h"
#include "VorlenkUI/Design/Type/TextStyle.h"

#include <QString>
#include <QVariantList>
#include <vector>

namespace vorlenk {

// A parsed note laid out as the blocks its read-only view draws: paragraphs, headings, list items with
// their markers or live checkboxes, quotes, code, tables and rules, with the space above each block and
// the fonts of the reading-font setting. Inline text becomes rich text in which only web, mail and phone
// links are links; everything else is escaped, so a note can never inject markup. Nothing is kept
// between calls.
struct NoteRendering {
    enum class Kind { paragraph, heading, listItem, code, table, rule };

    struct Cell {
        QString html;
        // "left", "center" or "right".
        QString alignment;
        bool operator==(const Cell&) const = default;
    };

    struct Block {
        Kind kind = Kind::paragraph;
        double spaceAbove = 0;
        qint64 quoteDepth = 0;
        // Rich text of the block's inline content; the code block's text is plain.
        QString html;
        QString plain;
        TextStyle textStyle = TextStyle::body;
        bool semibold = false;
        // List items: indentation, and one marker: a checkbox, a continuation spacer, a bullet or a number.
        double indent = 0;
        QString marker;
        bool isContinuation = false;
        qint64 checkboxIndex = -1;
        bool checked = false;
        // Tables: the header cells, then each row's cells.
        std::vector<Cell> header;
        std::vector<std::vector<Cell>> rows;
        bool operator==(const Block&) const = default;
    };

    static std::vector<Block> layout(const NoteDocument& document, TextStyle base = TextStyle::body);
    // The style a heading of this level takes in a note of the base style.
    static TextStyle headingStyle(qint64 level, TextStyle base);
    // The list marker by depth: "•", "◦", then "▪".
    static QString bullet(qint64 depth);
    static double spaceAbove(const NoteBlock* previous, const NoteBlock& block);
    static QString html(const NoteInline& content);
    // The blocks as the view reads them, with the reading fonts resolved.
    static QVariantList variants(const std::vector<Block>& blocks);
    static QString checkboxValue(bool checked);
};

} // namespace vorlenk
