#include "VorlenkUI/Navigation/AppViewLabels.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(AppViewLabelsTest, EveryViewHasItsTitleAndSwitcherPlace) {
    const struct {
        AppView view;
        const char* title;
        std::optional<AppView> switcherView;
    } cases[] = {
        {AppView::lists, "Lists", AppView::lists},
        {AppView::tags, "Tags", AppView::tags},
        {AppView::forecast, "Forecast", AppView::forecast},
        {AppView::review, "Review", AppView::review},
        {AppView::collections, "Collections", AppView::collections},
        {AppView::logbook, "Logbook", AppView::logbook},
        {AppView::trash, "Trash", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(AppViewLabels::title(c.view), QString::fromUtf8(c.title));
        EXPECT_FALSE(AppViewLabels::glyph(c.view).isEmpty());
        EXPECT_EQ(AppViewLabels::switcherView(c.view), c.switcherView);
    }
}

TEST(AppViewLabelsTest, TheSwitcherOffersEveryViewButTrashInOrder) {
    const std::vector<AppView> expected{AppView::lists,  AppView::tags,        AppView::forecast,
                                        AppView::review, AppView::collections, AppView::logbook};
    EXPECT_EQ(AppViewLabels::switcherViews(), expected);
    EXPECT_EQ(&AppViewLabels::switcherViews(), &AppViewLabels::switcherViews());
}

TEST(AppViewLabelsTest, StoredNumbersReadBackOnlyInsideTheViews) {
    const struct {
        qint64 stored;
        std::optional<AppView> view;
    } cases[] = {{0, AppView::lists}, {6, AppView::trash}, {7, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(AppViewLabels::fromStored(c.stored), c.view);
    }
}

} // namespace
} // namespace vorlenk::test
