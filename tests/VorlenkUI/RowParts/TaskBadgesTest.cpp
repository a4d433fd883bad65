/*
 * Checks the small badges after a task's title: which ones appear, in what order, and with what
 * text, ink and spoken label. A TaskBadges group is filled with a task and the row's options, then
 * asked for its badges or for the entries a view reads. The day texts and the inks are also tested
 * directly. The day texts are kept between calls, so one test asks for the same day under changing
 * conditions to see that no stale text comes back.
 */
#include "VorlenkUI/RowParts/Badges/TaskBadges.h"

#include "VorlenkUI/RowParts/Badges/BadgeInks.h"
#include "VorlenkUI/RowParts/RowPartMetrics.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace vorlenk::test {
namespace {

// Today is Saturday 1 June 2024 in Berlin; the locale is pinned to English (United States).
const DayDate today{2024, 6, 1};
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

// One line per badge: kind, symbol, text, ink, spoken label, and "button" for a clickable one.
QStringList lines(const TaskBadges& group) {
    QStringList out;
    for (const TaskBadge& badge : group.badges()) {
        // The badge's id stands after the spoken label. A missing symbol shows as "-", while an
        // empty text leaves two bars side by side, as in "notes|note.text||secondary|Has
        // notes|badge-notes".
        QString line = toRaw(badge.kind) + u'|' + badge.symbol.value_or(QStringLiteral("-")) + u'|' +
                       badge.text + u'|' + toRaw(badge.tint) + u'|' + badge.label + u'|' + badge.id;
        if (badge.isButton())
            line += QStringLiteral("|button");
        out << line;
    }
    return out;
}

// setUp changes a group that starts with an empty task, so a case names only what differs from
// that.
struct BadgeCase {
    const char* name;
    std::function<void(TaskBadges&)> setUp;
    QStringList expected;
};

TEST(TaskBadges, EachIndicatorShowsOnlyWhenItAppliesWithItsTextInkAndLabel) {
    // A due badge is red only if its day is before today and the task is still open. Its text gets
    // less relative with distance: Yesterday, Today and Tomorrow, then a weekday name for the
    // coming days, then month and day, and the year only when it is not the current one.
    const std::vector<BadgeCase> cases{
        {"nothing at all", [](TaskBadges&) {}, {}},
        {"due today is not red",
         [](TaskBadges& g) {
             g.task.dueDate = DayDate{2024, 6, 1};
         },
         {"due|target|Today|secondary|Due Today|badge-due"}},
        {"due tomorrow",
         [](TaskBadges& g) {
             g.task.dueDate = DayDate{2024, 6, 2};
         },
         {"due|target|Tomorrow|secondary|Due Tomorrow|badge-due"}},
        {"due yesterday and open is red",
         [](TaskBadges& g) {
             g.task.dueDate = DayDate{2024, 5, 31};
         },
         {"due|target|Yesterday|red|Due Yesterday|badge-due"}},
        {"a completed task is never red",
         [](TaskBadges& g) {
             // The day is 30 days in the past, so only the completed flag keeps the ink from
             // turning red.
             g.task.dueDate = DayDate{2024, 5, 2}, g.task.isCompleted = true;
         },
         {"due|target|May 2|secondary|Due May 2|badge-due"}},
        {"a day of the coming week by name",
         [](TaskBadges& g) {
             // Three days ahead is near enough for the weekday name; 11 June in the next case is
             // ten days ahead and gets a date.
             g.task.dueDate = DayDate{2024, 6, 4};
         },
         {"due|target|Tuesday|secondary|Due Tuesday|badge-due"}},
        {"later this year without the year",
         [](TaskBadges& g) {
             g.task.dueDate = DayDate{2024, 6, 11};
         },
         {"due|target|Jun 11|secondary|Due Jun 11|badge-due"}},
        {"next year with the year",
         [](TaskBadges& g) {
             g.task.dueDate = DayDate{2025, 1, 5};
         },
         {"due|target|Jan 5, 2025|secondary|Due Jan 5, 2025|badge-due"}},
        {"last year, overdue",
         [](TaskBadges& g) {
             g.task.dueDate = DayDate{2023, 12, 30};
         },
         {"due|target|Dec 30, 2023|red|Due Dec 30, 2023|badge-due"}},
        {"a start today is green",
         [](TaskBadges& g) {
             // A start badge stays green for past days too and has no symbol, hence the "-".
             g.task.startDate = DayDate{2024, 6, 1};
         },
         {"defer|-|Today|green|Deferred until Today|badge-defer"}},
        {"a past start still shows",
         [](TaskBadges& g) {
             g.task.startDate = DayDate{2024, 5, 31};
         },
         {"defer|-|Yesterday|green|Deferred until Yesterday|badge-defer"}},
        {"no start badge where the group may not show it",
         [](TaskBadges& g) {
             // The option wins over the task: the start day is set, yet no badge appears.
             g.task.startDate = DayDate{2024, 6, 3}, g.showsDefer = false;
         },
         {}},
        {"empty notes show nothing", [](TaskBadges& g) { g.task.notes = QString(); }, {}},
        {"notes of one blank still count",
         [](TaskBadges& g) { g.task.notes = QStringLiteral(" "); },
         {"notes|note.text||secondary|Has notes|badge-notes"}},
        {"no notes badge where the group may not show it",
         [](TaskBadges& g) { g.task.notes = QStringLiteral("x"), g.showsNotes = false; },
         {}},
        {"notes the row can reveal",
         [](TaskBadges& g) {
             // A reveal turns the badge into a button and changes its label from the plain "Has
             // notes" to what a click would do. Its flag says whether the notes are shown now,
             // which also picks the accent ink in the next case.
             g.task.notes = QStringLiteral("x"), g.notesReveal = RowReveal{false, [] {}};
         },
         {"notes|note.text||secondary|Show notes|badge-notes|button"}},
        {"notes the row shows",
         [](TaskBadges& g) {
             g.task.notes = QStringLiteral("x"), g.notesReveal = RowReveal{true, [] {}};
         },
         {"notes|note.text||accent|Hide notes|badge-notes|button"}},
        {"no attachments yet still show the paperclip",
         [](TaskBadges& g) {
             // The badge depends on the attachments option being set and not on the count, so zero
             // still gives a button. The label takes the plural for 0 and 3 and the singular for
             // 1.
             g.attachments = AttachmentBadge{0, false, [] {}};
         },
         {"attachments|paperclip||secondary|Show 0 attachments|badge-attachments|button"}},
        {"shown attachments",
         [](TaskBadges& g) {
             g.attachments = AttachmentBadge{3, true, [] {}};
         },
         {"attachments|paperclip||accent|Hide 3 attachments|badge-attachments|button"}},
        {"a repeat chip with its summary",
         [](TaskBadges& g) { g.repeatChip = RepeatChipModel{QStringLiteral("Daily")}; },
         {"repeat|repeat|Daily|secondary|Repeats: Daily|badge-repeat"}},
        {"a template's chip has no summary",
         [](TaskBadges& g) { g.repeatChip = RepeatChipModel{}; },
         {"repeat|repeat||secondary|Repeats|badge-repeat"}},
        {"all of them in their order",
         [](TaskBadges& g) {
             // The order of the badges is fixed by the group and not by the order of these
             // assignments: the repeat chip comes before the notes although it is set after them.
             g.task.startDate = DayDate{2024, 6, 2}, g.task.dueDate = DayDate{2024, 6, 5};
             g.task.notes = QStringLiteral("n"), g.repeatChip = RepeatChipModel{QStringLiteral("Weekly")};
             g.attachments = AttachmentBadge{1, false, [] {}};
         },
         {"defer|-|Tomorrow|green|Deferred until Tomorrow|badge-defer",
          "due|target|Wednesday|secondary|Due Wednesday|badge-due",
          "repeat|repeat|Weekly|secondary|Repeats: Weekly|badge-repeat",
          "notes|note.text||secondary|Has notes|badge-notes",
          "attachments|paperclip||secondary|Show 1 attachment|badge-attachments|button"}},
    };
    for (const BadgeCase& c : cases) {
        // Each case gets a group of its own, so no option carries over from the one before.
        TaskBadges group{TaskItem{}, berlin, today};
        c.setUp(group);
        EXPECT_EQ(lines(group), c.expected) << c.name;
    }
}

TEST(TaskBadges, ClicksOnTheNotesAndAttachmentBadgesCallTheRowsTogglesOnly) {
    int notes = 0, attachments = 0;
    TaskBadges group{TaskItem{}, berlin, today};
    group.task.notes = QStringLiteral("n");
    group.notesReveal = RowReveal{false, [&] { ++notes; }};
    group.attachments = AttachmentBadge{2, false, [&] { ++attachments; }};
    const std::vector<TaskBadge> badges = group.badges();
    // The indexes below rely on exactly two badges, notes first; stopping here keeps a wrong count
    // from reading past the end.
    ASSERT_EQ(badges.size(), 2u);
    badges[0].toggle();
    EXPECT_EQ(std::pair(notes, attachments), std::pair(1, 0));
    badges[1].toggle();
    // Two clicks call the toggle twice: the badge does not remember a click, and its flag stays as
    // it was when the badges were made.
    badges[1].toggle();
    EXPECT_EQ(std::pair(notes, attachments), std::pair(1, 2));
}

TEST(TaskBadges, TheViewModelCarriesEveryField) {
    TaskBadges group{TaskItem{}, berlin, today};
    // Two days before today: too far back for Yesterday, still in this year, and overdue, which
    // gives "May 30" in red.
    group.task.dueDate = DayDate{2024, 5, 30};
    // The palette is needed to make the entries, but no colour is checked here, so a default one
    // will do.
    const QVariantList entries = group.entries(QPalette());
    ASSERT_EQ(entries.size(), 1);
    const QVariantMap due = entries.front().toMap();
    EXPECT_EQ(due.value(QStringLiteral("kind")).toString(), QStringLiteral("due"));
    EXPECT_EQ(due.value(QStringLiteral("symbol")).toString(), QStringLiteral("target"));
    EXPECT_EQ(due.value(QStringLiteral("text")).toString(), QStringLiteral("May 30"));
    EXPECT_EQ(due.value(QStringLiteral("tint")).toString(), QStringLiteral("red"));
    EXPECT_EQ(due.value(QStringLiteral("objectName")).toString(), QStringLiteral("badge-due"));
    EXPECT_FALSE(due.value(QStringLiteral("isButton")).toBool());
}

TEST(TaskBadges, TheInksReadOnLightAndDarkWindows) {
    QPalette light, dark;
    light.setColor(QPalette::Window, QColor(255, 255, 255));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    light.setColor(QPalette::Highlight, QColor(0x2F, 0x7A, 0xE5));
    dark.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x20));
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255));
    EXPECT_FALSE(BadgeInks::isDark(light));
    EXPECT_TRUE(BadgeInks::isDark(dark));
    // The tones differ between the windows, since one that reads well on white may be too dark on
    // a dark window.
    EXPECT_NE(BadgeInks::resolve(BadgeTint::red, light), BadgeInks::resolve(BadgeTint::red, dark));
    EXPECT_NE(BadgeInks::resolve(BadgeTint::green, light), BadgeInks::resolve(BadgeTint::green, dark));
    // The secondary ink is the window text at 0.55, the accent the highlight.
    EXPECT_NEAR(BadgeInks::resolve(BadgeTint::secondary, light).alphaF(), 0.55, 0.01);
    // rgb leaves out the alpha of 0.55, so this compares with the plain window text.
    EXPECT_EQ(BadgeInks::resolve(BadgeTint::secondary, dark).rgb(), QColor(255, 255, 255).rgb());
    EXPECT_EQ(BadgeInks::resolve(BadgeTint::accent, light), QColor(0x2F, 0x7A, 0xE5));
    // Red is red and green is green on either window.
    for (const QPalette& palette : {light, dark}) {
        const QColor red = BadgeInks::resolve(BadgeTint::red, palette);
        const QColor green = BadgeInks::resolve(BadgeTint::green, palette);
        // A lead of 100 over the other channel leaves the exact tone free but still catches red
        // and green being swapped.
        EXPECT_GT(red.red(), red.green() + 100);
        EXPECT_GT(green.green(), green.red() + 100);
    }
}

