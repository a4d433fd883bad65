/*
 * Drives the repeat editor over a seeded workspace: a form is opened on a task id, changed, then
 * saved, cancelled, stopped or deleted, and the outcome is read from the store, the undo stack and
 * the active popover. The fixture adds one running and one stopped daily series, and its open()
 * sets the popover before building the form, because closing the form is expected to clear it.
 * Saves go through published before their result is read. The last tests compare the form's
 * preview dates with the series strip.
 */
#include "VorlenkUI/RepeatEditor/RepeatEditorHost.h"

#include "VorlenkUI/Commands/Actions/Tasks/SeriesCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/RepeatEditor/EditorPopoverHost.h"
#include "VorlenkUI/RepeatEditor/SeriesStripModel.h"

#include <QLocale>
#include <random>

namespace vorlenk::test {
namespace {

// Each id serves twice, as the template's own task id and as the templateId its occurrence points
// to.
const char* running = "6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b";
const char* stopped = "0b6f3c2a-9d8e-4c71-a5b4-3e2f1d0c9b8a";

// A daily series anchored on the due date (template `running`, today's occurrence o1 in Today) and a
// stopped one (template `stopped`, occurrence os), over the command layer's fixture workspace.
class RepeatEditor : public CommandsFixture {
public:
    // QLocale's default is process-wide, so the one in force before the test is kept here and put
    // back in TearDown.
    QLocale previousLocale;
    // Both series share the rule and the start day; only stoppedAt sets them apart, and left empty
    // it means that the series still runs.
    static RecurrenceRule daily(std::optional<QDateTime> stoppedAt = std::nullopt) {
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=DAILY");
        rule.dtstart = DayDate{2024, 6, 1};
        rule.stoppedAt = std::move(stoppedAt);
        return rule;
    }

    // The base seed goes first and four tasks are added to it. The tests also open "a", which is
    // not one of the four and serves as the task without a repeat.
    void seed() override {
        CommandsFixture::seed();
        // The braced list's array lives until the loop ends, so the references into it stay valid
        // while put runs.
        for (
            const TaskItem& t : {
                with(running,
                     [](TaskItem& t) {
                         t.title = QStringLiteral("Water"), t.isTemplate = true, t.isInToday = true;
                         t.rare.set(&TaskRareFields::recurrence, daily());
                     }),
                with("o1",
                     [](TaskItem& t) {
                         t.title = QStringLiteral("Water"), t.isInToday = true;
                         // templateId links o1 to its series and occurrenceDate records which slot
                         // of the rule it fills. The rule itself sits on the template alone.
                         t.rare.edit().templateId = ID<TaskItem>(running),
                         t.rare.edit().occurrenceDate = DayDate{2024, 6, 1};
                         t.dueDate = DayDate{2024, 6, 1};
                     }),
                with(stopped,
                     [](TaskItem& t) {
                         t.isTemplate = true, t.isAnytime = true,
                         t.rare.edit().recurrence = daily(at(2024, 5, 20));
                     }),
                with(
                    "os",
                    [](TaskItem& t) {
                        // The slot of 19 May is the day before the stop on 20 May, so this
                        // occurrence is still open after its series has ended.
                        t.isAnytime = true, t.rare.edit().templateId = ID<TaskItem>(stopped);
                        t.rare.edit().occurrenceDate = DayDate{2024, 5, 19}, t.dueDate = DayDate{2024, 5, 19};
                    }),
            })
            put(t);
    }

    // setDefault affects only QLocale objects constructed after it, so it comes before the base
    // SetUp. Expected texts such as "Sat 1 Jun" have the British order of day and month.
    void SetUp() override {
        previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        CommandsFixture::SetUp();
    }
    void TearDown() override { QLocale::setDefault(previousLocale); }

