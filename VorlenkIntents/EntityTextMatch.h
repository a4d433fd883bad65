#pragma once

#include <QString>

namespace vorlenk {

// The search of the entity queries: the text trimmed and lower-cased once, then a plain substring of
// the lower-cased title. Accents count; case does not. An empty text matches everything.
struct EntityTextMatch {
    QString needle;

    static EntityTextMatch prepare(const QString& text) { return {text.trimmed().toLower()}; }
    bool matches(const QString& title) const { return needle.isEmpty() || title.toLower().contains(needle); }
};

} // namespace vorlenk
