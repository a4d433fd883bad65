/*
 * Checks how a snapshot entry becomes the values that the widgets draw. The lower pieces come
 * first: the forecast strip, the number of lines that fit, the check ring and the texts. The
 * content tests then build whole widgets from the busy-day snapshot and look into the resulting
 * nested maps by key, so a renamed key shows up here as an empty value. Dates, weekdays and event
 * times depend on the fixed Berlin calendar and morning.
 */
#include "VorlenkWidgets/WidgetContent.h"

#include "Platform/Text/ProgramLocale.h"
#include "VorlenkWidgets/ForecastStrip.h"
#include "VorlenkWidgets/TaskLines/CheckRing.h"
#include "VorlenkWidgets/TaskLines/FittingTaskLines.h"
#include "VorlenkWidgets/WidgetMetrics.h"
#include "VorlenkWidgets/WidgetTexts.h"
#include "WidgetFixtures.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

const Calendar contentBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// A Tuesday morning in Berlin.
const QDateTime contentMorning =
    QDateTime(QDate(2026, 3, 10), QTime(9, 30), QTimeZone("Europe/Berlin")).toUTC();

// A line without a title gives an empty string rather than being skipped, so the result has as
// many entries as the input and a missing title is visible in a comparison.
QStringList titles(const QVariantList& lines) {
    QStringList result;
    for (const QVariant& line : lines)
        result << line.toMap().value(QStringLiteral("title")).toString();
    return result;
}

TEST(ForecastStripTest, PastDaysJoinOverdueAndBarsScaleToThePeak) {
    const WidgetSnapshot snapshot = busyDaySnapshot(contentMorning, contentBerlin);
    const DayDate today = DayDate::fromInstant(contentMorning, contentBerlin);
    // Today is passed in next to the snapshot, since a snapshot may have been written on an
    // earlier day. Days before today leave the columns and go into the overdue count.
    const ForecastStrip strip = ForecastStrip::make(snapshot, today);
    // One overdue before, and yesterday's two.
    EXPECT_EQ(strip.overdue, 3);
    ASSERT_EQ(strip.days.size(), 7u);
    EXPECT_EQ(strip.days.front().day, today);
    EXPECT_EQ(strip.peak(), 8);
    // The total covers the seven day columns, 18 here, and leaves the 3 overdue out; the forecast
    // widget's header adds them to reach 21.
    EXPECT_EQ(strip.dueTotal(), 4 + 0 + 3 + 8 + 1 + 0 + 2);
    // The arguments are the count, the peak and the height of a full bar. Six is added as a base:
    // 5 / 10 * 36 + 6 = 24. A count of zero thus still gives a bar 6 high, and a bar at the peak
    // is 6 higher than the height passed in.
    EXPECT_DOUBLE_EQ(ForecastStrip::barHeight(5, 10, 36), 24);
    EXPECT_DOUBLE_EQ(ForecastStrip::barHeight(0, 10, 36), 6);
    EXPECT_DOUBLE_EQ(ForecastStrip::barHeight(8, 8, 22), 28);

    // Nothing at all: the peak is 1, never a division by zero.
    WidgetSnapshot empty;
    EXPECT_EQ(ForecastStrip::make(empty, today).peak(), 1);
    // A snapshot whose first day lies ahead has nothing past and no today column.
    WidgetSnapshot ahead;
    ahead.forecast = {{today.addingDays(1), 2}};
    // Only tomorrow is in the forecast, so the strip has one column, and that column is not filled
    // up with a today that the snapshot does not know.
    const ForecastStrip later = ForecastStrip::make(ahead, today);
    EXPECT_EQ(later.overdue, 0);
    ASSERT_EQ(later.days.size(), 1u);
}

