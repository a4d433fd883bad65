#pragma once

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace vorlenk::NoteMarkdown {

// One stretch of inline text with its style flags (NoteParser::InlineFlag) and link.
struct InlineRun {
    QString text;
    quint16 flags = 0;
    std::optional<QUrl> link;
};

// Reads the inline Markdown of one block (lines joined by "\n"): emphasis, strong emphasis,
// strikethrough, code spans, links, images, autolinks, inline HTML, escapes, entities and line
// breaks. Adjacent runs with equal flags and link are merged.
std::vector<InlineRun> inlineRuns(const QString& text);

} // namespace vorlenk::NoteMarkdown
