#pragma once

#include <QSet>
#include <QStringList>
#include <functional>

namespace vorlenk {

// How a click chooses rows of a list of ids: alone it selects the row and makes it the anchor; with
// Control it adds or removes the row and makes it the anchor; with Shift it selects the rows from the
// anchor to it (the anchor stays), or acts as a plain click while the anchor is not listed. A range
// leaves out the rows `inRange` refuses (headers).
struct ClickSelection {
    // `at` is the clicked row's position in `ids`; `modifiers` are Qt keyboard modifiers.
    static QSet<QString> after(QSet<QString> selected, QString& anchor, const QStringList& ids, int at,
                               int modifiers, const std::function<bool(int)>& inRange = {});
};

} // namespace vorlenk
