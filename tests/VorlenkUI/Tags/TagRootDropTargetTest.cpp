#include "VorlenkUI/Tags/TagRootDropTarget.h"

#include "VorlenkUI/Tags/TagsSidebarModel.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The top level's two looks: the strip tints itself, the outline draws its frame, and neither shows
// anything unless the top level is the target under the pointer.
TEST(TagRootDropTarget, TheStripTintsAndTheOutlineFramesOnlyWhileTargeted) {
    const QColor accent(0x3B, 0x82, 0xF6);
    using Style = TagRootDropTarget::Style;
    const struct {
        const char* name;
        Style style;
        bool targeted;
        double alpha;
        bool framed;
    } cases[] = {
        {"strip, targeted", Style::strip, true, 0.12, false},
        {"strip, not targeted", Style::strip, false, 0, false},
        {"outline, targeted", Style::outline, true, 0, true},
        {"outline, not targeted", Style::outline, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor background = TagRootDropTarget::background(c.style, c.targeted, accent);
        EXPECT_NEAR(background.alphaF(), c.alpha, 0.005);
        if (c.alpha > 0) {
            EXPECT_EQ(background.rgb(), accent.rgb());
        }
        EXPECT_EQ(TagRootDropTarget::framed(c.style, c.targeted), c.framed);
    }
    // A half-clear accent gives a tint of half the strength.
    QColor faint = accent;
    faint.setAlphaF(0.5);
    EXPECT_NEAR(TagRootDropTarget::background(Style::strip, true, faint).alphaF(), 0.06, 0.005);
}

TEST(TagRootDropTarget, TheStripIsAnEighteenPointRowWithCaptionText) {
    EXPECT_EQ(TagsSidebarModel::topLevelHeight(), 18);
    EXPECT_EQ(TagsSidebarModel::topLevelFont().pixelSize(), 12);
    EXPECT_EQ(TagsSidebarModel::washInset(), 8);
    EXPECT_EQ(TagsSidebarModel::washRadius(), 5);
}

} // namespace
} // namespace vorlenk::test
