/*
 * Checks which font a text gets from its style, its weight, the row density and the chosen reading
 * font, and how a font spec becomes a QFont. Density and reading font are process-wide, so tests
 * that set them share a fixture that restores the defaults. The remaining tests call rules that
 * get what they need as arguments or are expected to give fixed values.
 */
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Type/ChromeType.h"
#include "VorlenkUI/Design/Type/RowFonts.h"
#include "VorlenkUI/Design/Type/RowRhythm.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Sets the process-wide density and reading font for one test and puts the defaults back after it.
class FontRulesTest : public ::testing::Test {
protected:
    void use(RowDensity density, ReadingFont font) {
        setCurrentRowDensity(density);
        setCurrentReadingFont(font);
    }
    // Runs after each fixture test, even one that failed, so a density or reading font set there
    // does not leak into later tests of the same process.
    void TearDown() override { use(RowDensity::normal, ReadingFont::system); }
};

const QString regularFace = QStringLiteral("OpenDyslexic-Regular");
const QString boldFace = QStringLiteral("OpenDyslexic-Bold");

TEST_F(FontRulesTest, TheDyslexicFaceFollowsTheWeightAtNineTenthsOfTheSize) {
    use(RowDensity::normal, ReadingFont::openDyslexic);
    struct Case {
        TextStyle style;
        FontWeight weight;
        QString face;
        double size;
    };
    // The face comes in two weights: medium and heavier take the bold one, regular and lighter the
    // regular one. Sizes are rounded to whole points after scaling: footnote 13 × 0.9 = 11.7 gives
    // 12, large title 34 × 0.9 = 30.6 gives 31.
    const Case cases[] = {
        {TextStyle::body, FontWeight::bold, boldFace, 15},
        {TextStyle::body, FontWeight::medium, boldFace, 15},
        {TextStyle::body, FontWeight::ultraLight, regularFace, 15},
        {TextStyle::body, FontWeight::thin, regularFace, 15},
        {TextStyle::body, FontWeight::light, regularFace, 15},
        {TextStyle::body, FontWeight::regular, regularFace, 15},
        {TextStyle::footnote, FontWeight::regular, regularFace, 12},
        {TextStyle::largeTitle, FontWeight::black, boldFace, 31},
        {TextStyle::title, FontWeight::semibold, boldFace, 25},
        {TextStyle::caption2, FontWeight::heavy, boldFace, 10},
        {TextStyle::callout, FontWeight::regular, regularFace, 14},
    };
    for (const Case& c : cases) {
        const FontSpec font = ReadingFonts::font(c.style, c.weight);
        EXPECT_EQ(font.face, c.face);
        EXPECT_EQ(font.pointSize, c.size);
        // The scaled font still names the style it came from, although its size no longer equals
        // that style's.
        EXPECT_EQ(font.relativeTo, c.style);
    }
    // Halves round away from zero: 0.9 × 15 = 13.5.
    EXPECT_EQ(ReadingFonts::dyslexicFont(TextStyle::body, 15, FontWeight::regular).pointSize, 14);
    EXPECT_EQ(ReadingFonts::dyslexicFont(TextStyle::body, 14, FontWeight::regular).pointSize, 13);
}

TEST_F(FontRulesTest, TheSystemReadingFontIsTheStyleItself) {
    EXPECT_EQ(ReadingFonts::font(TextStyle::body, FontWeight::regular), FontSpec::style(TextStyle::body));
    // Regular is stored as no weight at all, which is what makes the spec equal to the plain style
    // above. A weight that differs, such as bold, is kept.
    EXPECT_FALSE(ReadingFonts::font(TextStyle::body, FontWeight::regular).weight);
    EXPECT_FALSE(ReadingFonts::font(TextStyle::body, FontWeight::regular).face);
    EXPECT_EQ(ReadingFonts::font(TextStyle::footnote, FontWeight::bold).weight, FontWeight::bold);
    EXPECT_EQ(ReadingFonts::font(TextStyle::footnote, FontWeight::bold).pointSize, 13);
}

