/*
 * Checks the date popover from opening to the stored tasks. The open helper marks a popover active
 * in navigation and builds content for the same targets; a test then picks a day, types text,
 * applies a preset or clears, and reads back the tasks, the undo history and whether a popover is
 * still active. Where writes are counted, the undo serial is read before the action, so that one
 * step can be told from none. The last two tests use the preset section directly, without a
 * popover.
 */
#include "VorlenkUI/Popovers/DateFieldPopover.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// The date popover over the command layer on the fixture workspace (Saturday 1 June 2024): a, b and c
// in the Inbox, d in Anytime with a start date of 10 June and a deadline of 20 June; sd1 and sd2 in
// Someday.
class DatePopover : public CommandsFixture {
protected:
    void seed() override {
        CommandsFixture::seed();
        for (const TaskItem& t : {
                 with("sd1", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("sd2", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("d",
                      [](TaskItem& t) {
                          t.isAnytime = true, t.startDate = DayDate{2024, 6, 10},
                          t.dueDate = DayDate{2024, 6, 20};
                      }),
             })
            put(t);
    }

    // Sets the popover active before building the content from the same value, so isOpen can later
    // show whether an action closed it. The first id becomes the anchor; an empty list gets a
    // default ID, since it has no front element to read.
    std::unique_ptr<DateFieldContent> open(EditorPopover::Kind kind, std::initializer_list<const char*> ids,
                                           EditorPopover::Purpose purpose = EditorPopover::Purpose::edit) {
        EditorPopover popover;
        popover.kind = kind;
        popover.targetIds = taskIdList(ids);
        popover.anchorTaskId = popover.targetIds.empty() ? ID<TaskItem>() : popover.targetIds.front();
        popover.purpose = purpose;
        navigation.presentation().setActivePopover(popover);
        return DateFieldPopover::make(actions, actions.editing(), actions.statusGroups(), popover);
    }
    bool isOpen() { return navigation.presentation().activePopover().has_value(); }
};

TEST_F(DatePopover, AWhenPopoverForSeveralTasksShowsTheFirstDateAndSetsAllInOneStep) {
    // d comes first in the list, so its 10 June is the date shown, although b and c are targets
    // too.
    const auto content = open(EditorPopover::Kind::when, {"d", "b", "c"});
    EXPECT_TRUE(content->isDefer());
    EXPECT_EQ(content->identifier(), QStringLiteral("when-popover"));
    EXPECT_EQ(content->fieldLabel(), QStringLiteral("When"));
    EXPECT_EQ(content->current(), (DayDate{2024, 6, 10}));
    EXPECT_EQ(content->calendar().grid().anchor, (DayDate{2024, 6, 1}));
    EXPECT_TRUE(content->hasPresets());
    EXPECT_EQ(content->presetTiles().size(), 4);
    // The field opens empty, whatever the task's date.
    EXPECT_TRUE(content->field().text().isEmpty());
    // Three tasks change but only one undo step is added, so they are written together and not one
    // by one.
    const quint64 before = undo.undoStepSerial();
    published([&] { content->calendar().pick(QStringLiteral("2024-06-12")); });
    for (const char* id : {"d", "b", "c"})
        EXPECT_EQ(stored(id).startDate, (DayDate{2024, 6, 12})) << id;
    EXPECT_EQ(stored("d").dueDate, (DayDate{2024, 6, 20}));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Set Defer Date"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(undoStepsSince(before), 1);
}

TEST_F(DatePopover, ADeadlinePopoverOffersNoPresetsAndClearClearsTheDeadlines) {
    const auto content = open(EditorPopover::Kind::deadline, {"d", "b"});
    EXPECT_EQ(content->identifier(), QStringLiteral("deadline-popover"));
    EXPECT_EQ(content->fieldLabel(), QStringLiteral("Deadline"));
    EXPECT_EQ(content->current(), (DayDate{2024, 6, 20}));
    EXPECT_FALSE(content->hasPresets());
    EXPECT_TRUE(content->presetTiles().isEmpty());
    EXPECT_TRUE(content->somedayTitle().isEmpty());
    // Without presets, their actions do nothing and leave the popover open.
    content->applyPreset(QStringLiteral("tomorrow"));
    content->toggleSomeday();
    EXPECT_TRUE(isOpen());
    // Clear on a deadline popover removes the due date of both tasks and leaves the start date of
    // d at 10 June.
    published([&] { content->clear(); });
    EXPECT_EQ(stored("d").dueDate, std::nullopt);
    EXPECT_EQ(stored("b").dueDate, std::nullopt);
    EXPECT_EQ(stored("d").startDate, (DayDate{2024, 6, 10}));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Clear Deadline"));
    EXPECT_FALSE(isOpen());
}

TEST_F(DatePopover, PickingADayForAnUpcomingGroupDefersAndClearWritesNothing) {
    {
        // The inner block ends the first content before a second one is opened for the same tasks.
        const auto content =
            open(EditorPopover::Kind::when, {"b", "c"}, EditorPopover::Purpose::upcomingGroup);
        EXPECT_FALSE(content->hasPresets());
        const quint64 before = undo.undoStepSerial();
        // For an upcoming group clear just closes the popover. The serial is read after pump, not
        // straight after clear, to give a write the chance to show.
        content->clear();
        pump();
        EXPECT_EQ(undo.undoStepSerial(), before);
        EXPECT_FALSE(isOpen());
    }
    const auto content = open(EditorPopover::Kind::when, {"b", "c"}, EditorPopover::Purpose::upcomingGroup);
    // Counted from Saturday 1 June, next friday is 7 June, the first Friday ahead and not the one
    // a week later.
    content->field().setText(QStringLiteral("next friday"));
    published([&] { EXPECT_TRUE(content->submit()); });
    EXPECT_EQ(stored("b").startDate, (DayDate{2024, 6, 7}));
    EXPECT_EQ(stored("c").startDate, (DayDate{2024, 6, 7}));
    EXPECT_FALSE(isOpen());
}

TEST_F(DatePopover, TypedTextCommitsOnReturnAndUnreadableTextKeepsItOpen) {
    const auto content = open(EditorPopover::Kind::when, {"b"});
    content->field().setText(QStringLiteral("xyz"));
    EXPECT_TRUE(content->field().isUnreadable());
    // submit returns false for text that can't be read, so the popover stays open and the same
    // content can take new text.
    EXPECT_FALSE(content->submit());
    EXPECT_TRUE(isOpen());
    content->field().setText(QStringLiteral("tomorrow"));
    published([&] { EXPECT_TRUE(content->submit()); });
    EXPECT_EQ(stored("b").startDate, (DayDate{2024, 6, 2}));
    EXPECT_FALSE(isOpen());

    // A suggestion row commits its own day; Escape closes without a write.
    const auto again = open(EditorPopover::Kind::deadline, {"b"});
    again->field().setText(QStringLiteral("sat"));
    // On a Saturday, sat starts a week ahead: rows 0, 1 and 2 are 8, 15 and 22 June, so today
    // itself is not offered.
    published([&] { again->pickSuggestion(2); });
    EXPECT_EQ(stored("b").dueDate, (DayDate{2024, 6, 22}));
    const auto escaped = open(EditorPopover::Kind::deadline, {"b"});
    const quint64 before = undo.undoStepSerial();
    // Nothing has been typed, so there is no row 0 to commit and the call writes nothing.
    escaped->pickSuggestion(0);
    escaped->close();
    pump();
    EXPECT_EQ(undo.undoStepSerial(), before);
    EXPECT_FALSE(isOpen());
}

TEST_F(DatePopover, PresetsActThroughTheCommandLayerAndCloseThePopover) {
    struct PresetCase {
        const char* preset;
        std::optional<DayDate> start;
        const char* undoName;
    };
    // The cases run in order on the same task, each starting from the date the one before left.
    // Next week is Monday 3 June and next month is 1 July. Today has to come last, since the undo
    // below expects to go back to 1 July.
    for (const PresetCase& c : {PresetCase{"tomorrow", DayDate{2024, 6, 2}, "Set Defer Date"},
                                PresetCase{"nextWeek", DayDate{2024, 6, 3}, "Set Defer Date"},
                                PresetCase{"nextMonth", DayDate{2024, 7, 1}, "Set Defer Date"},
                                PresetCase{"today", DayDate{2024, 6, 1}, "Move to Today"}}) {
        SCOPED_TRACE(c.preset);
        const auto content = open(EditorPopover::Kind::when, {"sd1"});
        content->applyPreset(QString::fromUtf8(c.preset));
        // Today writes its status and its date as two changes of one step.
        EXPECT_TRUE(waitUntil([&] { return stored("sd1").startDate == c.start; }));
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(c.undoName));
        EXPECT_FALSE(isOpen());
    }
    // Today moved the task to Today in the same step: one undo takes both back.
    EXPECT_TRUE(waitUntil([&] { return stored("sd1").isInToday; }));
    // The three date presets left sd1 in Someday, so undoing Today brings back that status
    // together with the date of 1 July.
    undo.undo();
    EXPECT_TRUE(waitUntil([&] {
        const TaskItem back = stored("sd1");
        return back.isInSomedayMaybe && back.startDate == DayDate{2024, 7, 1};
    }));
}

TEST_F(DatePopover, TheSomedayToggleFollowsTheTasksStatus) {
    struct ToggleCase {
        const char* name;
        std::initializer_list<const char*> ids;
        const char* title;
        bool writes;
        bool someday;
    };
    // The second case relies on the first: b starts in the Inbox, the mixed toggle moves it to
    // Someday, and only then are sd1, sd2 and b all there, which turns the title to Anytime. Ids
    // without a task get the Someday title.
    for (const ToggleCase& c :
         {ToggleCase{"mixed tasks move to Someday", {"sd1", "b"}, "Someday", true, true},
          ToggleCase{"all in Someday move to Anytime", {"sd1", "sd2", "b"}, "Anytime", true, false},
          ToggleCase{"tasks that are gone", {"gone1", "gone2"}, "Someday", false, false}}) {
        SCOPED_TRACE(c.name);
        const auto content = open(EditorPopover::Kind::when, c.ids);
        EXPECT_EQ(content->somedayTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(content->somedaySymbol(), QString::fromUtf8(c.title) == QStringLiteral("Anytime")
                                                ? QStringLiteral("ellipsis")
                                                : QStringLiteral("telescope"));
        const quint64 before = undo.undoStepSerial();
        if (c.writes)
            published([&] { content->toggleSomeday(); });
        else
            content->toggleSomeday(), pump();
        EXPECT_EQ(undo.undoStepSerial() != before, c.writes);
        EXPECT_FALSE(isOpen());
        for (const char* id : c.ids) {
            // gone1 and gone2 are not in the store, so they have no status to compare; the popover
            // closes for them all the same.
            if (store.task(ID<TaskItem>(id))) {
                EXPECT_EQ(stored(id).isInSomedayMaybe, c.someday) << id;
            }
        }
    }
}

TEST_F(DatePopover, ADraftSourceHandsEveryActionToItsOwnerAndWritesNothing) {
    std::vector<DeferPreset> applied;
    int toggles = 0;
    int done = 0;
    const quint64 before = undo.undoStepSerial();
    // The draft brings its own Someday flag and two callbacks, so the title Anytime comes from
    // that flag and not from the status of a task. The last argument runs once for each action,
    // after which a popover would close.
    const DeferPresetSection section(
        actions, actions.editing(),
        DeferPresetSection::Draft{true, [&](DeferPreset p) { applied.push_back(p); }, [&] { ++toggles; }},
        [&] { ++done; });
    EXPECT_TRUE(section.isSomeday());
    EXPECT_EQ(section.toggleTitle(), QStringLiteral("Anytime"));
    section.applyPreset(DeferPreset::today);
    section.applyPreset(DeferPreset::random);
    section.toggleSomeday();
    EXPECT_EQ(applied, (std::vector<DeferPreset>{DeferPreset::today, DeferPreset::random}));
    EXPECT_EQ(toggles, 1);
    // Two presets and one toggle make three calls.
    EXPECT_EQ(done, 3);
    pump();
    EXPECT_EQ(undo.undoStepSerial(), before);
}

TEST(DeferPresetSection, TheGridHoldsFourTilesInOrder) {
    const QVariantList tiles = DeferPresetSection::tileRows();
    ASSERT_EQ(tiles.size(), 4);
    const QStringList expected{
        QStringLiteral("tomorrow|Tomorrow|sunrise"), QStringLiteral("nextWeek|Next Week|calendar"),
        QStringLiteral("nextMonth|Next Month|calendar.badge.clock"), QStringLiteral("random|Random|dice")};
    // Tiles are compared by index, so a changed order fails here too. The identifier is built from
    // the preset, as in preset-nextWeek.
    for (int i = 0; i < 4; ++i) {
        const QVariantMap tile = tiles[i].toMap();
        EXPECT_EQ(
            QStringList({tile[QStringLiteral("preset")].toString(), tile[QStringLiteral("title")].toString(),
                         tile[QStringLiteral("symbol")].toString()})
                .join(u'|'),
            expected[i]);
        EXPECT_EQ(tile[QStringLiteral("identifier")].toString(),
                  QStringLiteral("preset-") + tile[QStringLiteral("preset")].toString());
    }
    // Today has a title although it has no tile, and a key that matches no preset falls back to
    // Random.
    EXPECT_EQ(DeferPresetSection::tileTitle("preset.today"), QStringLiteral("Today"));
    EXPECT_EQ(DeferPresetSection::tileTitle("anything.else"), QStringLiteral("Random"));
}

} // namespace
} // namespace vorlenk::test
