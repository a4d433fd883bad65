/*
 * Works out the selection after a click from the one before it, the modifiers and the anchor,
 * which it updates in place for the next click.
 */
#include "VorlenkUI/Model/ClickSelection.h"

#include <Qt>
#include <algorithm>

namespace vorlenk {

QSet<QString> ClickSelection::after(QSet<QString> selected, QString& anchor, const QStringList& ids, int at,
                                    int modifiers, const std::function<bool(int)>& inRange) {
    // `at` must be a valid position in `ids`. An anchor that is not listed gives -1 below.
    const QString& clicked = ids.at(at);
    const qsizetype anchorAt = ids.indexOf(anchor);
    // Tested before Shift, so Control with Shift toggles the row.
    if (modifiers & Qt::ControlModifier) {
        if (!selected.remove(clicked))
            selected.insert(clicked);
        anchor = clicked;
    } else if ((modifiers & Qt::ShiftModifier) && anchorAt >= 0) {
        // An anchor at 4 and a click at 2 cover rows 2 to 4, replacing the earlier selection.
        const int from = std::min(at, int(anchorAt));
        const int to = std::max(at, int(anchorAt));
        selected.clear();
        for (int i = from; i <= to; ++i)
            if (!inRange || inRange(i))
                selected.insert(ids.at(i));
    } else {
        selected = {clicked};
        anchor = clicked;
    }
    return selected;
}

} // namespace vorlenk
