#include "VorlenkUI/TaskRow/TitleLineShare.h"

#include <algorithm>

namespace vorlenk {

TitleLineShare::Shares TitleLineShare::share(const Line& line) {
    const double badgesLeast = std::min(line.badgesLeast, line.badges);
    // The first `count` chips side by side, and with the gap they take on the line.
    const auto chipsWidth = [&](int count) {
        double width = 0;
        for (int i = 0; i < count; ++i)
            width += line.chips[size_t(i)] + (i > 0 ? line.chipSpacing : 0);
        return width;
    };
    const auto chipsTaken = [&](int count) { return count > 0 ? chipsWidth(count) + line.chipsGap : 0; };

    Shares shares;
    int chips = int(line.chips.size());
    // The chips drop, the last first, until the whole title fits beside them and the least badges.
    while (chips > 0 && line.title + chipsTaken(chips) + badgesLeast > line.room)
        --chips;
    shares.chips = chips;
    shares.chipsWidth = chipsWidth(chips);
    const double beside = line.room - chipsTaken(chips);
    if (line.title + badgesLeast <= beside) {
        shares.title = line.title;
        shares.badges = std::min(line.badges, beside - line.title);
        return shares;
    }
    // No chip is left: the title is cut, then the badges shorten past their least.
    shares.title = std::max(std::min(line.titleLeast, line.title), beside - badgesLeast);
    shares.badges = std::clamp(beside - shares.title, 0.0, badgesLeast);
    return shares;
}

} // namespace vorlenk
