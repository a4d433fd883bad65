#include "VorlenkUI/Shell/Window/ViewSwitcherButton.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(ViewSwitcherButtonTest, TheShownViewIsMarkedAndOnlyOtherViewsTakeTheHoverWash) {
    using Surface = FlatControl::Surface;
    using Kind = Surface::Kind;
    const struct {
        const char* name;
        bool selected, increasedContrast, hovering;
        std::optional<Surface> fill;
    } cases[] = {
        {"shown", true, false, false, Surface{Kind::accent, 0.25}},
        {"shown, increased contrast", true, true, false, Surface{Kind::accent, 0.40}},
        {"shown under the pointer keeps its mark", true, false, true, Surface{Kind::accent, 0.25}},
        {"other under the pointer", false, false, true, Surface{Kind::neutral, 0.06}},
        {"other under the pointer, increased contrast", false, true, true, Surface{Kind::neutral, 0.06}},
        {"other at rest", false, false, false, std::nullopt},
        {"other at rest, increased contrast", false, true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ViewSwitcherButton::fill(c.selected, c.increasedContrast, c.hovering), c.fill);
    }
}

} // namespace
} // namespace vorlenk::test