TEST(FittingTaskLinesTest, ShowsTheMostLeadingLinesThatFitAndAtLeastOne) {
    struct Case {
        const char* name;
        std::vector<double> heights;
        double available;
        qint64 limit;
        qsizetype expected;
    };
    // Gaps of 5 lie between lines and not after the last one: six lines of 20 need 120 + 25 = 145.
    // At 144 the sixth line no longer fits and five are shown.
    const std::vector<double> nine(9, 20);
    const Case cases[] = {
        {"six of nine fit", nine, 6 * 20 + 5 * 5, 100, 6},
        {"one pixel short of six", nine, 6 * 20 + 5 * 5 - 1, 100, 5},
        {"all fit", nine, 1000, 100, 9},
        {"the limit caps", nine, 1000, 4, 4},
        {"none fits: one", nine, 3, 100, 1},
        {"no lines", {}, 1000, 100, 0},
        {"a zero limit", nine, 1000, 0, 0},
        {"taller lines count", {20, 40, 20}, 20 + 5 + 40, 100, 2},
    };
    // The rule of at least one line holds only against the height: a space of 3 still gives one
    // line, while a limit of zero or an empty list gives none.
    for (const Case& c : cases)
        EXPECT_EQ(FittingTaskLines::count(c.heights, 5, c.available, c.limit), c.expected) << c.name;
}

TEST(CheckRingTest, OnlyAnOpenInteractiveRingIsAButtonAndADoneRingIsNeverRed) {
    struct Case {
        CheckRing ring;
        bool button;
        const char* symbol;
        bool red;
    };
    // The flags are positional. The first makes the ring done, the second asks for red, the third
    // makes it smaller, and the fourth lets it be clicked. Done wins over the others: the fourth
    // row is both red by its flag and clickable, yet comes out as a plain checkmark and no button.
    const Case cases[] = {
        {{"a", false, false, false, true}, true, "circle", false},
        {{"a", false, false, false, false}, false, "circle", false},
        {{"a", true, false, false, true}, false, "checkmark.circle.fill", false},
        {{"a", false, true, false, true}, true, "circle", true},
        {{"a", true, true, false, true}, false, "checkmark.circle.fill", false},
        {{"a", false, true, true, false}, false, "circle", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.ring.isButton(), c.button);
        EXPECT_EQ(c.ring.symbol(), QLatin1String(c.symbol));
        EXPECT_EQ(c.ring.isRed(), c.red);
        // The accessible name is tied to being a button, so a ring that cannot be clicked does not
        // offer an action it lacks.
        EXPECT_EQ(c.ring.accessibleName(), c.button ? QStringLiteral("Complete") : QString());
    }
    EXPECT_LT((CheckRing{"a", false, false, true, true}.size()),
              (CheckRing{"a", false, false, false, true}.size()));
}