    // The popover becomes active first and the form is built from the same value, so a later
    // isOpen() tells whether the form closed it. The result is null when the id has no task.
    std::unique_ptr<RepeatPaneForm> open(const char* id) {
        const EditorPopover popover{EditorPopover::Kind::recurrence, ID<TaskItem>(id), taskIdList({id})};
        navigation.presentationStore.setActivePopover(popover);
        return RepeatEditorHost::editor(actions, actions.series(), popover);
    }
    bool isOpen() { return navigation.presentationStore.activePopover().has_value(); }
    // Searches among templates, so an occurrence's id such as "o1" gives nullopt, as does a
    // template without a rule. The rule is returned by value: a snapshot that a later save does
    // not change.
    std::optional<RecurrenceRule> ruleOf(const char* templateId) {
        const TaskItem* found = store.indexes().templatesById.value(ID<TaskItem>(templateId));
        return found ? found->rare->recurrence : std::nullopt;
    }
};

// The case to keep in mind is the stopped series: its occurrence os counts as a task without a
// repeat and is offered a new one, while the template itself still opens for editing.
TEST_F(RepeatEditor, LoadsTheFormOfTheTasksEditableSeriesElseANewRepeat) {
    struct LoadCase {
        const char* id;
        bool isNew;
        // These two follow from isNew in the table: a new repeat has no series yet, hence 0 open
        // occurrences and no summary at all, not an empty one.
        qint64 openCount;
        std::optional<QString> summary;
    };
    for (const LoadCase& c :
         {LoadCase{"a", true, 0, std::nullopt}, LoadCase{"o1", false, 1, QStringLiteral("Daily")},
          LoadCase{running, false, 1, QStringLiteral("Daily")}, LoadCase{"os", true, 0, std::nullopt},
          // The template opened directly edits its stopped series, with its open occurrence.
          LoadCase{stopped, false, 1, QStringLiteral("Daily")}}) {
        SCOPED_TRACE(c.id);
        const std::optional<RepeatPaneModel> model =
            RepeatEditorHost::paneModel(actions, actions.series(), ID<TaskItem>(c.id));
        // An ASSERT, because the next line dereferences the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(model.has_value());
        EXPECT_EQ(model->isNew(), c.isNew);
        EXPECT_EQ(RepeatEditorHost::openCount(actions, actions.series(), ID<TaskItem>(c.id)), c.openCount);
        EXPECT_EQ(RepeatEditorHost::repeatSummary(actions, actions.series(), ID<TaskItem>(c.id), calendar),
                  c.summary);
    }
    // An unknown id gives nothing at all, not a form for a new repeat, which is what the existing
    // task "a" gets.
    EXPECT_FALSE(RepeatEditorHost::paneModel(actions, actions.series(), ID<TaskItem>("gone")));
    EXPECT_FALSE(RepeatEditorHost::repeatSummary(actions, actions.series(), ID<TaskItem>("gone"), calendar));
    EXPECT_EQ(open("gone"), nullptr);
}

TEST_F(RepeatEditor, SaveOnAnOccurrenceEditsItsSeriesAndClosesThePopover) {
    // The form is opened on o1, but the rule checked below is the template's: an edit made from
    // one occurrence changes the whole series.
    const auto pane = open("o1");
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isNew());
    pane->setInterval(2);
    EXPECT_EQ(pane->intervalLabel(), QStringLiteral("Every 2 days"));
    EXPECT_TRUE(pane->canSave());
    published([&] { EXPECT_TRUE(pane->save()); });
    // The escape is the single ellipsis character, so a name ending in three full stops would not
    // match.
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Repeat\u2026"));
    ASSERT_TRUE(ruleOf(running));
    // At interval 1 the stored rule is plain FREQ=DAILY; setting 2 adds the INTERVAL part and
    // leaves the frequency alone.
    EXPECT_EQ(ruleOf(running)->rruleString, QStringLiteral("FREQ=DAILY;INTERVAL=2"));
    EXPECT_FALSE(isOpen());
}

TEST_F(RepeatEditor, SaveOnATaskThatDoesNotRepeatStartsASeries) {
    const auto pane = open("a");
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isNew());
    published([&] { EXPECT_TRUE(pane->save()); });
    // The task is fetched after the save because store.task returns a copy; one taken earlier
    // would not know the new series.
    const std::optional<TaskItem> task = store.task(ID<TaskItem>("a"));
    ASSERT_TRUE(task);
    EXPECT_TRUE(actions.series().editableSeries(*task).has_value());
    EXPECT_FALSE(isOpen());
}

