/*
 * Checks what a projected occurrence's row says and how large it is drawn. The model tests build
 * it from the same ghost, an optional rhythm text and a calendar, then read its labels or the map
 * that toVariant makes for one density. The hover rule and the button titles are static and need
 * no model at all.
 */
#include "VorlenkUI/RowParts/GhostRowModel.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

SeriesGhost waterPlants() {
    SeriesGhost ghost;
    ghost.templateId = ID<TaskItem>(QStringLiteral("tpl"));
    // Both days are the same here, so the label and the id come out alike whichever of the two
    // they are made from.
    ghost.slot = DayDate{2026, 3, 3};
    ghost.show = DayDate{2026, 3, 3};
    ghost.title = QStringLiteral("Water plants");
    return ghost;
}

TEST(GhostRowModel, TheSpokenLabelNamesTheTitleAndTheDayAndTheHintTheRhythm) {
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const GhostRowModel withRhythm{waterPlants(), QStringLiteral("Every 2 days"), berlin};
    EXPECT_EQ(withRhythm.accessibilityLabel(),
              QStringLiteral("Projected occurrence, Water plants, Tuesday 3 March"));
    EXPECT_EQ(withRhythm.accessibilityHint(), QStringLiteral("Every 2 days"));
    const GhostRowModel without{waterPlants(), std::nullopt, berlin};
    // No rhythm gives an empty hint, and hasRhythm in the map says the same as a flag.
    EXPECT_EQ(without.accessibilityHint(), QString());
    EXPECT_FALSE(without.toVariant(RowDensity::normal).value(QStringLiteral("hasRhythm")).toBool());
    // A title that looks like a placeholder stays as typed.
    SeriesGhost odd = waterPlants();
    odd.title = QStringLiteral("50%@home");
    EXPECT_EQ((GhostRowModel{odd, std::nullopt, berlin}.accessibilityLabel()),
              QStringLiteral("Projected occurrence, 50%@home, Tuesday 3 March"));
}

TEST(GhostRowModel, SizesFollowTheRowDensity) {
    struct Case {
        RowDensity density;
        GhostRowMetrics expected;
    };
    // The numbers follow the field order of GhostRowMetrics: the compact 18 is the one that comes
    // back below as ringColumn.
    for (const Case& c :
         {Case{RowDensity::compact, {2, 8, 18, 13, 10}}, Case{RowDensity::normal, {5, 10, 20, 14, 11}}})
        EXPECT_EQ(GhostRowMetrics::of(c.density), c.expected) << toRaw(c.density).toStdString();
    const QVariantMap compact =
        GhostRowModel{waterPlants(), std::nullopt, Calendar::utc()}.toVariant(RowDensity::compact);
    EXPECT_EQ(compact.value(QStringLiteral("ringColumn")).toDouble(), 18);
    EXPECT_EQ(compact.value(QStringLiteral("mainOpacity")).toDouble(), 0.55);
    // The id joins the word ghost, the template's id and the day, with month and day padded to two
    // digits.
    EXPECT_EQ(compact.value(QStringLiteral("id")).toString(), QStringLiteral("ghost:tpl:2026-03-03"));
}

TEST(GhostRowModel, TheHoverButtonsShowWhileHoveredOrWhileTheMenuIsOpen) {
    EXPECT_FALSE(GhostRowModel::showsHoverControls(false, false));
    EXPECT_TRUE(GhostRowModel::showsHoverControls(true, false));
    EXPECT_TRUE(GhostRowModel::showsHoverControls(false, true));
    EXPECT_EQ(GhostRowModel::skipTitle(), QStringLiteral("Skip"));
    EXPECT_EQ(GhostRowModel::moveTitle(), QStringLiteral("Move…"));
}

} // namespace
} // namespace vorlenk::test