TEST(WidgetTextsTest, CountsReasonsAndColours) {
    // The text leaves the number out because the widget shows the count as a value of its own;
    // only 1 takes the singular.
    EXPECT_EQ(WidgetTexts::itemsToProcess(0), QStringLiteral("items to process"));
    EXPECT_EQ(WidgetTexts::itemsToProcess(1), QStringLiteral("item to process"));
    EXPECT_EQ(WidgetTexts::itemsToProcess(2), QStringLiteral("items to process"));
    EXPECT_EQ(WidgetTexts::count(1234), QStringLiteral("1,234"));
    EXPECT_EQ(WidgetTexts::footnote(QStringLiteral("qa")), QStringLiteral("QA"));
    EXPECT_EQ(WidgetTexts::footnote(std::nullopt), QString());

    // Two reasons change their wording with the number: one day overdue drops the plural, and due
    // in one day reads as tomorrow instead of in 1 days.
    const std::pair<NextUpReason, const char*> reasons[] = {
        {{NextUpReason::Overdue{1}}, "Overdue 1 day"}, {{NextUpReason::Overdue{2}}, "Overdue 2 days"},
        {{NextUpReason::DueToday{}}, "Due today"},     {{NextUpReason::DueSoon{1}}, "Due tomorrow"},
        {{NextUpReason::DueSoon{3}}, "Due in 3 days"}, {{NextUpReason::Flagged{}}, "Flagged"},
        {{NextUpReason::InToday{}}, "In Today"},       {{NextUpReason::StartsToday{}}, "Starts today"},
    };
    for (const auto& [reason, text] : reasons)
        EXPECT_EQ(WidgetTexts::reason(reason), QLatin1String(text));
    EXPECT_EQ(WidgetTexts::reasonTint({NextUpReason::Flagged{}}), WidgetTexts::flagTint());
    EXPECT_EQ(WidgetTexts::reasonTint({NextUpReason::InToday{}}), WidgetTexts::todayTint());

    // The accepted form is a hash sign and exactly six hex digits in either case. The last two
    // rows have the right length, but a number parser may accept a leading sign or space, so the
    // digits need a check of their own. Anything else gives no colour, not a default one.
    const std::pair<std::optional<QString>, std::optional<QColor>> colours[] = {
        {QStringLiteral("#FF8000"), QColor(0xFF, 0x80, 0x00)},
        {QStringLiteral("#ff8000"), QColor(0xFF, 0x80, 0x00)},
        {std::nullopt, std::nullopt},
        {QStringLiteral("FF8000"), std::nullopt},
        {QStringLiteral("#FF800"), std::nullopt},
        {QStringLiteral("#GG8000"), std::nullopt},
        {QStringLiteral("#+F8000"), std::nullopt},
        {QStringLiteral("# F8000"), std::nullopt},
    };
    for (const auto& [hex, colour] : colours)
        EXPECT_EQ(WidgetTexts::eventColor(hex), colour) << hex.value_or(QStringLiteral("none")).toStdString();

    WidgetEvent allDay{
        QStringLiteral("e"), QStringLiteral("Holiday"), contentMorning, contentMorning.addDays(1), true, {}};
    EXPECT_EQ(WidgetTexts::eventTime(allDay, contentBerlin), QStringLiteral("All day"));
    // The copy differs in the flag alone, so it is the flag and not the length of a whole day that
    // chooses between All day and a clock time. A timed event shows its start.
    WidgetEvent timed = allDay;
    timed.isAllDay = false;
    // Hour and minute in the locale's form, never seconds, also where the short form would carry them.
    const std::vector<std::pair<QLocale, QString>> times{
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("09:30")},
        {QLocale::c(), QStringLiteral("09:30")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("9:30\u202FAM")},
        {QLocale(QLocale::German, QLocale::Germany), QStringLiteral("09:30")},
        {QLocale(QLocale::Finnish, QLocale::Finland), QStringLiteral("9.30")},
    };
    // The instant is 08:30 UTC, so 9:30 also shows that the calendar's zone is applied. The
    // American form has a narrow no-break space (U+202F) before AM, and an ordinary space there
    // would not compare equal.
    for (const auto& [locale, expected] : times)
        EXPECT_EQ(WidgetTexts::eventTime(timed, contentBerlin, locale), expected)
            << locale.name().toStdString();
    // The program's locale for each region: the clock of the application's Logbook and calendar events.
    const std::pair<const char*, QString> regions[] = {
        {"en_US", QStringLiteral("9:30\u202FAM")},
        {"en_GB", QStringLiteral("09:30")},
        {"de_DE", QStringLiteral("09:30")},
        {"ja_JP", QStringLiteral("9:30")},
    };
    for (const auto& [name, expected] : regions)
        EXPECT_EQ(WidgetTexts::eventTime(timed, contentBerlin,
                                         ProgramLocale::forSystem(QLocale(QString::fromLatin1(name)))),
                  expected)
            << name;
    // The header's date in each locale's own order and punctuation.
    const std::pair<const char*, const char*> dates[] = {
        {"en_US", "Tuesday, March 10"},
        {"en_GB", "Tuesday, 10 March"},
        {"de_DE", "Dienstag, 10. März"},
        {"ja_JP", "3月10日火曜日"},
    };
    // The expected texts hold letters outside ASCII, so they are read as UTF-8; Latin-1 would
    // garble the German month and the Japanese date.
    for (const auto& [name, expected] : dates)
        EXPECT_EQ(WidgetTexts::summaryDate(contentMorning, contentBerlin, QLocale(QString::fromLatin1(name))),
                  QString::fromUtf8(expected))
            << name;
    // Each day's own weekday, whatever the locale's first day of the week.
    EXPECT_EQ(WidgetTexts::weekdayLetter(DayDate{2026, 3, 10}, contentBerlin), QStringLiteral("T"));
    // 10 March 2026 is a Tuesday and 15 March a Sunday. The letter comes from the date itself and
    // not from a position within the week.
    EXPECT_EQ(WidgetTexts::weekdayLetter(DayDate{2026, 3, 15}, contentBerlin), QStringLiteral("S"));
}

