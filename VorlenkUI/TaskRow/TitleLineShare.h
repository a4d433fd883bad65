#pragma once

#include <vector>

namespace vorlenk {

// How a one-line task row's title line shares its width between the title, the tag chips and the
// badges at the line's far edge. The title is offered its whole width first: the badges give way first
// (their repeat chip shortens, down to its least width), then the tag chips drop, the last one first,
// and only then is the title cut, down to its least width; a line narrower still shortens the badges
// past their least width. The parts that always stay (the start badge, the subtask pill and fold, the
// away chip, the notes badge) and the gaps between all parts are taken out of the room beforehand.
struct TitleLineShare {
    struct Line {
        // The width left for the title, the chips and the badges.
        double room = 0;
        // The title's whole width, and the least it is cut to.
        double title = 0;
        double titleLeast = 0;
        // Each tag chip's width, in their order on the line; the gap between two chips, and the gap the
        // chips take beside their neighbours on the line while any chip stays.
        std::vector<double> chips;
        double chipSpacing = 0;
        double chipsGap = 0;
        // The badges' whole width, and the least their repeat chip lets them shorten to.
        double badges = 0;
        double badgesLeast = 0;
    };
    struct Shares {
        double title = 0;
        // How many chips stay, counted from the first, and the width they take together (without the
        // gap beside them).
        int chips = 0;
        double chipsWidth = 0;
        double badges = 0;
        bool operator==(const Shares&) const = default;
    };

    static Shares share(const Line& line);
};

} // namespace vorlenk
