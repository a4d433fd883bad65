#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The text rules of edits made on the watch.
struct WatchEdit {
    // Trimmed of blanks and line breaks; none when nothing is left.
    static std::optional<QString> title(const QString& text);
    // The notes exactly as given, unless absent or blank.
    static std::optional<QString> notes(const std::optional<QString>& text);
};

} // namespace vorlenk
