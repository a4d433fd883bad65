#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vorlenk {

// Reads and rewrites the n-th task-list checkbox («- [ ] milk», «1) [x] step») directly in raw note
// text, changing only the one mark character between the brackets. Checkboxes inside fenced code
// blocks are not counted. An index that names no checkbox gives none, and the caller keeps the notes.
struct NoteCheckboxes {
    static std::optional<QString> toggle(const QString& notes, qint64 index);
    static std::optional<QString> setting(const QString& notes, qint64 index, bool checked);
    static std::optional<bool> state(const QString& notes, qint64 index);

    struct Fence {
        QChar character;
        qsizetype length = 0;
        bool operator==(const Fence&) const = default;
    };
    struct Location {
        qsizetype line = 0;
        // Position of the mark character within the line.
        qsizetype mark = 0;
        bool operator==(const Location&) const = default;
    };

    // A line of up to three leading spaces and a run of three or more "`" or "~".
    static std::optional<Fence> fenceOpener(const QString& line);
    // The position of the mark of a checkbox line, or none.
    static std::optional<qsizetype> markerRange(const QString& line);
    static std::vector<Location> checkboxLocations(const QStringList& lines);
};

} // namespace vorlenk
