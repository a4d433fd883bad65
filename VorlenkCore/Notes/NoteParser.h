#pragma once

#include "VorlenkCore/Notes/NoteBlock.h"

#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace vorlenk {

// Turns the attribute runs of a parsed Markdown text into note blocks: where a block ends, what it
// is, how deep it sits in lists and quotes, which list items start with a task-list checkbox, how
// table cells collect, and which runs become style and link spans. HTML never reaches the note.
class NoteParser {
public:
    // One node of the block structure a run sits in. A run lists its components from the innermost
    // outwards; all runs of one node share its identity.
    struct Component {
        enum class Kind {
            paragraph,
            header,
            orderedList,
            unorderedList,
            listItem,
            codeBlock,
            blockQuote,
            thematicBreak,
            table,
            tableHeaderRow,
            tableRow,
            tableCell,
        };
        enum class ColumnAlignment { left, center, right };

        Kind kind = Kind::paragraph;
        qint64 identity = 0;
        qint64 level = 0;                     // header
        qint64 ordinal = 0;                   // listItem
        std::optional<QString> languageHint;  // codeBlock
        std::vector<ColumnAlignment> columns; // table
        qint64 column = 0;                    // tableCell
    };
    using Intent = std::vector<Component>;

    enum InlineFlag : quint16 {
        emphasized = 1 << 0,
        stronglyEmphasized = 1 << 1,
        code = 1 << 2,
        strikethrough = 1 << 3,
        softBreak = 1 << 4,
        lineBreak = 1 << 5,
        inlineHTML = 1 << 6,
        blockHTML = 1 << 7,
    };

    struct Run {
        QString text;
        std::optional<Intent> intent;
        quint16 inlineFlags = 0;
        // The run's link, or else its image URL.
        std::optional<QUrl> link;
    };

    // Runs must come in text order; after the last one call flushBlock() and then flushTable().
    void consume(const Run& run);
    void flushBlock();
    void flushTable();
    const std::vector<NoteBlock>& blocks() const { return blocks_; }

private:
    struct InlineBuilder {
        NoteInline content;
        qint64 length = 0;
        void appendPlain(const QString& text);
        void appendStyled(const Run& run);
    };
    struct Pending {
        qint64 key = -1;
        NoteBlock::Kind kind;
        qint64 quoteDepth = 0;
        InlineBuilder content;
    };
    struct PendingTable {
        qint64 key = 0;
        qint64 quoteDepth = 0;
        std::vector<NoteTable::Alignment> alignments;
        std::vector<InlineBuilder> header;
        std::vector<std::vector<InlineBuilder>> rows;
        std::optional<qint64> rowKey;
        bool rowIsHeader = false;
    };

    void consumeLoose(const Run& run);
    void consumeTable(const Run& run, size_t position);
    NoteBlock::Kind kindOf(const Intent& intent);

    std::vector<NoteBlock> blocks_;
    std::optional<Pending> pending_;
    std::optional<PendingTable> table_;
    QSet<qint64> listItemsSeen_;
    qint64 checkboxCount_ = 0;
};

} // namespace vorlenk