TEST_F(FontRulesTest, RowFontsFollowTheDensityAndTheReadingFont) {
    struct Case {
        RowDensity density;
        ReadingFont reading;
        FontSpec rowTitle;
        FontSpec rowTitleMedium;
        FontSpec headerTitle;
    };
    // The dyslexic sizes derive from the system ones by the same nine tenths: 14 gives 12.6 and so
    // 13, 13 gives 11.7 and so 12, 12 gives 10.8 and so 11. Medium titles move to the bold face,
    // which has no separate weight set.
    const Case cases[] = {
        {RowDensity::normal, ReadingFont::system, FontSpec::system(14),
         FontSpec::system(14, FontWeight::medium), FontSpec::system(13, FontWeight::bold)},
        {RowDensity::compact, ReadingFont::system, FontSpec::system(13),
         FontSpec::system(13, FontWeight::medium), FontSpec::system(12, FontWeight::bold)},
        {RowDensity::normal,
         ReadingFont::openDyslexic,
         {regularFace, 13, {}, TextStyle::body},
         {boldFace, 13, {}, TextStyle::body},
         {boldFace, 12, {}, TextStyle::body}},
        {RowDensity::compact,
         ReadingFont::openDyslexic,
         {regularFace, 12, {}, TextStyle::body},
         {boldFace, 12, {}, TextStyle::body},
         {boldFace, 11, {}, TextStyle::body}},
    };
    for (const Case& c : cases) {
        use(c.density, c.reading);
        EXPECT_EQ(RowFonts::rowTitle(), c.rowTitle);
        EXPECT_EQ(RowFonts::rowTitleMedium(), c.rowTitleMedium);
        EXPECT_EQ(RowFonts::headerTitle(), c.headerTitle);
        // Rows built for a density read the same fonts whatever the process-wide density is.
        setCurrentRowDensity(c.density == RowDensity::compact ? RowDensity::normal : RowDensity::compact);
        EXPECT_EQ(RowFonts::rowTitle(c.density, FontWeight::regular), c.rowTitle);
        EXPECT_EQ(RowFonts::rowTitle(c.density, FontWeight::medium), c.rowTitleMedium);
        EXPECT_EQ(RowFonts::headerTitle(c.density), c.headerTitle);
    }
}

TEST(RowRhythm, LengthsByDensity) {
    EXPECT_EQ(RowRhythm::rowHeight(RowDensity::compact), 30);
    EXPECT_EQ(RowRhythm::rowHeight(RowDensity::normal), 38);
    EXPECT_EQ(RowRhythm::indentWidth(RowDensity::compact), 26);
    EXPECT_EQ(RowRhythm::indentWidth(RowDensity::normal), 30);
    // A default rhythm is 44 by 44 and belongs to neither density.
    EXPECT_EQ(RowRhythm{}, (RowRhythm{44, 44}));
}

TEST(ChromeType, NamedFonts) {
    EXPECT_EQ(ChromeType::windowTitle(), FontSpec::system(22, FontWeight::semibold));
    EXPECT_EQ(ChromeType::sidebarRow(), FontSpec::system(15));
    EXPECT_EQ(ChromeType::countPill().pointSize, 10);
    EXPECT_EQ(ChromeType::countPill().weight, FontWeight::medium);
    EXPECT_TRUE(ChromeType::countPill().monospacedDigits);
    EXPECT_EQ(ChromeType::groupHeader(), FontSpec::style(TextStyle::caption, FontWeight::semibold));
    EXPECT_EQ(ChromeType::controlGlyph(), FontSpec::style(TextStyle::caption2, FontWeight::semibold));
    EXPECT_EQ(ChromeType::heading().weight, FontWeight::semibold);
    EXPECT_EQ(ChromeType::footnote().pointSize, 13);
    EXPECT_EQ(ChromeType::caption(), FontSpec::style(TextStyle::caption));
    EXPECT_EQ(ChromeType::caption2(), FontSpec::style(TextStyle::caption2));
    EXPECT_EQ(ChromeType::control().pointSize, 16);
}

TEST(FontSpec, QtFontOfAFace) {
    // The face name carries the weight as its suffix. QFont gets the family without it and the
    // weight separately, so "OpenDyslexic-Bold" becomes family "OpenDyslexic" with QFont::Bold.
    const QFont bold = FontSpec{boldFace, 12, {}, TextStyle::body}.toFont();
    EXPECT_EQ(bold.family(), QStringLiteral("OpenDyslexic"));
    EXPECT_EQ(bold.weight(), QFont::Bold);
    EXPECT_EQ(bold.pointSizeF(), 12);
    const QFont medium = FontSpec::system(10, FontWeight::medium).toFont();
    EXPECT_EQ(medium.weight(), QFont::Medium);
    EXPECT_EQ(medium.pointSizeF(), 10);
}

} // namespace
} // namespace vorlenk
