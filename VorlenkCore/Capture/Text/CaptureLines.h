#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// Cuts pasted or queued multi-line text into the task line and the notes that follow it.
namespace CaptureLines {

struct Split {
    QString line;
    std::optional<QString> notes;
    bool operator==(const Split&) const = default;
};

// The first non-blank line, trimmed of blanks, is the line; later lines keep their indentation and
// inner blank lines as notes. Blank lines around the whole text are dropped.
Split split(const QString& text);

} // namespace CaptureLines

} // namespace vorlenk