// Day texts are kept from one row to the next: asking again under another today, zone or language
// must not return what an earlier one made.
TEST(TaskBadges, ADaysTextFollowsTodayTheCalendarAndTheLanguage) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const Calendar tokyo = Calendar::gregorian(QTimeZone("Asia/Tokyo"));
    // Nineteen days after the first of June, so the same day reads as a date, as Tomorrow or as
    // Today, depending on the today it is asked with.
    const DayDate day{2024, 6, 20};
    struct Case {
        const char* name;
        DayDate today;
        Calendar calendar;
        QLocale locale;
    };
    // The order of these cases is part of the test. German after English and back again would
    // expose a text kept without its language; the next two move today while day, zone and
    // language stay. The last case repeats the one before it, so a kept text must also be right
    // when it is used again.
    const std::vector<Case> cases{
        {"english, the first of June", today, berlin, english},
        {"german, the same day", today, berlin, german},
        {"english again", today, berlin, english},
        {"the day before", DayDate{2024, 6, 19}, berlin, english},
        {"the day itself", day, berlin, english},
        {"another zone", today, tokyo, german},
        {"the same asked twice", today, tokyo, german},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same text a first asking in a fresh thread makes.
        QString fresh;
        // The lambda writes to a local by reference, so the thread is joined in the same
        // statement, before fresh is read.
        std::thread([&] { fresh = TaskBadges::dayText(day, c.today, c.calendar, c.locale); }).join();
        EXPECT_EQ(TaskBadges::dayText(day, c.today, c.calendar, c.locale), fresh);
    }
    EXPECT_EQ(TaskBadges::dayText(day, DayDate{2024, 6, 19}, berlin, english), QStringLiteral("Tomorrow"));
    EXPECT_EQ(TaskBadges::dayText(day, day, berlin, english), QStringLiteral("Today"));
    // Only the language differs between these two calls, made one after the other, so a text kept
    // without regard to it would make them equal.
    EXPECT_NE(TaskBadges::dayText(day, today, berlin, english),
              TaskBadges::dayText(day, today, berlin, german));
}

TEST(TaskBadges, SmallTextsFollowTheRowDensity) {
    // The same 10 and 11 stand last in the sizes that GhostRowModelTest expects for these
    // densities.
    EXPECT_EQ(RowPartMetrics::smallFontSize(RowDensity::compact), 10);
    EXPECT_EQ(RowPartMetrics::smallFontSize(RowDensity::normal), 11);
}

} // namespace
} // namespace vorlenk::test
