// The note reader: any text parses, every span lies inside its block's text, and checkboxes are
// numbered in document order.
#include "FuzzInput.h"
#include "VorlenkCore/Notes/NoteDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QString input = fuzz::text(data, size);
    const NoteDocument document = NoteDocument::parsing(input);
    qint64 checkboxes = 0;
    for (const NoteBlock& block : document.blocks) {
        for (const NoteSpan& span : block.content.spans)
            fuzz::require(block.content.rangeOf(span).has_value(), "a span lies inside its text", input);
        if (const auto checkbox = block.checkbox())
            fuzz::require(checkbox->index == checkboxes++, "checkboxes count up in order", input);
    }
    fuzz::require(NoteDocument::parsing(input) == document, "reading twice gives the same document", input);
    return 0;
}