TEST(WidgetContentTest, TodayLinesFollowTheSizeAndTheCheckOffs) {
    // The set at the end names the tasks checked off in a widget. The snapshot itself still has
    // t-3 open, so the done state seen below comes from combining the two.
    SnapshotEntry entry{
        contentMorning, busyDaySnapshot(contentMorning, contentBerlin), {QStringLiteral("t-3")}};
    const QVariantMap medium = WidgetContent::today(WidgetFamily::medium, entry, contentBerlin, true);
    EXPECT_EQ(medium.value(QStringLiteral("link")).toString(), QStringLiteral("vorlenk://open/list/today"));
    const QVariantMap header = medium.value(QStringLiteral("header")).toMap();
    // The count is taken from the snapshot and not from the lines: 1,234 tasks are counted while
    // the snapshot carries seven of them.
    EXPECT_EQ(header.value(QStringLiteral("count")).toString(), QStringLiteral("1,234"));
    EXPECT_EQ(header.value(QStringLiteral("footnote")).toString(), QStringLiteral("QA"));
    const QVariantList lines = medium.value(QStringLiteral("lines")).toList();
    ASSERT_EQ(lines.size(), 7);
    const QVariantMap report = lines[0].toMap();
    EXPECT_TRUE(report.value(QStringLiteral("flagged")).toBool());
    EXPECT_EQ(report.value(QStringLiteral("context")).toString(), QStringLiteral("Finance"));
    EXPECT_EQ(report.value(QStringLiteral("link")).toString(), QStringLiteral("vorlenk://open/task/t-1"));
    EXPECT_TRUE(report.value(QStringLiteral("ringButton")).toBool());
    EXPECT_DOUBLE_EQ(report.value(QStringLiteral("height")).toDouble(),
                     WidgetMetrics::taskLineHeight(false, true));
    // Due two days ago: a red ring. Due today: not overdue.
    EXPECT_TRUE(lines[1].toMap().value(QStringLiteral("ringRed")).toBool());
    EXPECT_FALSE(lines[5].toMap().value(QStringLiteral("ringRed")).toBool());
    // Checked off in a widget: kept in its place, done, no longer a button.
    const QVariantMap tiles = lines[2].toMap();
    EXPECT_TRUE(tiles.value(QStringLiteral("done")).toBool());
    EXPECT_FALSE(tiles.value(QStringLiteral("ringButton")).toBool());
    EXPECT_EQ(tiles.value(QStringLiteral("ringSymbol")).toString(), QStringLiteral("checkmark.circle.fill"));

    // Small: compact lines without context, no links, no buttons.
    const QVariantMap small = WidgetContent::today(WidgetFamily::small, entry, contentBerlin, true);
    for (const QVariant& line : small.value(QStringLiteral("lines")).toList()) {
        const QVariantMap map = line.toMap();
        EXPECT_TRUE(map.value(QStringLiteral("compact")).toBool());
        EXPECT_TRUE(map.value(QStringLiteral("context")).toString().isEmpty());
        EXPECT_TRUE(map.value(QStringLiteral("link")).toString().isEmpty());
        EXPECT_FALSE(map.value(QStringLiteral("ringButton")).toBool());
        // The flag is kept in compact lines although the context is dropped, and it stays with the
        // one task that has it.
        EXPECT_EQ(map.value(QStringLiteral("flagged")).toBool(),
                  map.value(QStringLiteral("title")) == QStringLiteral("Send the quarterly report"));
    }
    // The sample's rings and links do nothing.
    const QVariantMap sample = WidgetContent::today(WidgetFamily::medium, entry, contentBerlin, false);
    EXPECT_FALSE(sample.value(QStringLiteral("lines"))
                     .toList()[0]
                     .toMap()
                     .value(QStringLiteral("ringButton"))
                     .toBool());

    // Only the list is emptied and the snapshot's counts stay as they were, so the message depends
    // on there being no lines to show.
    entry.snapshot->todayTasks.clear();
    EXPECT_EQ(WidgetContent::today(WidgetFamily::large, entry, contentBerlin, true)
                  .value(QStringLiteral("emptyText"))
                  .toString(),
              QStringLiteral("Nothing due today"));
}

