#include "VorlenkWidgets/TaskLines/FittingTaskLines.h"

#include <algorithm>

namespace vorlenk {

qsizetype FittingTaskLines::count(const std::vector<double>& heights, double spacing, double available,
                                  qint64 limit) {
    const qsizetype most = qsizetype(std::min<qint64>(qint64(heights.size()), limit));
    if (most < 1)
        return 0;
    // The candidates are tried from the most lines down; the first whose height fits wins.
    for (qsizetype lines = most; lines >= 1; --lines) {
        double height = spacing * double(lines - 1);
        for (qsizetype i = 0; i < lines; ++i)
            height += heights[size_t(i)];
        if (height <= available)
            return lines;
    }
    return 1;
}

} // namespace vorlenk
