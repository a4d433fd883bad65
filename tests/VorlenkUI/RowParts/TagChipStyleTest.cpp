/*
 * Checks how a tag's colours turn into the chip's fills and text inks, and how its opacity and
 * labels are set. Everything goes through TagChipStyle::make, which takes the tag, three flags and
 * a palette and gives back a finished style; mixPerceptual is also tested alone. A fixed light
 * palette is passed in, so the expected colours do not depend on the theme of the machine.
 */
#include "VorlenkUI/RowParts/TagChipStyle.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

Tag tagOf(std::optional<QString> custom, std::optional<QString> styleClass, const char* name = "Errands") {
    Tag tag;
    tag.name = QString::fromUtf8(name);
    tag.customColor = std::move(custom);
    tag.colorStyleClass = std::move(styleClass);
    return tag;
}

QPalette light() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(255, 255, 255));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    return palette;
}

TEST(TagChipStyle, TheBaseColourIsTheTagsOwnThenItsPaletteClassThenGrey) {
    struct Case {
        const char* name;
        Tag tag;
        const char* base;
    };
    // A custom colour counts only if six hex digits remain once blanks and a leading hash are
    // taken off. Otherwise the palette class decides, and if that is missing or unknown the base
    // is the grey #6b7280.
    const std::vector<Case> cases{
        {"six digits", tagOf(QStringLiteral("#1E90FF"), std::nullopt), "#1e90ff"},
        {"lower case without a hash, blanks around", tagOf(QStringLiteral("  1e90ff "), std::nullopt),
         "#1e90ff"},
        {"unreadable custom falls to the palette",
         tagOf(QStringLiteral("blue"), QStringLiteral("tag_colour_2")), "#f59e0b"},
        {"unreadable custom, no class", tagOf(QStringLiteral("#12"), std::nullopt), "#6b7280"},
        {"neither", tagOf(std::nullopt, std::nullopt), "#6b7280"},
        {"a class outside the palette", tagOf(std::nullopt, QStringLiteral("tag_colour_9")), "#6b7280"},
    };
    // QColor::name gives lower case digits, so the expected values are written in lower case
    // although the tag may hold upper case ones.
    for (const Case& c : cases)
        EXPECT_EQ(TagChipStyle::make(c.tag, false, false, false, light()).base.name(),
                  QString::fromUtf8(c.base))
            << c.name;
}

TEST(TagChipStyle, HoverFillsWithTheBaseAndTurnsTheTextBlackOrWhiteAsTheColourReads) {
    struct Case {
        std::optional<QString> custom;
        std::optional<QString> styleClass;
        QColor hoverText;
    };
    // The luma figures weigh red, green and blue by 0.299, 0.587 and 0.114: for amber (245, 158,
    // 11) that is about 167 of 255, or 0.656, and the text is black. Grey at 0.445 gets white, so
    // the limit lies between the two. An unreadable custom colour falls back to the same grey base
    // but takes the window's text colour instead of white.
    const std::vector<Case> cases{
        {std::nullopt, QStringLiteral("tag_colour_2"), QColor(0, 0, 0)},       // amber, luma 0.656
        {std::nullopt, QStringLiteral("tag_colour_4"), QColor(255, 255, 255)}, // blue
        {std::nullopt, std::nullopt, QColor(255, 255, 255)},                   // grey, luma 0.445
        {QStringLiteral("#FFFFFF"), std::nullopt, QColor(0, 0, 0)},
        {QStringLiteral("nonsense"), std::nullopt, light().color(QPalette::WindowText)}, // not six digits
    };
    for (const Case& c : cases) {
        const TagChipStyle style =
            TagChipStyle::make(tagOf(c.custom, c.styleClass), false, false, false, light());
        EXPECT_EQ(style.hoverText, c.hoverText)
            << c.custom.value_or(c.styleClass.value_or(QString())).toStdString();
        EXPECT_EQ(style.hoverFill, style.base);
    }
}

TEST(TagChipStyle, IncreasedContrastDoublesTheWashAndMixesTowardsThePrimaryInk) {
    const Tag tag = tagOf(QStringLiteral("#3B82F6"), std::nullopt);
    const TagChipStyle standard = TagChipStyle::make(tag, false, false, false, light());
    // The third flag is the increased contrast; the other arguments are equal, so each difference
    // below comes from it.
    const TagChipStyle strong = TagChipStyle::make(tag, false, false, true, light());
    EXPECT_NEAR(standard.restingFill.alphaF(), 0.1, 0.01);
    EXPECT_NEAR(strong.restingFill.alphaF(), 0.2, 0.01);
    // rgb leaves the alpha out, so this compares the colour of the wash apart from its strength.
    EXPECT_EQ(standard.restingFill.rgb(), QColor(0x3B, 0x82, 0xF6).rgb());
    // On white, the primary ink is black and darker than the secondary grey: the strong text is darker.
    EXPECT_LT(strong.restingText.lightnessF(), standard.restingText.lightnessF());
    // Half way between the base and the ink: neither of them.
    EXPECT_NE(standard.restingText, standard.base);
}

TEST(TagChipStyle, PerceptualMixingKeepsTheEndsAndMeetsHalfWay) {
    const QColor red(255, 0, 0), blue(0, 0, 255);
    EXPECT_EQ(TagChipStyle::mixPerceptual(red, blue, 0).name(), red.name());
    EXPECT_EQ(TagChipStyle::mixPerceptual(red, blue, 1).name(), blue.name());
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor grey = TagChipStyle::mixPerceptual(black, white, 0.5);
    // OKLab's middle lightness is a lighter grey than sRGB's middle.
    EXPECT_GT(grey.red(), 90);
    // Half the lightness of white is 0.5, which cubed gives 0.125 in linear light and about 99 of
    // 255 in sRGB. The bounds of 90 and 110 admit that and shut out 128, the result of averaging
    // the channels.
    EXPECT_LT(grey.red(), 110);
    EXPECT_EQ(grey.red(), grey.blue());
}

TEST(TagChipStyle, ACompletedTasksChipIsHalfOpaqueAndTheTextsNameTheTag) {
    const TagChipStyle done =
        TagChipStyle::make(tagOf(std::nullopt, std::nullopt, "Home"), true, true, false, light());
    // Only the completed chip is dimmed; the open one below stays at full opacity.
    EXPECT_EQ(done.opacity, 0.5);
    EXPECT_TRUE(done.removable);
    EXPECT_EQ(done.label, QStringLiteral("Tag Home"));
    EXPECT_EQ(done.removeLabel, QStringLiteral("Remove Home"));
    EXPECT_EQ(done.name, QStringLiteral("Home"));
    const TagChipStyle open =
        TagChipStyle::make(tagOf(std::nullopt, std::nullopt, "Home"), false, false, false, light());
    EXPECT_EQ(open.opacity, 1);
    EXPECT_FALSE(open.toVariant().value(QStringLiteral("removable")).toBool());
}

} // namespace
} // namespace vorlenk::test