TEST(WidgetContentTest, WithoutASnapshotEachWidgetShowsThePlaceholderUnderItsLink) {
    const SnapshotEntry entry{contentMorning, std::nullopt, {}};
    const std::pair<WidgetKind, const char*> links[] = {
        {WidgetKind::today, "vorlenk://open/list/today"},
        {WidgetKind::inbox, "vorlenk://open/list/inbox"},
        {WidgetKind::forecast, "vorlenk://open/forecast"},
        {WidgetKind::summary, "vorlenk://open/list/today"},
    };
    for (const auto& [kind, link] : links) {
        // The first of a kind's sizes is enough here, because without a snapshot there are no
        // lines or bars for the size to shape. The link is still present, so a click can open the
        // application that will write the snapshot.
        const QVariantMap content =
            WidgetContent::make(kind, WidgetKindInfo::of(kind).families.front(), entry, contentBerlin, true);
        EXPECT_TRUE(content.value(QStringLiteral("placeholder")).toBool());
        EXPECT_EQ(content.value(QStringLiteral("link")).toString(), QLatin1String(link));
        EXPECT_EQ(content.value(QStringLiteral("text")).toString(),
                  QStringLiteral("Open Vorlenk to populate"));
    }
    EXPECT_EQ(entry.environmentLabel(), std::nullopt);
}

