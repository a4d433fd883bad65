#pragma once

#include <QString>
#include <QStringList>

namespace vorlenk {

// The card that follows the pointer while tasks are dragged: the first dragged task's title behind an
// empty check circle, and a badge counting the further tasks that travel with it.
struct TaskDragCard {
    // Longer titles are cut to this many characters, the last one an ellipsis.
    static constexpr qsizetype maxTitle = 40;

    // The first title (empty when there is none), cut to `maxTitle`.
    static QString title(const QStringList& titles);
    // "+" and the number of further tasks; empty for one task or none.
    static QString badge(const QStringList& titles);
};

} // namespace vorlenk
