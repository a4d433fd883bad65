#pragma once

#include "VorlenkCore/Notes/NoteParser.h"

#include <QString>
#include <vector>

namespace vorlenk::NoteMarkdown {

// Our own reader of the note Markdown subset: paragraphs, ATX headings, bulleted and ordered lists,
// block quotes, fenced and indented code, thematic breaks, pipe tables and HTML blocks, with the
// inline rules of inlineRuns(). It delivers the text as attribute runs in text order, each with the
// stack of blocks it sits in, for NoteParser to turn into blocks. Never fails.
std::vector<NoteParser::Run> runs(const QString& text);

} // namespace vorlenk::NoteMarkdown
