#pragma once

#include "VorlenkCore/Values/TaskTextBounds.h"

#include <QString>
#include <optional>

namespace vorlenk {

// What a merge of two computers' edits keeps of a title or notes its send replaces: a line in the notes of
// the row it sends, so the other computer's words are never gone without a trace. The words name no
// computer: the notes travel, and they must read true on the computer that typed the kept text as on
// the one that replaced it.
namespace KeptText {

// The most user-perceived characters a title and notes hold.
inline constexpr qsizetype titleLimit = TaskTextBounds::titleCharacters;
inline constexpr qsizetype notesLimit = TaskTextBounds::notesCharacters;

// "Title replaced in a sync: “…”" on one line: the title's line breaks and control characters become
// spaces and its own curly double quotes straight ones, so it can neither end its line nor close its
// quote early; at most a title's length of it is kept.
QString titleLine(const QString& title);
// "Notes replaced in a sync: “…”" with the notes, or the lines of them, as they were, line breaks
// included.
QString notesBlock(const QString& notes);
// The notes with the kept text after a blank line; none when the notes already hold it (as a line of
// their own, or as the start of one it was cut to) or when there is no room left within the notes limit.
// The kept text is cut to the room there is.
std::optional<QString> appended(const std::optional<QString>& notes, const QString& kept);

} // namespace KeptText

} // namespace vorlenk
