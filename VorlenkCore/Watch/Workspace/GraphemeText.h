#pragma once

#include <QString>

namespace vorlenk {

// Text measured in user-perceived characters (extended grapheme clusters), as the watch's limits count.
struct GraphemeText {
    static qint64 count(const QString& text);
    // The first `count` characters; the whole text when it has no more.
    static QString left(const QString& text, qint64 count);
    // Cut to `limit` characters: the first limit - 1, trimmed, and an ellipsis. Unchanged when it fits.
    static QString capped(const QString& text, qint64 limit, bool* cut = nullptr);
};

} // namespace vorlenk