TEST(WidgetContentTest, InboxAndForecastCountAsTheSnapshotSays) {
    WidgetSnapshot snapshot = busyDaySnapshot(contentMorning, contentBerlin);
    // The production environment gets no footnote, whereas the busy day's own environment is shown
    // as QA in the today widget.
    snapshot.environment = QStringLiteral("prod");
    // A check-off since does not change the application's count.
    const SnapshotEntry entry{contentMorning, snapshot, {QStringLiteral("i-1")}};
    const QVariantMap inbox = WidgetContent::inbox(entry);
    EXPECT_EQ(inbox.value(QStringLiteral("count")).toString(), QStringLiteral("3"));
    EXPECT_EQ(inbox.value(QStringLiteral("caption")).toString(), QStringLiteral("items to process"));
    EXPECT_EQ(inbox.value(QStringLiteral("footnote")).toString(), QString());

    const QVariantMap forecast = WidgetContent::forecast(entry, contentBerlin);
    // Due in the seven days plus overdue: 18 + 3 = 21.
    EXPECT_EQ(forecast.value(QStringLiteral("header")).toMap().value(QStringLiteral("count")).toString(),
              QStringLiteral("21"));
    EXPECT_TRUE(forecast.value(QStringLiteral("emptyText")).toString().isEmpty());
    const QVariantMap bars = forecast.value(QStringLiteral("bars")).toMap();
    const QVariantMap overdue = bars.value(QStringLiteral("overdue")).toMap();
    EXPECT_EQ(overdue.value(QStringLiteral("label")).toString(), QStringLiteral("Overdue"));
    EXPECT_TRUE(overdue.value(QStringLiteral("labelRed")).toBool());
    // Three overdue against the peak of 8 give 3 * 36 / 8 + 6 = 19.5. The overdue bar and the day
    // bars share one scale, so their heights can be compared.
    EXPECT_DOUBLE_EQ(overdue.value(QStringLiteral("height")).toDouble(), 3.0 * 36 / 8 + 6);
    const QVariantList days = bars.value(QStringLiteral("days")).toList();
    ASSERT_EQ(days.size(), 7);
    EXPECT_TRUE(days[0].toMap().value(QStringLiteral("isToday")).toBool());
    EXPECT_EQ(days[0].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("T"));
    // The fourth day holds the peak of 8 and so gets the full height, 36 + 6 = 42.
    EXPECT_DOUBLE_EQ(days[3].toMap().value(QStringLiteral("height")).toDouble(), 42);
    EXPECT_TRUE(days[1].toMap().value(QStringLiteral("zero")).toBool());

    // Overdue alone still reads as an empty week.
    WidgetSnapshot quiet;
    quiet.environment = QStringLiteral("prod");
    // The overdue count takes part in the peak. With 3 overdue and no task due the peak is 3 and
    // the bar is 3 / 3 * 36 + 6 = 42; scaled to the days alone, with a peak of 1, it would be 114
    // high and leave its space.
    quiet.overdueCount = 3;
    quiet.forecast = {{DayDate::fromInstant(contentMorning, contentBerlin), 0}};
    const QVariantMap empty = WidgetContent::forecast({contentMorning, quiet, {}}, contentBerlin);
    EXPECT_EQ(empty.value(QStringLiteral("emptyText")).toString(),
              QStringLiteral("Nothing due in the next seven days"));
    EXPECT_EQ(empty.value(QStringLiteral("header")).toMap().value(QStringLiteral("count")).toString(),
              QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(empty.value(QStringLiteral("bars"))
                         .toMap()
                         .value(QStringLiteral("overdue"))
                         .toMap()
                         .value(QStringLiteral("height"))
                         .toDouble(),
                     42);
}

TEST(WidgetContentTest, SummaryDropsCheckedOffPicksAndEndedEvents) {
    const WidgetSnapshot snapshot = busyDaySnapshot(contentMorning, contentBerlin);
    // Here t-2 is both a next-up pick and a line of the today column, so one check-off shows the
    // two treatments side by side.
    const SnapshotEntry entry{contentMorning, snapshot, {QStringLiteral("t-2")}};
    const QVariantMap large = WidgetContent::summary(WidgetFamily::large, entry, contentBerlin, true);
    EXPECT_EQ(large.value(QStringLiteral("date")).toString(), QStringLiteral("Tuesday, March 10"));
    const QVariantList picks = large.value(QStringLiteral("nextUp")).toList();
    // The checked-off pick disappears, since a suggestion of what to do next is of no use once it
    // is done. One pick remains.
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].toMap().value(QStringLiteral("reason")).toString(), QStringLiteral("Flagged"));
    const QVariantList columns = large.value(QStringLiteral("columns")).toList();
    ASSERT_EQ(columns.size(), 2);
    const QVariantMap todayColumn = columns[0].toMap();
    EXPECT_EQ(todayColumn.value(QStringLiteral("count")).toString(), QStringLiteral("1,234"));
    // The checked-off task stays in its column, drawn as done.
    EXPECT_TRUE(todayColumn.value(QStringLiteral("lines"))
                    .toList()[1]
                    .toMap()
                    .value(QStringLiteral("done"))
                    .toBool());
    EXPECT_EQ(columns[1].toMap().value(QStringLiteral("link")).toString(),
              QStringLiteral("vorlenk://open/list/inbox"));
    // The size decides how many rows a column may have and how tall the bars are: 4 rows and 22 in
    // large, 8 rows and 64 in extra large.
    EXPECT_EQ(large.value(QStringLiteral("rowLimit")).toLongLong(), 4);
    EXPECT_DOUBLE_EQ(
        large.value(QStringLiteral("bars")).toMap().value(QStringLiteral("barHeight")).toDouble(), 22);
    // Breakfast ended at 8:00; three of the rest in the large size, the all-day one first.
    EXPECT_EQ(titles(large.value(QStringLiteral("events")).toList()),
              (QStringList{"Company holiday", "Design review", "Lunch with Ana"}));
    const QVariantList events = large.value(QStringLiteral("events")).toList();
    EXPECT_EQ(events[0].toMap().value(QStringLiteral("time")).toString(), QStringLiteral("All day"));
    // An event without a valid colour is marked as such, so the view can tell a missing colour
    // from a real one.
    EXPECT_FALSE(events[2].toMap().value(QStringLiteral("hasColor")).toBool());

    const QVariantMap extraLarge =
        WidgetContent::summary(WidgetFamily::extraLarge, entry, contentBerlin, true);
    EXPECT_EQ(extraLarge.value(QStringLiteral("rowLimit")).toLongLong(), 8);
    EXPECT_DOUBLE_EQ(
        extraLarge.value(QStringLiteral("bars")).toMap().value(QStringLiteral("barHeight")).toDouble(), 64);
    // All four events that have not ended fit here, where the large size cut the list to three.
    EXPECT_EQ(extraLarge.value(QStringLiteral("events")).toList().size(), 4);

    // An event ending exactly now is over.
    const std::vector<WidgetEvent> ending{
        {QStringLiteral("x"), QStringLiteral("x"), contentMorning.addSecs(-60), contentMorning, false, {}}};
    // The end counts as past because the timeline has an entry dated exactly at an event's end. If
    // the event were kept at that moment, the redraw would still show it until the next entry.
    EXPECT_TRUE(WidgetContent::events(ending, contentMorning, 8, contentBerlin).isEmpty());
}

