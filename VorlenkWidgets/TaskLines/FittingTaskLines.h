#pragma once

#include <QtGlobal>
#include <vector>

namespace vorlenk {

// How many of the leading lines a list shows in the height it is offered: the most that fit, never
// more than its limit, and one line when not even one fits. Lines beyond are left out without a
// "more" line (the header's count carries the total). No lines, nothing shown.
struct FittingTaskLines {
    // `heights` are the natural heights of the lines in order, `spacing` the gap between two lines.
    static qsizetype count(const std::vector<double>& heights, double spacing, double available,
                           qint64 limit);
};

} // namespace vorlenk
