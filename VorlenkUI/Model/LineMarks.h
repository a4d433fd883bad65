#pragma once

#include "VorlenkUI/Model/KeyedRows.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

namespace vorlenk {

// The selection mark each line of a page shows under "selected", and where each line stands: a changed
// selection restates only the lines whose mark changes, each in place, so a click in a list of tens of
// thousands of lines costs a look-up a line at most instead of making every line anew.
class LineMarks {
public:
    // The lines `rows` holds now, each with the mark it was made with (one per line, 1 for selected).
    void take(const KeyedRows& rows, std::vector<char> marks);
    // The lines `rows` holds now, those past the ones taken before being new, with their marks.
    void extend(const KeyedRows& rows, const std::vector<char>& marks);
    // Marks the lines whose ids `selected` holds and unmarks the others, telling `rows` of each run of
    // lines whose mark changes.
    void show(KeyedRows& rows, const QSet<QString>& selected);

private:
    std::vector<char> marks_;
    QHash<QString, int> positions_;
};

} // namespace vorlenk
