/*
 * Finds checkboxes by scanning the raw lines of a note, and reads or rewrites one by its place in
 * that scan. checkboxLocations does the scan: fenceOpener tells it where fenced blocks begin and
 * end, and markerRange tests the lines outside them. state and setting each split the text and go
 * through locate, and toggle calls one after the other, so nothing is kept between calls.
 */
#include "VorlenkCore/Notes/NoteCheckboxes.h"

#include <algorithm>

namespace vorlenk {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

std::optional<NoteCheckboxes::Location> locate(const QStringList& lines, qint64 index) {
    if (index < 0)
        return std::nullopt;
    const std::vector<NoteCheckboxes::Location> locations = NoteCheckboxes::checkboxLocations(lines);
    // Compared as qint64 before the cast to size_t, so an index past the last checkbox gives none.
    if (qint64(locations.size()) <= index)
        return std::nullopt;
    return locations[size_t(index)];
}

} // namespace

// Text after the run is ignored, so "~~~~ sh" gives '~' with length 4; checkboxLocations uses the
// same result to test closing lines.
std::optional<NoteCheckboxes::Fence> NoteCheckboxes::fenceOpener(const QString& line) {
    qsizetype pos = 0;
    while (pos < line.size() && line.at(pos) == u' ')
        ++pos;
    if (pos >= 4 || pos >= line.size())
        return std::nullopt;
    const QChar character = line.at(pos);
    if (character != u'`' && character != u'~')
        return std::nullopt;
    qsizetype run = 0;
    while (pos + run < line.size() && line.at(pos + run) == character)
        ++run;
    if (run < 3)
        return std::nullopt;
    return Fence{character, run};
}

// Works from left to right and gives up at the first part that does not fit. In "> 1. [x] done"
// the quote marker and blank lead to position 2, the number and dot to 4, the blank to the bracket
// at 5, and the result is 6.
std::optional<qsizetype> NoteCheckboxes::markerRange(const QString& text) {
    const qsizetype end = text.endsWith(u'\r') ? text.size() - 1 : text.size();
    // Past the end this yields a null QChar, which equals none of the characters tested below.
    const auto at = [&](qsizetype i) { return i < end ? text.at(i) : QChar(); };
    qsizetype pos = 0;
    // Block-quote markers, then blanks.
    for (;;) {
        qsizetype probe = pos;
        while (probe < end && isBlank(text.at(probe)))
            ++probe;
        if (at(probe) == u'>') {
            pos = probe + 1;
            continue;
        }
        pos = probe;
        break;
    }
    // The list marker: a bullet, or one to nine digits with "." or ")".
    if (at(pos) == u'-' || at(pos) == u'*' || at(pos) == u'+') {
        ++pos;
    } else {
        qsizetype digits = 0;
        while (pos + digits < end && text.at(pos + digits).isDigit())
            ++digits;
        if (digits < 1 || digits > 9 || (at(pos + digits) != u'.' && at(pos + digits) != u')'))
            return std::nullopt;
        pos += digits + 1;
    }
    if (!isBlank(at(pos)))
        return std::nullopt;
    while (pos < end && isBlank(text.at(pos)))
        ++pos;
    if (at(pos) != u'[')
        return std::nullopt;
    const QChar mark = at(pos + 1);
    if ((mark != u' ' && mark != u'x' && mark != u'X') || pos + 1 >= end || at(pos + 2) != u']')
        return std::nullopt;
    // The closing bracket must end the line or be followed by white space, so "- [x]done" is not a
    // checkbox.
    if (pos + 3 < end && !text.at(pos + 3).isSpace())
        return std::nullopt;
    return pos + 1;
}

std::vector<NoteCheckboxes::Location> NoteCheckboxes::checkboxLocations(const QStringList& lines) {
    std::vector<Location> locations;
    // Holds the fence that is still open. A shorter run or the other character does not close it,
    // so "```" inside a "````" block is content, and a fence left open hides the checkboxes in the
    // rest of the note.
    std::optional<Fence> open;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (const std::optional<Fence> fence = fenceOpener(line)) {
            if (!open) {
                open = fence;
            } else if (fence->character == open->character && fence->length >= open->length) {
                // A closing line holds nothing but the fence characters (a carriage return is trimmed).
                const QString trimmed = line.trimmed();
                if (std::all_of(trimmed.cbegin(), trimmed.cend(),
                                [](QChar c) { return c == u'`' || c == u'~'; }))
                    open.reset();
            }
            continue;
        }
        if (open)
            continue;
        if (const std::optional<qsizetype> mark = markerRange(line))
            locations.push_back({i, *mark});
    }
    return locations;
}

std::optional<QString> NoteCheckboxes::setting(const QString& notes, qint64 index, bool checked) {
    // Only the line feed is cut, so a carriage return stays in its line and the join gives back
    // the text unchanged except for the mark.
    QStringList lines = notes.split(u'\n');
    const std::optional<Location> location = locate(lines, index);
    if (!location)
        return std::nullopt;
    // One character replaces another, so the other locations stay valid. Setting a box to the
    // state it already has still returns text, not none.
    lines[location->line][location->mark] = checked ? u'x' : u' ';
    return lines.join(u'\n');
}

std::optional<QString> NoteCheckboxes::toggle(const QString& notes, qint64 index) {
    const std::optional<bool> checked = state(notes, index);
    if (!checked)
        return std::nullopt;
    return setting(notes, index, !*checked);
}

std::optional<bool> NoteCheckboxes::state(const QString& notes, qint64 index) {
    const QStringList lines = notes.split(u'\n');
    const std::optional<Location> location = locate(lines, index);
    if (!location)
        return std::nullopt;
    // markerRange admits only a space, "x" or "X", so whatever is not a space means checked.
    return lines.at(location->line).at(location->mark) != u' ';
}

} // namespace vorlenk
