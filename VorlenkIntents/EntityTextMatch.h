#pragma once

#include "VorlenkCore/Lists/Find/QuickFindFolding.h"

#include <QString>

namespace vorlenk {

// The search of the entity queries: the text trimmed and folded once as quick find folds it (case
// ignored, precomposed and combining forms of a letter alike), then a plain substring of the folded
// title, so the command line finds what the window's quick find finds. Accents count. An empty text
// matches everything.
struct EntityTextMatch {
    QString needle;

    static EntityTextMatch prepare(const QString& text) { return {QuickFindFolding::folded(text.trimmed())}; }
    bool matches(const QString& title) const {
        return needle.isEmpty() || QuickFindFolding::folded(title).contains(needle);
    }
};

} // namespace vorlenk
