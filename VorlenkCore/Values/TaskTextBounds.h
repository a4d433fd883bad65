#pragma once

#include "Platform/Text/Graphemes.h"

#include <QString>

namespace vorlenk {

// How much of a task's title and notes the workspace takes, by whatever way they come: the window, the
// command line, the bus, a link, the capture queue. Counted in user-perceived characters, each holding at
// most `longestCharacter` units of the text, so a bounded title is never more than 32,000 units long
// (Graphemes.h). A row draws no more of a title than this, however long the stored one is.
struct TaskTextBounds {
    static constexpr qsizetype titleCharacters = 1000;
    static constexpr qsizetype notesCharacters = 20000;

    static QString title(const QString& text) { return boundedText(text, titleCharacters); }
    static QString notes(const QString& text) { return boundedText(text, notesCharacters); }
};

} // namespace vorlenk
