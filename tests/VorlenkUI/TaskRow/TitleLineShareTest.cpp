#include "VorlenkUI/TaskRow/TitleLineShare.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// A title of 120 with two chips of 40 and 50 (6 apart, 6 beside the title) and badges of 90 whose
// repeat chip lets them shorten to 30: the badges give way first, then the chips drop from the last,
// and only then is the title cut, to 24 at the least; past that the badges shorten further.
TEST(TitleLineShare, TheTitleGivesWayLast) {
    const auto line = [](double room) { return TitleLineShare::Line{room, 120, 24, {40, 50}, 6, 6, 90, 30}; };
    struct Case {
        double room;
        TitleLineShare::Shares expected;
        const char* what;
    };
    for (const Case& c : {
             Case{400, {120, 2, 96, 90}, "everything at its own width"},
             Case{312, {120, 2, 96, 90}, "just room for everything"},
             Case{280, {120, 2, 96, 58}, "the repeat chip shortens first"},
             Case{252, {120, 2, 96, 30}, "the badges at their least"},
             Case{251, {120, 1, 40, 85}, "then the last chip drops, and the badges take back its room"},
             Case{196, {120, 1, 40, 30}, "one chip beside the least badges"},
             Case{195, {120, 0, 0, 75}, "then the first chip drops"},
             Case{150, {120, 0, 0, 30}, "the whole title beside the least badges"},
             Case{100, {70, 0, 0, 30}, "only then is the title cut"},
             Case{54, {24, 0, 0, 30}, "down to its least"},
             Case{40, {24, 0, 0, 16}, "past that the badges shorten"},
             Case{10, {24, 0, 0, 0}, "a line too narrow for anything"},
         }) {
        EXPECT_EQ(TitleLineShare::share(line(c.room)), c.expected) << c.what;
    }
}

// A line with no chips or no badges shares the same way, and a short title is never widened.
TEST(TitleLineShare, LinesWithoutChipsOrBadgesAndShortTitles) {
    struct Case {
        TitleLineShare::Line line;
        TitleLineShare::Shares expected;
        const char* what;
    };
    for (const Case& c : {
             Case{{100, 150, 24, {}, 6, 6, 0, 0}, {100, 0, 0, 0}, "a title alone is cut to the line"},
             Case{{100, 10, 24, {}, 6, 6, 0, 0}, {10, 0, 0, 0}, "a short title keeps its width"},
             Case{{5, 10, 24, {}, 6, 6, 0, 0}, {10, 0, 0, 0}, "and is not cut below it"},
             Case{{92, 20, 24, {30, 30}, 6, 6, 0, 0}, {20, 2, 66, 0}, "chips and no badges"},
             Case{{60, 20, 24, {30, 30}, 6, 6, 0, 0}, {20, 1, 30, 0}, "the last chip drops"},
             Case{{100, 20, 24, {}, 6, 6, 60, 80}, {20, 0, 0, 60}, "badges that cannot shorten"},
         }) {
        EXPECT_EQ(TitleLineShare::share(c.line), c.expected) << c.what;
    }
}

} // namespace
} // namespace vorlenk::test