TEST(WidgetKindTest, EachWidgetComesInItsOwnSizes) {
    // The order carries meaning: code that needs one size for a kind takes the first, as the
    // placeholder test does, so medium leads for today although small is the smaller size.
    EXPECT_EQ(WidgetKindInfo::of(WidgetKind::today).families,
              (std::vector{WidgetFamily::medium, WidgetFamily::small, WidgetFamily::large}));
    EXPECT_EQ(WidgetKindInfo::of(WidgetKind::inbox).families, std::vector{WidgetFamily::small});
    EXPECT_EQ(WidgetKindInfo::of(WidgetKind::forecast).families, std::vector{WidgetFamily::medium});
    EXPECT_EQ(WidgetKindInfo::of(WidgetKind::summary).families,
              (std::vector{WidgetFamily::large, WidgetFamily::extraLarge}));
    EXPECT_EQ(WidgetKindInfo::of(WidgetKind::summary).identifier,
              QStringLiteral("app.vorlenk.Vorlenk.widgets.summary"));
    // The stored name of a kind has to lead back to the same kind. The match is exact in case, so
    // Today with a capital is unknown and gives no kind.
    for (const WidgetKind kind : allWidgetKinds)
        EXPECT_EQ(WidgetKindInfo::fromRaw(WidgetKindInfo::toRaw(kind)), kind);
    EXPECT_EQ(WidgetKindInfo::fromRaw(QStringLiteral("Today")), std::nullopt);
}

} // namespace
} // namespace vorlenk::test
