/*
 * Drives the date field model without a view: text goes in through setText, suggestions and a
 * highlight come out, and commitOnReturn hands the highlighted day to a callback that records it.
 * The model is fixed at Saturday 1 June 2024, so words such as fri resolve to known dates. Text
 * has to be set before the highlight is moved, because changed text puts it back on the first row.
 */
#include "VorlenkUI/Popovers/DateFieldModel.h"

#include "support/SignalCount.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Saturday 1 June 2024.
class DateField : public ::testing::Test {
public:
    DateFieldModel model{DayDate{2024, 6, 1}, Calendar::gregorian(QTimeZone("Europe/Berlin"))};
    // An entry of nullopt records a commit that clears the date, while an empty vector means the
    // callback was not called.
    std::vector<std::optional<DayDate>> commits;
    DateFieldModel::Commit commit = [this](const std::optional<DayDate>& day) { commits.push_back(day); };
};

TEST_F(DateField, AWeekdayOffersThreeWeeksAndTheArrowsWrapAround) {
    model.setText(QStringLiteral("fri"));
    const std::vector<DayDate> fridays{{2024, 6, 7}, {2024, 6, 14}, {2024, 6, 21}};
    EXPECT_EQ(model.suggestions(), fridays);
    EXPECT_EQ(model.highlightedDay(), fridays[0]);
    EXPECT_EQ(model.suggestionRows().size(), 3);
    EXPECT_EQ(model.suggestionRows()[2].toMap().value(QStringLiteral("description")).toString(),
              QStringLiteral("2024-06-21"));
    struct Move {
        int delta;
        int highlighted;
    };
    // Starting from 0, three steps of 1 go to 1, 2 and back to 0, and a step of -1 from 0 lands on
    // 2, the last row. The run ends on 2, which is why Return commits 21 June.
    for (const Move& move : {Move{1, 1}, Move{1, 2}, Move{1, 0}, Move{-1, 2}, Move{-1, 1}, Move{1, 2}}) {
        model.moveHighlight(move.delta);
        EXPECT_EQ(model.highlighted(), move.highlighted);
    }
    EXPECT_TRUE(model.commitOnReturn(commit));
    EXPECT_EQ(commits, (std::vector<std::optional<DayDate>>{fridays[2]}));
}

TEST_F(DateField, EditingTheTextPutsTheHighlightBackOnTheFirstSuggestion) {
    model.setText(QStringLiteral("mon"));
    model.moveHighlight(1);
    ASSERT_EQ(model.highlighted(), 1);
    SignalCount texts(&model, &DateFieldModel::textChanged);
    SignalCount highlights(&model, &DateFieldModel::highlightedChanged);
    // Setting the same text again is no edit, so no signal is sent and the highlight stays on 1.
    model.setText(QStringLiteral("mon"));
    EXPECT_EQ(texts.count(), 0);
    EXPECT_EQ(model.highlighted(), 1);
    model.setText(QStringLiteral("tue"));
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(highlights.count(), 1);
    EXPECT_EQ(model.highlighted(), 0);
    model.setHighlighted(0);
    EXPECT_EQ(highlights.count(), 1);
}

struct ReturnCase {
    const char* name;
    const char* text;
    bool unreadable;
    size_t suggestions;
    bool commits;
    // Compared only when commits is true; nullopt then means that the date was cleared.
    std::optional<DayDate> committed;
};

TEST_F(DateField, ReturnCommitsTheHighlightedDayClearsOnBlankAndIgnoresUnreadableText) {
    const std::vector<ReturnCase> cases{
        {"tomorrow", "tomorrow", false, 1, true, DayDate{2024, 6, 2}},
        {"only spaces clear the date", "   ", false, 0, true, std::nullopt},
        {"an emptied field clears the date", "", false, 0, true, std::nullopt},
        {"unreadable text commits nothing", "xyz", true, 0, false, std::nullopt},
        {"an ISO day", "2024-12-24", false, 1, true, DayDate{2024, 12, 24}},
    };
    for (const ReturnCase& c : cases) {
        SCOPED_TRACE(c.name);
        commits.clear();
        model.setText(QStringLiteral("seed"));
        model.setText(QString::fromUtf8(c.text));
        EXPECT_EQ(model.isUnreadable(), c.unreadable);
        EXPECT_EQ(model.suggestions().size(), c.suggestions);
        // With no suggestions the arrows change nothing.
        model.moveHighlight(1);
        // A single suggestion wraps onto itself, so the highlight stays at 0 there too.
        if (c.suggestions <= 1) {
            EXPECT_EQ(model.highlighted(), 0);
        }
        EXPECT_EQ(model.commitOnReturn(commit), c.commits);
        if (c.commits) {
            EXPECT_EQ(commits, (std::vector<std::optional<DayDate>>{c.committed}));
        } else {
            EXPECT_TRUE(commits.empty());
        }
    }
}

} // namespace
} // namespace vorlenk::test
