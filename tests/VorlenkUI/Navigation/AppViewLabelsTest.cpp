/*
 * Checks how each app view is labelled and which views the switcher offers. One table drives
 * title, glyph, icon and switcher place together, so the lookups can't drift apart unnoticed.
 * Trash is the exception throughout: it has a title and a glyph but no switcher icon or place.
 */
#include "VorlenkUI/Navigation/AppViewLabels.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(AppViewLabelsTest, EveryViewHasItsTitleAndSwitcherPlace) {
    const struct {
        AppView view;
        const char* title;
        const char* glyph;
        // Empty means there is no Lucide icon, and switcherGlyph then falls back to the system
        // glyph named above.
        std::optional<LucideIcon> icon;
        std::optional<AppView> switcherView;
    } cases[] = {
        {AppView::lists, "Lists", "list.bullet.rectangle", LucideIcon::layoutList, AppView::lists},
        {AppView::tags, "Tags", "tag", LucideIcon::tag, AppView::tags},
        {AppView::forecast, "Forecast", "calendar.badge.clock", LucideIcon::calendarClock, AppView::forecast},
        {AppView::review, "Review", "cup.and.saucer", LucideIcon::coffee, AppView::review},
        {AppView::collections, "Collections", "folder.badge.gearshape", LucideIcon::folderKanban,
         AppView::collections},
        {AppView::logbook, "Logbook", "book", LucideIcon::bookOpen, AppView::logbook},
        {AppView::trash, "Trash", "trash", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(AppViewLabels::title(c.view), QString::fromUtf8(c.title));
        EXPECT_EQ(AppViewLabels::glyph(c.view), QString::fromLatin1(c.glyph));
        EXPECT_EQ(AppViewLabels::switcherIcon(c.view), c.icon);
        // The expected glyph is derived from the row: lists gives the Lucide layoutList, trash the
        // system glyph "trash".
        EXPECT_EQ(AppViewLabels::switcherGlyph(c.view),
                  c.icon ? Glyph::lucide(*c.icon) : Glyph::system(QString::fromLatin1(c.glyph)));
        EXPECT_EQ(AppViewLabels::switcherView(c.view), c.switcherView);
    }
}

TEST(AppViewLabelsTest, TheSwitcherOffersEveryViewButTrashInOrder) {
    const std::vector<AppView> expected{AppView::lists,  AppView::tags,        AppView::forecast,
                                        AppView::review, AppView::collections, AppView::logbook};
    EXPECT_EQ(AppViewLabels::switcherViews(), expected);
    // Equal addresses show that both calls return a reference to the same vector rather than
    // building one per call.
    EXPECT_EQ(&AppViewLabels::switcherViews(), &AppViewLabels::switcherViews());
}

TEST(AppViewLabelsTest, StoredNumbersReadBackOnlyInsideTheViews) {
    const struct {
        qint64 stored;
        std::optional<AppView> view;
    } cases[] = {{0, AppView::lists}, {6, AppView::trash}, {7, std::nullopt}, {-1, std::nullopt}};
    // The seven views are stored as 0 to 6. The cases take both ends and the first number outside
    // each, so a stored value out of range gives no view instead of an invalid enum.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(AppViewLabels::fromStored(c.stored), c.view);
    }
}

} // namespace
} // namespace vorlenk::test
