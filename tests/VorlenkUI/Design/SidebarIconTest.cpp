#include "VorlenkUI/Design/Icons/SidebarIcon.h"

#include "PathText.h"
#include "VorlenkUI/Design/Icons/LucideShape.h"
#include "VorlenkUI/Design/Icons/PathData.h"
#include "VorlenkUI/Design/Icons/SVGPath.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(SidebarIcon, GlyphsAndRingsBesideTheLabel) {
    const Glyph today = Glyph::system(QStringLiteral("star"));
    EXPECT_EQ(SidebarIcon::glyph(today), SidebarIcon::glyph(today));
    EXPECT_NE(SidebarIcon::glyph(today), SidebarIcon::glyph(Glyph::lucide(LucideIcon::star)));
    EXPECT_EQ(SidebarIcon::projectProgress(0.5, false), SidebarIcon::projectProgress(0.5, false));
    EXPECT_NE(SidebarIcon::projectProgress(0.5, false), SidebarIcon::projectProgress(0.5, true));
    EXPECT_NE(SidebarIcon::projectProgress(0.5, false), SidebarIcon::projectProgress(0.25, false));
    EXPECT_DOUBLE_EQ(SidebarIcon::glyphImage(today, 16).strokeWidth, 16.0 / 12);
    const ProjectProgressRing ring = SidebarIcon::ring({0.5, false}, 16);
    EXPECT_EQ(ring.size, 18);
    EXPECT_FALSE(ring.onSolidBand);
    EXPECT_EQ(ring.completion, 0.5);
}

TEST(PathData, WritesPathsBackAsSvgData) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"M10 10 20 20", "M10 10 L20 20"},
        {"M0 0 C1 2 3 4 5 6", "M0 0 C1 2 3 4 5 6"},
        {"M0.12345 0L1 1", "M0.123 0 L1 1"},
    };
    for (const auto& [data, svg] : cases)
        EXPECT_EQ(PathData::toSvg(SVGPath::path(QString::fromUtf8(data))), QString::fromUtf8(svg));
    // Read back, an icon's fitted outline is the same path.
    const QPainterPath star = LucideShape::outline(LucideIcon::star, QRectF(0, 0, 24, 24));
    EXPECT_EQ(test::pathText(SVGPath::path(PathData::toSvg(star))), test::pathText(star));
}

} // namespace
} // namespace vorlenk
