/*
 * Runs note text through the Markdown reader and a parser to get blocks, and finds a block by its
 * checkbox index.
 */
#include "VorlenkCore/Notes/NoteDocument.h"

#include "VorlenkCore/Notes/NoteMarkdown.h"
#include "VorlenkCore/Notes/NoteParser.h"

namespace vorlenk {

NoteDocument NoteDocument::parsing(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return {};
    }
    NoteParser parser;
    for (const NoteParser::Run& run : NoteMarkdown::runs(text)) {
        parser.consume(run);
    }
    // Both flushes must come after the last run and before blocks() is read.
    parser.flushBlock();
    parser.flushTable();
    return {parser.blocks()};
}

std::optional<NoteBlock> NoteDocument::checkboxBlock(qint64 index) const {
    for (const NoteBlock& block : blocks) {
        if (const auto checkbox = block.checkbox(); checkbox && checkbox->index == index) {
            return block;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
