#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// The plain-text excerpt of a task's notes that the watch shows: block marks gone, list items and
// checkboxes as bullets, inline markup reduced to its text, blank runs collapsed, cut to a number of
// user-perceived characters with an ellipsis.
struct NotesExcerpt {
    static constexpr qint64 limit = 500;

    // Absent for absent notes, a limit of 0 or less, or notes that clean to nothing. With the largest
    // integer as limit the text is cleaned but never cut.
    static std::optional<QString> make(const std::optional<QString>& notes,
                                       qint64 limit = NotesExcerpt::limit);
};

} // namespace vorlenk
