/*
 * Checks how the editor bar shares its width among button titles. The told values, marked true,
 * are cut first; if that is not enough the fixed words drop to their glyphs together, and in the
 * end every title may go.
 */
#include "VorlenkUI/TaskEditor/EditorBarFit.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// When, Deadline, Tags, Repeat with its sentence, Options: 27 points of glyph each, 4 between a glyph
// and its title, 126 for the rest of the bar; 675 in all with every title whole.
const std::vector<EditorBarFit::Button> bar{
    {27, 34, false}, {27, 60, false}, {27, 30, false}, {27, 220, true}, {27, 50, false},
};

TEST(EditorBarFit, TitlesAreCutThenGiveWayToTheirGlyphsAndNoButtonLeaves) {
    struct Case {
        const char* name;
        std::vector<EditorBarFit::Button> buttons;
        double available;
        std::vector<double> rooms;
    };
    // A title with no room also gives up its gap of 4. At 480 the sentence gets 480 - 126 - 5 * 27
    // - 4 = 215. With the short day kept whole at 600, it gets 600 - 461 = 139.
    const Case cases[] = {
        {"room for every title", bar, 700, {34, 60, 30, 220, 50}},
        {"exactly room", bar, 675, {34, 60, 30, 220, 50}},
        {"the repeat sentence is cut first", bar, 600, {34, 60, 30, 145, 50}},
        {"the fixed words give way, all together", bar, 480, {0, 0, 0, 215, 0}},
        {"too short even for the cut sentence: glyphs only", bar, 300, {0, 0, 0, 0, 0}},
        {"no room at all", bar, 0, {0, 0, 0, 0, 0}},
        {"a short day keeps its title while the sentence is cut",
         {{27, 40, true}, {27, 60, false}, {27, 30, false}, {27, 220, true}, {27, 50, false}},
         600,
         {40, 60, 30, 139, 50}},
        {"two told values share the cut", {{27, 160, true}, {27, 220, true}}, 126 + 2 * 31 + 200, {100, 100}},
        {"the last told value gives way first",
         {{27, 60, true}, {27, 220, true}, {27, 50, false}},
         126 + 3 * 27 + 4 + 55,
         {55, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<double> rooms = EditorBarFit::titleRooms(c.buttons, 4, 126, c.available);
        EXPECT_EQ(rooms, c.rooms) << c.name;
        // The bar must fit whenever the bare glyphs do, here from 126 + 135 = 261 up. At 0 they
        // cannot, so that case is left out.
        if (c.available >= EditorBarFit::width(c.buttons, std::vector<double>(c.buttons.size(), 0), 4, 126)) {
            EXPECT_LE(EditorBarFit::width(c.buttons, rooms, 4, 126), c.available) << c.name;
        }
    }
}

} // namespace
} // namespace vorlenk