// The blocks share one workspace and run in order: the first must leave the rule untouched for the
// second, which ends by stopping the series. Each block's form is destroyed before the next one
// opens.
TEST_F(RepeatEditor, CancelWritesNothingAndStopAndDeleteActThroughTheCommandLayer) {
    {
        const auto pane = open("o1");
        // An unchanged serial shows that no undo step was added. Comparing the undo name instead
        // would miss a second step with the same name.
        const quint64 before = undo.undoStepSerial();
        pane->setInterval(5);
        pane->cancel();
        pump();
        EXPECT_EQ(undo.undoStepSerial(), before);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(ruleOf(running)->rruleString, QStringLiteral("FREQ=DAILY"));
    }
    {
        // Opening again shows the stored rule, not the edit left unsaved.
        const auto pane = open("o1");
        // A rule without an INTERVAL part means 1, so this value also shows that the discarded 5
        // is gone.
        EXPECT_EQ(pane->interval(), 1);
        // "Delete series…" only asks.
        const quint64 before = undo.undoStepSerial();
        // Deleting takes two calls: requestDelete raises confirmingDelete, then confirmDelete
        // carries it out or cancelDelete lowers the flag. The 1 in the question is o1, the series'
        // open occurrence.
        pane->requestDelete();
        EXPECT_TRUE(pane->confirmingDelete());
        EXPECT_EQ(pane->deleteConfirmation(),
                  QStringLiteral("Stop repeating and move 1 open occurrence to Trash?"));
        pane->cancelDelete();
        EXPECT_FALSE(pane->confirmingDelete());
        pump();
        EXPECT_EQ(undo.undoStepSerial(), before);
        published([&] { pane->stop(); });
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("Stop Repeating"));
        // Stopping keeps the template and its rule and only records a time, which is why ruleOf
        // still finds it.
        EXPECT_TRUE(ruleOf(running)->stoppedAt.has_value());
        EXPECT_FALSE(isOpen());
    }
    // This series was already stopped in the seed, so deleting does not depend on the series still
    // running.
    const auto pane = open(stopped);
    pane->requestDelete();
    published([&] { pane->confirmDelete(); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete series"));
    EXPECT_FALSE(isOpen());
}

TEST_F(RepeatEditor, TheWindowsHostShowsTheContentOfTheOpenPopover) {
    // The host is built once, before any popover is open, and is not told about later ones. It
    // follows the active popover in the presentation store, so kind() changes as openPopover runs.
    EditorPopoverHost host(actions, actions.editing(), actions.statusGroups(), actions.series(),
                           actions.completion());
    EXPECT_TRUE(host.kind().isEmpty());
    const auto openPopover = [&](EditorPopover::Kind kind) {
        navigation.presentationStore.setActivePopover(
            EditorPopover{kind, ID<TaskItem>("o1"), taskIdList({"o1"})});
    };
    openPopover(EditorPopover::Kind::recurrence);
    EXPECT_EQ(host.kind(), QStringLiteral("repeat"));
    ASSERT_NE(host.repeatPane(), nullptr);
    // The new popover replaces the last one without a dismissal in between, so the host has to
    // swap its content directly.
    openPopover(EditorPopover::Kind::deadline);
    EXPECT_EQ(host.kind(), QStringLiteral("date"));
    ASSERT_NE(host.dateContent(), nullptr);
    EXPECT_FALSE(host.dateContent()->isDefer());
    openPopover(EditorPopover::Kind::options);
    EXPECT_EQ(host.kind(), QStringLiteral("options"));
    ASSERT_NE(host.optionsPane(), nullptr);
    // The host has no content for tags: kind() is empty while the store still holds the popover.
    // An empty kind therefore does not mean that nothing is open.
    openPopover(EditorPopover::Kind::tags);
    EXPECT_TRUE(host.kind().isEmpty());
    EXPECT_TRUE(isOpen());
    // A dismissal clears only the popover it showed.
    host.dismissed();
    EXPECT_TRUE(isOpen());
    openPopover(EditorPopover::Kind::when);
    host.dismissed();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(host.kind().isEmpty());
    settle(20);
}

TEST_F(RepeatEditor, ThePaneDecidesItsRowsLabelsAndSaveState) {
    // One form is carried through the whole test, so each choice starts from the state the one
    // before it left, and the order of steps matters.
    const auto pane = open("a");
    EXPECT_EQ(pane->pattern(), QStringLiteral("weekdays"));
    // The calendar's week: Sunday first here.
    const QVariantList toggles = pane->weekdayToggles();
    // Sunday at index 0 puts Saturday at 6, and the size check keeps both lookups in range. The
    // British locale starts its week on Monday, so this order does not come from it.
    ASSERT_EQ(toggles.size(), 7);
    EXPECT_EQ(toggles[0].toMap().value(QStringLiteral("identifier")).toString(),
              QStringLiteral("repeat-weekday-SU"));
    EXPECT_EQ(toggles[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("Sunday"));
    // Today (a Saturday) is the one weekday on; turning it off leaves none and Save off.
    EXPECT_TRUE(toggles[6].toMap().value(QStringLiteral("on")).toBool());
    pane->toggleWeekday(QStringLiteral("SA"));
    EXPECT_EQ(pane->errorText(), QStringLiteral("Pick at least one weekday"));
    EXPECT_FALSE(pane->canSave());
    // save() refuses by itself, so a caller that does not ask canSave first still gets false for a
    // week without days.
    EXPECT_FALSE(pane->save());
    pane->toggleWeekday(QStringLiteral("MO"));
    EXPECT_TRUE(pane->canSave());

    // Frequencies are chosen by index: 0 counts days, 1 weeks, 2 months and 3 years.
    pane->chooseFrequency(2);
    EXPECT_EQ(pane->pattern(), QStringLiteral("onThe"));
    EXPECT_EQ(pane->kindOptions().mid(0, 3),
              (QStringList{QStringLiteral("day"), QStringLiteral("weekday"), QStringLiteral("Sunday")}));
    // Nine is "day", "weekday" and the seven days of the week.
    EXPECT_EQ(pane->kindOptions().size(), 9);
    // "last" follows 31 other positions, enough for the longest month.
    EXPECT_EQ(pane->positionOptions().size(), 32);
    EXPECT_EQ(pane->positionOptions().last(), QStringLiteral("last"));
    pane->chooseFrequency(3);
    EXPECT_EQ(pane->kindOptions().size(), 8);

    // On date with no end yet: a month after next.
    pane->chooseEnds(2);
    EXPECT_EQ(pane->model().until(), (DayDate{2024, 7, 1}));
    // Ends are an index too: 1 is a count and 2 a date. The count is held between 1 and 999, so 0
    // becomes 1 and 5000 becomes 999.
    pane->chooseEnds(1);
    pane->setCount(0);
    EXPECT_EQ(pane->count(), 1);
    pane->setCount(5000);
    EXPECT_EQ(pane->countLabel(), QStringLiteral("999 times"));

    // Mode 1 repeats from the day the task is completed, so weekday and month patterns do not
    // apply and the pattern is "none".
    pane->chooseMode(1);
    EXPECT_EQ(pane->pattern(), QStringLiteral("none"));
    pane->chooseUnit(0);
    pane->setInterval(3);
    // The unit has its own options in this mode, so the label leaves it out; the fixed schedule
    // above says "Every 2 days".
    EXPECT_EQ(pane->intervalLabel(), QStringLiteral("Every 3"));
    EXPECT_EQ(pane->afterCompletionText(), QStringLiteral("3 days after you complete this"));
    EXPECT_EQ(pane->unitOptions().first(), QStringLiteral("days"));
}

TEST_F(RepeatEditor, SkippedDaysShowFiveThenAMoreButton) {
    RepeatPaneModel model(*store.task(ID<TaskItem>("a")), store.today());
    // The form is built straight from a model and a context, so no popover is opened and nothing
    // is saved.
    RepeatPaneForm::Context context{store.today(), calendar, 0, {}, {}, {}, {}};
    // Five and six lie on either side of the limit: five chips fit without a button, six show five
    // and "1 more".
    for (const qint64 count : {5, 6}) {
        SCOPED_TRACE(count);
        std::vector<DayDate> days;
        for (qint64 i = 0; i < count; ++i)
            days.push_back(DayDate{2024, 6, 8}.addingDays(7 * i));
        model.setSkipped(days);
        RepeatPaneForm pane(model, context);
        EXPECT_EQ(pane.skippedChips().size(), 5);
        EXPECT_EQ(pane.skippedMoreTitle(), count == 6 ? QStringLiteral("1 more") : QString());
        EXPECT_EQ(pane.skippedChips()[0].toMap().value(QStringLiteral("accessibleName")).toString(),
                  QStringLiteral("Restore 8 Jun"));
        pane.showAllSkipped();
        EXPECT_EQ(pane.skippedChips().size(), count);
        EXPECT_TRUE(pane.skippedMoreTitle().isEmpty());
        // The model still has its skipped days, but after-completion repeats show no chips for
        // them.
        pane.chooseMode(1);
        EXPECT_TRUE(pane.skippedChips().isEmpty());
    }
}

TEST_F(RepeatEditor, TheSeriesStripShowsTheOccurrencesAndSkipsAndRestoresSlots) {
    EXPECT_TRUE(SeriesStripModel(actions, actions.editing(), actions.series(), ID<TaskItem>("a")).isEmpty());
    EXPECT_TRUE(SeriesStripModel(actions, actions.editing(), actions.series(), ID<TaskItem>("gone"))
                    .chips()
                    .isEmpty());
    SeriesStripModel strip(actions, actions.editing(), actions.series(), ID<TaskItem>("o1"));
    ASSERT_FALSE(strip.isEmpty());
    QVariantList chips = strip.chips();
    // Guards the lookups of chips 0 and 1. The exact number is left open because more projected
    // days may follow.
    ASSERT_GE(chips.size(), 2);
    const QVariantMap current = chips[0].toMap();
    EXPECT_EQ(current.value(QStringLiteral("kind")).toString(), QStringLiteral("current"));
    EXPECT_EQ(current.value(QStringLiteral("text")).toString(), QStringLiteral("Sat 1 Jun \u00B7 this"));
    EXPECT_EQ(current.value(QStringLiteral("accessibleName")).toString(),
              QStringLiteral("This occurrence, Sat 1 Jun"));
    // An empty "interactive" marks a chip that does nothing when activated, which the end of the
    // test confirms.
    EXPECT_TRUE(current.value(QStringLiteral("interactive")).toString().isEmpty());
    const QVariantMap projected = chips[1].toMap();
    EXPECT_EQ(projected.value(QStringLiteral("kind")).toString(), QStringLiteral("projected"));
    EXPECT_EQ(projected.value(QStringLiteral("accessibleName")).toString(),
              QStringLiteral("Projected Sun 2 Jun"));
    EXPECT_EQ(strip.fontSize(), 11);

    // Skip passes the slot; the strip then shows it struck through with Restore.
    const QString projectedId = projected.value(QStringLiteral("id")).toString();
    // Activating a projected chip adds its day, 2 June, to the exdates of the template's rule.
    published([&] { strip.activate(projectedId); });
    EXPECT_EQ(ruleOf(running)->exdates, (std::vector<DayDate>{{2024, 6, 2}}));
    // chips() returned a list by value, so it is read again after the change; the skipped chip
    // keeps place 1. Activating it takes the day out of exdates again.
    chips = strip.chips();
    EXPECT_EQ(chips[1].toMap().value(QStringLiteral("kind")).toString(), QStringLiteral("skipped"));
    published([&] { strip.activate(chips[1].toMap().value(QStringLiteral("id")).toString()); });
    EXPECT_TRUE(ruleOf(running)->exdates.empty());
    // The current chip does nothing.
    const quint64 before = undo.undoStepSerial();
    strip.activate(current.value(QStringLiteral("id")).toString());
    pump();
    EXPECT_EQ(undo.undoStepSerial(), before);
}

// Opened on an open occurrence, the form's Next is the occurrence its series strip marks current, and the
// days after it are the strip's; once an edit has moved the rule past that occurrence, the form starts at
// the rule's first slot, the strip's next chip.
TEST_F(RepeatEditor, TheNextDateIsTheOccurrenceTheStripMarksCurrent) {
    // Leaves out finished occurrences, because the form only looks ahead, but keeps skipped ones.
    // A task without a strip gives an empty list.
    const auto stripDays = [&](const char* id) {
        std::vector<DayDate> days;
        const std::optional<SeriesStrip> strip =
            SeriesStripModel(actions, actions.editing(), actions.series(), ID<TaskItem>(id)).strip();
        if (strip)
            for (const SeriesStripEntry& entry : strip->entries)
                if (!std::holds_alternative<SeriesStripKind::Done>(entry.kind.value))
                    days.push_back(entry.date);
        return days;
    };
    // Each call opens a fresh form, so it reads the saved rule and not an earlier form's edits.
    // Next and the days after it are joined into one list to match stripDays.
    const auto shown = [&](const char* id) {
        const auto pane = open(id);
        std::vector<DayDate> days;
        if (!pane)
            return days;
        const RepeatPaneModel::NextDates dates = pane->model().nextDates(store.today());
        if (dates.next)
            days.push_back(*dates.next);
        days.insert(days.end(), dates.then.begin(), dates.then.end());
        if (!days.empty()) {
            EXPECT_EQ(pane->nextText(), pane->dayText(days.front()));
        }
        return days;
    };
    // Today's occurrence of the daily series.
    EXPECT_EQ(shown("o1"),
              (std::vector<DayDate>{
                  {2024, 6, 1}, {2024, 6, 2}, {2024, 6, 3}, {2024, 6, 4}, {2024, 6, 5}, {2024, 6, 6}}));
    EXPECT_EQ(stripDays("o1"), shown("o1"));
    // The template itself has no strip: its form starts after the written occurrence.
    EXPECT_EQ(shown(running).at(0), (DayDate{2024, 6, 2}));

    // A repeat every four days from 12 June, saved and opened again.
    {
        const auto pane = open("a");
        ASSERT_NE(pane, nullptr);
        pane->chooseFrequency(0);
        pane->setInterval(4);
        pane->setNext(DayDate{2024, 6, 12});
        published([&] { ASSERT_TRUE(pane->save()); });
    }
    // Steps of four from 12 June: 16, 20, 24 and 28, then past June's 30 days to 2 July.
    const std::vector<DayDate> everyFour{{2024, 6, 12}, {2024, 6, 16}, {2024, 6, 20},
                                         {2024, 6, 24}, {2024, 6, 28}, {2024, 7, 2}};
    EXPECT_EQ(shown("a"), everyFour);
    EXPECT_EQ(stripDays("a"), everyFour);

    // Every three days from there: the rule now restarts after the written 12 June.
    {
        const auto pane = open("a");
        ASSERT_NE(pane, nullptr);
        pane->setInterval(3);
        published([&] { ASSERT_TRUE(pane->save()); });
    }
    const std::vector<DayDate> strip = stripDays("a");
    // The first entry is the occurrence already written for 12 June. Entries 1 and 2 are the
    // edited rule's first slots and must equal the form's first two dates, hence three entries
    // here and two there.
    ASSERT_GE(strip.size(), 3u);
    EXPECT_EQ(strip.front(), (DayDate{2024, 6, 12}));
    const std::vector<DayDate> edited = shown("a");
    ASSERT_GE(edited.size(), 2u);
    EXPECT_EQ(edited[0], strip[1]);
    EXPECT_EQ(edited[1], strip[2]);
}

// The dates under the form are the saved series' first occurrences, over random forms: each round gives
// "a" (no dates) a repeat of a random frequency, interval, pattern, end and next day, reads what the pane
// shows, saves, and compares with the strip of the series the save made: the occurrence the task became,
// then the projected ones. Undo takes the repeat back for the next round.
TEST_F(RepeatEditor, ThePreviewIsTheFirstOccurrencesOfTheSavedSeries) {
    // The fixed seed repeats the same forms on each run. The standard fixes mt19937's numbers but
    // not how the distribution maps them, so another standard library may draw other forms.
    std::mt19937 random(60);
    // Both bounds are included, so pick(0, 6) reaches all seven codes.
    const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    const QStringList codes{"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    const DayDate today = store.today();
    int compared = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const auto pane = open("a");
        ASSERT_NE(pane, nullptr);
        ASSERT_TRUE(pane->isNew());
        const int frequency = pick(0, 3);
        pane->chooseFrequency(frequency);
        pane->setInterval(pick(1, 4));
        pane->setNext(today.addingDays(pick(0, 40)));
        // The same code can be drawn twice, which switches that day on and off again. A form left
        // without weekdays is dropped at canSave.
        if (frequency == 1)
            for (int i = pick(0, 3); i > 0; --i)
                pane->toggleWeekday(codes[pick(0, 6)]);
        if (frequency >= 2) {
            pane->chooseKind(pick(0, 2));
            pane->choosePosition(pick(0, 4));
            if (frequency == 3)
                pane->chooseMonth(pick(0, 11));
        }
        const int ends = pick(0, 2);
        pane->chooseEnds(ends);
        if (ends == 1)
            pane->setCount(pick(1, 8));
        // The next day can be 40 days ahead and the end only 30, so the end may come first.
        // Whether such a form is kept is up to canSave.
        if (ends == 2)
            pane->setUntil(today.addingDays(pick(30, 400)));
        // Nothing has been written at this point, so a skipped round needs no undo.
        if (!pane->canSave())
            continue;
        const RepeatPaneModel::NextDates shown = pane->model().nextDates(today);
        ASSERT_TRUE(shown.next);
        std::vector<DayDate> preview{*shown.next};
        preview.insert(preview.end(), shown.then.begin(), shown.then.end());

        published([&] { ASSERT_TRUE(pane->save()); });
        const std::optional<SeriesStrip> strip =
            SeriesStripModel(actions, actions.editing(), actions.series(), ID<TaskItem>("a")).strip();
        ASSERT_TRUE(strip);
        std::vector<DayDate> saved;
        // Skipped slots are left out to match the preview. The slot is preferred to the date
        // because it is the day the rule gave, even if the occurrence itself has another date.
        for (const SeriesStripEntry& entry : strip->entries)
            if (!std::holds_alternative<SeriesStripKind::Done>(entry.kind.value) &&
                !std::holds_alternative<SeriesStripKind::Skipped>(entry.kind.value))
                saved.push_back(entry.slot.value_or(entry.date));
        // The lists may differ in length, so only their common start is compared. Requiring at
        // least one day keeps an empty strip from counting as equal.
        const size_t both = std::min(preview.size(), saved.size());
        ASSERT_GE(both, 1u);
        EXPECT_EQ(std::vector<DayDate>(preview.begin(), preview.begin() + qsizetype(both)),
                  std::vector<DayDate>(saved.begin(), saved.begin() + qsizetype(both)))
            << pane->model().makeRule().rruleString.value_or(QString()).toStdString();
        // Opened again, the form starts at the occurrence the task became and previews the same days.
        const auto reopened = open("a");
        ASSERT_NE(reopened, nullptr);
        ASSERT_FALSE(reopened->isNew());
        const RepeatPaneModel::NextDates again = reopened->model().nextDates(today);
        EXPECT_EQ(again.next, shown.next);
        EXPECT_EQ(again.then, shown.then);
        ++compared;
        // A single undo has to take back the whole save, or the isNew check of the next round
        // fails.
        published([&] { undo.undo(); });
        ASSERT_FALSE(store.seriesTemplate(*store.task(ID<TaskItem>("a"))));
    }
    // Unsavable forms are skipped, so without this floor the test could pass without comparing
    // anything; at least half of the 40 rounds must reach the end.
    EXPECT_GE(compared, 20) << "most random forms can be saved";
}

} // namespace
} // namespace vorlenk::test
