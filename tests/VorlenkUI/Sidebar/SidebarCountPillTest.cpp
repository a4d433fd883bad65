/*
 * Checks how a pair of counts becomes the segments drawn in a sidebar pill and the sentence spoken
 * for it. One make takes a total and an overdue number, the other a tag count; both give the same
 * kind of pill. The last test reads the form with text and kind names that segmentList returns.
 */
#include "VorlenkUI/Sidebar/SidebarCountPill.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Kind = SidebarCountPill::Segment::Kind;

// Counts below zero are treated as zero: -4 gives an empty pill, and 4 with -1 overdue shows only
// the 4. With 0 and 2 the zero gets no segment but is still spoken.
TEST(SidebarCountPill, TotalsPutTheOverdueNumberInFrontAndSpeakBoth) {
    const struct {
        qint64 total, overdue;
        std::vector<SidebarCountPill::Segment> segments;
        QString spoken;
    } cases[] = {
        {0, 0, {}, QString()},
        {5, 0, {{5, Kind::total}}, QStringLiteral("5 tasks")},
        {0, 2, {{2, Kind::overdue}}, QStringLiteral("0 tasks, 2 overdue")},
        {3, 1, {{1, Kind::overdue}, {3, Kind::total}}, QStringLiteral("3 tasks, 1 overdue")},
        {-4, 0, {}, QString()},
        {4, -1, {{4, Kind::total}}, QStringLiteral("4 tasks")},
        {1234, 0, {{1234, Kind::total}}, QStringLiteral("1234 tasks")},
    };
    for (const auto& c : cases) {
        const SidebarCountPill pill = SidebarCountPill::make(c.total, c.overdue);
        EXPECT_EQ(pill.segments, c.segments) << c.total << "/" << c.overdue;
        EXPECT_EQ(pill.accessibilityText, c.spoken) << c.total << "/" << c.overdue;
        EXPECT_EQ(pill.isEmpty(), c.segments.empty());
    }
}

// The first number is the tag's own count, the second the sum for its branch. The sum appears only
// when it differs: 4 and 4 give one segment. When it does appear, the own count stays beside it
// even at zero, and only the sum is spoken.
TEST(SidebarCountPill, TagCountsShowTheBranchSumInTheAccentBeforeTheTagsOwn) {
    const struct {
        TagCount count;
        std::vector<SidebarCountPill::Segment> segments;
        QString spoken;
    } cases[] = {
        {{2, 7}, {{7, Kind::highlight}, {2, Kind::total}}, QStringLiteral("7 tasks")},
        {{4, 4}, {{4, Kind::total}}, QStringLiteral("4 tasks")},
        {{4, std::nullopt}, {{4, Kind::total}}, QStringLiteral("4 tasks")},
        {{0, 0}, {}, QString()},
        {{0, std::nullopt}, {}, QString()},
        {{0, 3}, {{3, Kind::highlight}, {0, Kind::total}}, QStringLiteral("3 tasks")},
    };
    for (const auto& c : cases) {
        const SidebarCountPill pill = SidebarCountPill::make(c.count);
        EXPECT_EQ(pill.segments, c.segments) << c.count.selfCount;
        EXPECT_EQ(pill.accessibilityText, c.spoken) << c.count.selfCount;
    }
}

TEST(SidebarCountPill, NumbersAreGroupedForTheLocale) {
    // The default locale belongs to the whole process, so the current one is kept here and put
    // back at the end for the tests that follow.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QVariantList segments = SidebarCountPill::make(1234, 3).segmentList();
    ASSERT_EQ(segments.size(), 2);
    EXPECT_EQ(segments[0].toMap()[QStringLiteral("text")].toString(), QStringLiteral("3"));
    EXPECT_EQ(segments[0].toMap()[QStringLiteral("kind")].toString(), QStringLiteral("overdue"));
    EXPECT_EQ(segments[1].toMap()[QStringLiteral("text")].toString(), QStringLiteral("1,234"));
    EXPECT_EQ(segments[1].toMap()[QStringLiteral("kind")].toString(), QStringLiteral("total"));
    QLocale::setDefault(before);
}

} // namespace
} // namespace vorlenk::test
