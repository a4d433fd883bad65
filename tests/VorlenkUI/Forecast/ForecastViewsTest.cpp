/*
 * Tests the page, strip, sidebar, month grid, presets menu and event sheet that stand over one
 * shared ForecastStore. A test changes the store or one of the models, then reads the result back
 * from the model, the store or the task that was edited. Changes to tasks go through `published`,
 * so the checks after it see the new snapshot. Tests with calendar events first write the files,
 * then load them, and build their page last. Small static functions, such as texts, grid days and
 * hit tests, are checked directly through tables of cases.
 */
#include "ForecastFixture.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkUI/Forecast/CalendarEventDetail.h"
#include "VorlenkUI/Forecast/CalendarEventSheetModel.h"
#include "VorlenkUI/Forecast/ForecastCalendarModel.h"
#include "VorlenkUI/Forecast/ForecastPage.h"
#include "VorlenkUI/Forecast/ForecastPresetItems.h"
#include "VorlenkUI/Forecast/ForecastSections.h"
#include "VorlenkUI/Forecast/ForecastSidebarModel.h"
#include "VorlenkUI/Forecast/ForecastTexts.h"
#include "VorlenkUI/Forecast/ForecastTimelineStripModel.h"
#include "VorlenkUI/TaskList/Agenda/CalendarEventRows.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "support/OpenedLinks.h"
#include "support/SignalCount.h"

#include <QDesktopServices>
#include <QPalette>
#include <QVariantMap>
#include <cmath>
#include <limits>

namespace vorlenk::test {
namespace {

// The Forecast page's rules over a workspace with dated work: Wednesday 5 June 2024 is today.
class ForecastViewsTest : public ForecastFixture {
public:
    // Starts without a source, so tests that need no events see none. useCalendarFiles replaces
    // this object and so destroys the first one: a page or model must be built over
    // `*calendarStore` after that call, not before.
    std::unique_ptr<CalendarStore> calendarStore =
        std::make_unique<CalendarStore>(calendarSettings, nullptr, std::chrono::milliseconds(0));

    // Today is 5 June, so late is overdue, Friday the 7th has two tasks and a project that starts
    // that day, and Saturday the 8th has one task. The project has no due date here. far, in
    // September, lies outside Next 14 Days and feeds the future mode.
    void seed() override {
        putDue("late", DayDate{2024, 6, 1});
        putDue("fri", DayDate{2024, 6, 7});
        putDue("fri2", DayDate{2024, 6, 7});
        // The start on the 6th shows up only where start dates are plotted; with placement due,
        // Thursday the 6th has to stay empty.
        putDue("sat", DayDate{2024, 6, 8}, DayDate{2024, 6, 6});
        putDue("far", DayDate{2024, 9, 2});
        Project launch = project("launch");
        launch.name = QStringLiteral("Launch");
        launch.startDate = DayDate{2024, 6, 7};
        put(launch);
    }
    void SetUp() override {
        ForecastFixture::SetUp();
        handler.setUndoManager(&undo);
    }
    // GoogleTest runs this before the fixture object is destroyed, so the handler lets go of the
    // undo manager while both still exist.
    void TearDown() override { handler.setUndoManager(nullptr); }

    // Calendar events from real files, switched on.
    void useCalendarFiles() {
        // The files have to be in the folder before this is called, because the wait below ends
        // with the first load.
        calendarSettings.setEnabled(true);
        calendarStore = std::make_unique<CalendarStore>(
            calendarSettings, std::make_shared<FolderCalendarSource>(calendarFolder, calendar),
            std::chrono::milliseconds(0));
        // Asks for 4 to 19 June. Test events must lie within these days to be fetched at all.
        calendarStore->setDays(DayRange{today.addingDays(-1), today.addingDays(14)}, calendar);
        // Loading does not finish within setDays. A look at isFetching alone could pass before a
        // load had begun, so the version must also have moved on from 0.
        ASSERT_TRUE(waitUntil([&] { return calendarStore->version() > 0 && !calendarStore->isFetching(); }));
    }
    // Adds "+events" to the id of a section that carries events, so one list comparison checks the
    // order of the sections and which of them have events.
    static QStringList ids(const std::vector<AgendaSectionItem>& items) {
        QStringList out;
        for (const AgendaSectionItem& item : items)
            out << item.section->id + (item.events.empty() ? QString() : QStringLiteral("+events"));
        return out;
    }
};

TEST_F(ForecastViewsTest, SectionsListTasksBeforeProjectsAndTheOverdueTasksAlone) {
    const std::vector<ListModel::Section> window = ForecastSections::sections(forecast, store, {});
    QStringList shape;
    // Builds one text per section, its id, an equals sign and its row ids, so that the order of
    // sections and rows can be checked from the strings. The kind and drop settings are checked
    // for every section on the way.
    for (const ListModel::Section& section : window) {
        QStringList rows;
        for (const ListRow& row : section.rows)
            rows << row.id();
        shape << section.id + u'=' + rows.join(u',');
        EXPECT_TRUE(section.kind.is<ListModel::SectionKind::DateGroup>());
        EXPECT_EQ(section.containerKey, ContainerKey::uncategorized());
        EXPECT_TRUE(section.showsRowContext);
        EXPECT_TRUE(section.acceptsGroupDrops);
    }
    EXPECT_EQ(shape.size(), 2);
    EXPECT_TRUE(shape[0].startsWith(QStringLiteral("day:2024-06-07=")));
    EXPECT_TRUE(shape[0].endsWith(QStringLiteral("project-launch")) ||
                shape[0].contains(QStringLiteral("launch")));
    EXPECT_TRUE(shape[1].startsWith(QStringLiteral("day:2024-06-08=")));
    forecast.setMode(ForecastMode::past);
    const std::vector<ListModel::Section> past = ForecastSections::sections(forecast, store, {});
    // late alone is before today; the sections of the window mode must be gone, not merely
    // followed by the overdue one.
    ASSERT_EQ(past.size(), 1u);
    EXPECT_EQ(past[0].id, QStringLiteral("overdue"));
    EXPECT_TRUE(past[0].kind.is<ListModel::SectionKind::Overdue>());
    // Must hold before `front` is called below, which is undefined on an empty vector.
    ASSERT_EQ(past[0].rows.size(), 1u);
    EXPECT_EQ(ForecastSections::tasks(past).front().id, ID<TaskItem>("late"));
}

TEST_F(ForecastViewsTest, TheTitleNamesThePresetTheDaysOrTheMode) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    const DayRange range{today, DayDate{2024, 6, 25}};
    const struct {
        const char* name;
        ForecastMode mode;
        std::optional<ForecastInterval> highlighted;
        DayRange range;
        QString title;
    } cases[] = {
        {"a preset", ForecastMode::window, ForecastInterval::next14, range, QStringLiteral("Next 14 Days")},
        {"to the end of the year", ForecastMode::window, ForecastInterval::toEndOfYear, range,
         QStringLiteral("To End of Year")},
        {"an extended preset", ForecastMode::window, std::nullopt, range,
         QStringLiteral("5 Jun \u2013 25 Jun")},
        {"one day", ForecastMode::window, std::nullopt, DayRange{today, today}, QStringLiteral("5 Jun")},
        {"the past", ForecastMode::past, ForecastInterval::next14, range, QStringLiteral("Past")},
        {"the future", ForecastMode::future, std::nullopt, range, QStringLiteral("Future")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ForecastTexts::title(c.mode, c.highlighted, c.range, calendar, english), c.title);
    }
    EXPECT_EQ(ForecastTexts::emptyDescription(ForecastMode::past), QStringLiteral("Nothing is overdue."));
    EXPECT_EQ(ForecastTexts::emptyDescription(ForecastMode::future),
              QStringLiteral("Nothing is scheduled beyond next month."));
    EXPECT_EQ(ForecastTexts::emptyDescription(ForecastMode::window),
              QStringLiteral("Nothing falls in this range."));
}

TEST_F(ForecastViewsTest, ThePageShowsTheForecastsDaysAndItsEmptyState) {
    ForecastPage page(forecast, *calendarStore, actions);
    // The page follows the forecast while it is shown, so each change of mode below can be read
    // back at once, without a refresh.
    page.setShown(true);
    EXPECT_EQ(page.title(), QStringLiteral("Next 14 Days"));
    EXPECT_FALSE(page.emptyShown());
    EXPECT_TRUE(page.showsStrip());
    EXPECT_EQ(ids(page.items()), (QStringList{"day:2024-06-07", "day:2024-06-08"}));
    forecast.setMode(ForecastMode::past);
    EXPECT_EQ(page.title(), QStringLiteral("Past"));
    EXPECT_EQ(ids(page.items()), (QStringList{"overdue"}));
    EXPECT_FALSE(page.showsStrip());
    // Nothing far ahead but September: the future shows it; a picked day with nothing shows the empty state.
    forecast.setMode(ForecastMode::future);
    EXPECT_EQ(ids(page.items()), (QStringList{"later"}));
    // Picking a day also leaves the future mode, which is why the empty text is the one for a
    // range.
    forecast.selectDay(DayDate{2024, 6, 12});
    EXPECT_TRUE(page.emptyShown());
    EXPECT_EQ(page.emptyDescription(), QStringLiteral("Nothing falls in this range."));
    // A page off screen catches up when shown.
    page.setShown(false);
    // The window goes back to Next 14 Days, which has tasks. The hidden page must still report the
    // old empty state, so the line below shows that no work is done off screen.
    forecast.clearSelection();
    EXPECT_TRUE(page.emptyShown());
    page.setShown(true);
    EXPECT_FALSE(page.emptyShown());
}

// A commit keeps the line of every row it left alone, the very line: the page's rows are the snapshot's own,
// known by their address, not copies to be read and made again.
TEST_F(ForecastViewsTest, ACommitKeepsTheLinesOfTheRowsItLeftAlone) {
    ForecastPage page(forecast, *calendarStore, actions);
    page.setShown(true);
    // Taken once by reference and read again after the commit, so the rows object has to outlive
    // the update.
    TaskListRows& rows = page.list().rows();
    // Maps each row id to the address of its line. Comparing addresses tells a kept line from an
    // equal copy, which a comparison of contents could not.
    const auto linesNow = [&] {
        QHash<QString, const TaskListEntry*> lines;
        for (size_t at = 0; at < rows.entries().size(); ++at)
            lines.insert(rows.entries()[at].id, rows.entries().line(at).get());
        return lines;
    };
    const QHash<QString, const TaskListEntry*> before = linesNow();
    ASSERT_TRUE(before.contains(QStringLiteral("fri")) && before.contains(QStringLiteral("sat")));
    // Two changes in one commit: sat gets a new title and a task without dates is added. The
    // second belongs to no day, so it must bring neither a new row nor new lines for the rows
    // around it.
    published([&] {
        TaskItem renamed = *store.task(ID<TaskItem>("sat"));
        renamed.title = QStringLiteral("Pick up the bike");
        put(renamed);
        put(task("undated"));
    });
    const QHash<QString, const TaskListEntry*> after = linesNow();
    EXPECT_EQ(after.keys().size(), before.keys().size());
    // Runs over the lines from before the commit, headers included. sat must have a new address
    // and the others their old one; a row that had vanished would give a null pointer from `value`
    // and fail too.
    for (auto line = before.cbegin(); line != before.cend(); ++line) {
        if (line.key() == QLatin1String("sat"))
            EXPECT_NE(after.value(line.key()), line.value());
        else
            EXPECT_EQ(after.value(line.key()), line.value()) << line.key().toStdString();
    }
    EXPECT_EQ(after.value(QStringLiteral("sat"))->draft, QStringLiteral("Pick up the bike"));
}

TEST_F(ForecastViewsTest, OnlySingleDayHeadersTakeDroppedTasks) {
    ForecastPage page(forecast, *calendarStore, actions);
    page.setShown(true);
    // Makes a bare section for a bucket. headerDrop goes by the kind of the section and needs no
    // rows.
    const auto header = [](const DateBucket& bucket) {
        return ListModel::Section{bucket.id(), ListModel::SectionKind::dateGroup(bucket),
                                  ContainerKey::uncategorized()};
    };
    EXPECT_EQ(ForecastPage::headerDrop(header(DateBucket{DateBucket::Day{today}}), ForecastPlacement::due),
              (DropTarget{DropTarget::ForecastDay{today, ForecastPlacement::due}}));
    // A bucket such as next week covers several days, so there is no single date a dropped task
    // could take. The overdue header below has none either.
    EXPECT_EQ(ForecastPage::headerDrop(header(DateBucket{DateBucket::NextWeek{}}), ForecastPlacement::due),
              std::nullopt);
    EXPECT_EQ(ForecastPage::headerDrop(ListModel::Section{QStringLiteral("overdue"),
                                                          ListModel::SectionKind::overdue(),
                                                          ContainerKey::uncategorized()},
                                       ForecastPlacement::due),
              std::nullopt);
    // Through the list: a task row dropped on Saturday's header takes it as its due date, in one step.
    TaskListViewModel& list = page.list();
    // A header's row id is "section:" followed by the section's id, so this aims at the section
    // day:2024-06-08.
    EXPECT_EQ(list.drag()->dropTarget(QStringLiteral("fri"), QStringLiteral("section:day:2024-06-08"),
                                      QStringLiteral("after")),
              (DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 8}, ForecastPlacement::due}}));
    // Rows take nothing.
    EXPECT_EQ(list.drag()->dropTarget(QStringLiteral("fri"), QStringLiteral("sat"), QStringLiteral("after")),
              std::nullopt);
    // With placement due the drop writes the due date, moving fri from the 7th to the 8th. The
    // undo name tells which of the two dates was edited.
    published([&] {
        EXPECT_TRUE(list.drag()->dropRow(QStringLiteral("fri"), QStringLiteral("section:day:2024-06-08"),
                                         QStringLiteral("after")));
    });
    EXPECT_EQ(store.task(ID<TaskItem>("fri"))->dueDate, (DayDate{2024, 6, 8}));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Set Deadline"));
    // With start dates shown the drop sets the start day.
    forecast.setPlacement(ForecastPlacement::startOrDue);
    page.refresh();
    // The start day becomes the 8th while the deadline stays on the 7th: the drop edits the one
    // date that the placement names and does not adjust the other, even though the start now lies
    // after the deadline.
    published([&] {
        EXPECT_TRUE(list.drag()->dropRow(QStringLiteral("fri2"), QStringLiteral("section:day:2024-06-08"),
                                         QStringLiteral("after")));
    });
    EXPECT_EQ(store.task(ID<TaskItem>("fri2"))->startDate, (DayDate{2024, 6, 8}));
    EXPECT_EQ(store.task(ID<TaskItem>("fri2"))->dueDate, (DayDate{2024, 6, 7}));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Set Defer Date"));
    // Without drops on days (the reduced tier) headers take nothing.
    page.setAcceptsDayDrops(false);
    EXPECT_EQ(list.drag()->dropTarget(QStringLiteral("sat"), QStringLiteral("section:day:2024-06-08"),
                                      QStringLiteral("after")),
              std::nullopt);
}

TEST_F(ForecastViewsTest, CalendarEventsJoinTheirDaysOnlyInWindowMode) {
    writeCalendar(QStringLiteral("work.ics"), QStringLiteral("Work"),
                  {timed(QStringLiteral("review"), QStringLiteral("Review"),
                         QStringLiteral("20240607T080000Z"), QStringLiteral("20240607T090000Z")),
                   timed(QStringLiteral("lunch"), QStringLiteral("Lunch"), QStringLiteral("20240610T110000Z"),
                         QStringLiteral("20240610T120000Z"))});
    // Comes after the file is written and before the page is built, as the page is given the store
    // created in this call.
    useCalendarFiles();
    ForecastPage page(forecast, *calendarStore, actions);
    page.setShown(true);
    // Monday the 10th has an event but no task, so it gets a section of its own with the prefix
    // "events-day:". Friday's events join the section that its tasks already have, and Saturday
    // stays as it was.
    EXPECT_EQ(ids(page.items()),
              (QStringList{"day:2024-06-07+events", "day:2024-06-08", "events-day:2024-06-10+events"}));
    // The events-only day takes drops on its header like any day.
    EXPECT_EQ(page.list().drag()->dropTarget(QStringLiteral("sat"),
                                             QStringLiteral("section:events-day:2024-06-10"),
                                             QStringLiteral("after")),
              (DropTarget{DropTarget::ForecastDay{DayDate{2024, 6, 10}, ForecastPlacement::due}}));
    // The event rows stand between the header and the tasks.
    QStringList lines;
    // Collects the rows of Friday in list order. There must be at least three, the header, the
    // event and a task, before the first two are looked at by index.
    for (const TaskListEntry& entry : page.list().rows().entries())
        if (entry.sectionId == QStringLiteral("day:2024-06-07"))
            lines << entry.id;
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("section:day:2024-06-07"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("event:review@")));
    forecast.setMode(ForecastMode::past);
    EXPECT_EQ(ids(page.items()), (QStringList{"overdue"}));
    // A window that ended before today has no visible days: no events.
    forecast.select(DayDate{2024, 6, 1}, DayDate{2024, 6, 3});
    EXPECT_TRUE(page.items().empty());
    // Switched off: the sections alone.
    forecast.clearSelection();
    calendarSettings.setEnabled(false);
    calendarStore->refresh();
    EXPECT_EQ(ids(page.items()), (QStringList{"day:2024-06-07", "day:2024-06-08"}));
}

TEST_F(ForecastViewsTest, AClickedEventRowShowsTheWholeEventInTheSheetUntilDismissed) {
    // The helpers return complete lines ending in a line break, so LOCATION and DESCRIPTION can be
    // appended as further lines of the same event. An all-day event's end day is exclusive in
    // iCalendar, so the trip that ends on the 9th lasts until the 8th.
    writeCalendar(
        QStringLiteral("work.ics"), QStringLiteral("Work"),
        {timed(QStringLiteral("review"), QStringLiteral("Review"), QStringLiteral("20240607T080000Z"),
               QStringLiteral("20240607T090000Z")) +
             QStringLiteral("LOCATION:Room 4\r\nDESCRIPTION:Agenda at https://example.com/a?b=1&c=2. "
                            "Questions: mailto:desk@example.com\\n<b>not bold</b> javascript:alert(1)\r\n"),
         allDay(QStringLiteral("trip"), QStringLiteral("Trip"), QStringLiteral("20240606"),
                QStringLiteral("20240609")),
         timed(QStringLiteral("late"), QStringLiteral("Late call"), QStringLiteral("20240607T210000Z"),
               QStringLiteral("20240607T230000Z")) +
             QStringLiteral("LOCATION: \r\n")});
    useCalendarFiles();
    ForecastPage page(forecast, *calendarStore, actions);
    page.setShown(true);
    CalendarEventSheetModel& sheet = page.eventSheet();
    // Counts the sheet's change signals, so that calls which should do nothing can be told from
    // calls that set the same values again.
    int changes = 0;
    QObject::connect(&sheet, &CalendarEventSheetModel::changed, [&] { ++changes; });
    // An event over several days has one row for each day. The prefix finds the event and the
    // ending finds the day, so both are needed to reach a particular row.
    const auto rowOf = [&](const QString& prefix, const QString& day) -> QString {
        for (const TaskListEntry& entry : page.list().rows().entries())
            if (entry.id.startsWith(QStringLiteral("event:") + prefix) && entry.id.endsWith(day))
                return entry.id;
        return {};
    };
    // The files give times in UTC and the sheet shows them in the fixture's calendar, two hours
    // ahead in June: 08:00 to 09:00 becomes 10:00 to 11:00. The late call from 21:00 to 23:00 thus
    // runs from 11 PM on Friday to 1 AM on Saturday, which is why it needs two dated lines.
    // Between time and AM or PM stands a narrow no-break space.
    const struct {
        const char* name;
        QString prefix, day;
        QString title;
        QStringList lines;
        bool location, notes;
    } cases[] = {
        {"timed, with location and notes",
         "review@",
         "#2024-06-07",
         "Review",
         {"Friday, June 7, 2024", "10:00\u202FAM \u2013 11:00\u202FAM"},
         true,
         true},
        // A middle day's row ("Continues") opens the whole event: its first and last day.
        {"all day over three days, from its middle day",
         "trip@",
         "#2024-06-07",
         "Trip",
         {"Thursday, June 6, 2024 \u2013", "Saturday, June 8, 2024"},
         false,
         false},
        // Over midnight: each day with its time. A location of blanks reads as none.
        {"timed over midnight, no notes",
         "late@",
         "#2024-06-07",
         "Late call",
         {"Friday, June 7, 2024, 11:00\u202FPM \u2013", "Saturday, June 8, 2024, 1:00\u202FAM"},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rowId = rowOf(c.prefix, c.day);
        // rowOf gives an empty string when no row matches; stopping here keeps a missing row from
        // looking like a fault of the sheet.
        ASSERT_FALSE(rowId.isEmpty());
        page.list().openEvent(rowId);
        ASSERT_TRUE(sheet.shown());
        EXPECT_EQ(sheet.eventTitle(), c.title);
        EXPECT_EQ(sheet.dateLines(), c.lines);
        EXPECT_EQ(sheet.summary(), (QStringList{c.title} + c.lines).join(QStringLiteral(", ")));
        EXPECT_EQ(sheet.calendarTitle(), QStringLiteral("Work"));
        // The file names no colour for its calendar, so the sheet falls back to grey.
        EXPECT_EQ(sheet.calendarColor(), QColor(QStringLiteral("#8E8E93")));
        EXPECT_EQ(sheet.showsLocation(), c.location);
        EXPECT_EQ(sheet.showsNotes(), c.notes);
        EXPECT_EQ(sheet.locationText().isEmpty(), !c.location);
        EXPECT_EQ(sheet.notesText().isEmpty(), !c.notes);
    }
    // Rows that are no events, and events gone from the page, leave the sheet as it is.
    const int before = changes;
    // fri is a row without an event and the next id belongs to no row. Neither may send a signal
    // or replace the event of the last case.
    page.list().openEvent(QStringLiteral("fri"));
    page.list().openEvent(QStringLiteral("event:gone@2024-06-07T08:00:00Z#2024-06-07"));
    EXPECT_EQ(changes, before);
    EXPECT_EQ(sheet.eventTitle(), QStringLiteral("Late call"));

    // The notes keep their text, escaped, and link only web and mail addresses.
    page.list().openEvent(rowOf(QStringLiteral("review@"), QStringLiteral("#2024-06-07")));
    EXPECT_EQ(sheet.locationText(), QStringLiteral("Room 4"));
    EXPECT_EQ(sheet.notesText(),
              QStringLiteral("<style>a { color: %1; }</style>")
                      .arg(CalendarEventSheetModel::linkColor(QPalette()).name()) +
                  QStringLiteral(
                      "Agenda at <a "
                      "href=\"https://example.com/a?b=1&amp;c=2\">https://example.com/a?b=1&amp;c=2</a>. "
                      "Questions: <a href=\"mailto:desk@example.com\">mailto:desk@example.com</a><br>"
                      "&lt;b&gt;not bold&lt;/b&gt; javascript:alert(1)"));
    // Only those open, through the desktop.
    OpenedLinks opened;
    // Takes over the schemes that must not open as well as those that must. A link let through by
    // mistake is then recorded in `opened` instead of starting a program on the machine that runs
    // the test.
    for (const char* scheme : {"https", "http", "mailto", "javascript", "file", "tel"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "open");
    // The scheme is matched without regard to case, as HTTP shows, but a permitted scheme is not
    // enough: https without a host and mailto without an address are refused as well.
    const struct {
        const char* link;
        bool opens;
    } links[] = {
        {"https://example.com/a?b=1&c=2", true},
        {"HTTP://example.com", true},
        {"mailto:desk@example.com", true},
        {"https://", false},
        {"mailto:", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"tel:+4930123", false},
        {"", false},
    };
    for (const auto& link : links) {
        SCOPED_TRACE(link.link);
        // Cleared for each link, so the count below speaks of this link alone.
        opened.urls.clear();
        EXPECT_EQ(sheet.openLink(QString::fromUtf8(link.link)), link.opens);
        EXPECT_EQ(opened.urls.size(), link.opens ? 1 : 0);
    }
    // These handlers belong to the whole process and not to the test, so they are taken off before
    // `opened` goes out of scope.
    for (const char* scheme : {"https", "http", "mailto", "javascript", "file", "tel"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));

    // Done (or Escape) dismisses it once; so does the page leaving the screen.
    sheet.dismiss();
    EXPECT_FALSE(sheet.shown());
    // The closing sheet keeps its texts.
    EXPECT_EQ(sheet.eventTitle(), QStringLiteral("Review"));
    const int dismissed = changes;
    // A second dismiss of a closed sheet must send no signal; the count taken just before shows
    // it.
    sheet.dismiss();
    EXPECT_EQ(changes, dismissed);
    page.list().openEvent(rowOf(QStringLiteral("trip@"), QStringLiteral("#2024-06-06")));
    EXPECT_TRUE(sheet.shown());
    // Hiding the page must close the sheet by itself, without a call to dismiss.
    page.setShown(false);
    EXPECT_FALSE(sheet.shown());
}

TEST(CalendarEventSheetLinks, TheLinkInkStandsOutFromTheSheetInEitherPalette) {
    // Sets the four colours that the choice depends on; the rest of the palette keeps its
    // defaults.
    const auto palette = [](const char* window, const char* text, const char* link, const char* accent) {
        QPalette p;
        p.setColor(QPalette::Window, QColor(QString::fromLatin1(window)));
        p.setColor(QPalette::WindowText, QColor(QString::fromLatin1(text)));
        p.setColor(QPalette::Link, QColor(QString::fromLatin1(link)));
        p.setColor(QPalette::Highlight, QColor(QString::fromLatin1(accent)));
        return p;
    };
    // The link colour is used if it stands out from the window colour, then the accent, and last
    // the text colour. In the third case #0000ff is too dark on #262628 and the accent #3b82f6
    // takes over; in the last case the accent is dark as well, so the links take the colour of the
    // text, #eeeeee.
    const struct {
        const char* name;
        QPalette palette;
        const char* ink;
    } cases[] = {
        {"light, with its own link colour", palette("#efefef", "#000000", "#0000ff", "#308cc6"), "#0000ff"},
        {"dark, with a light link colour", palette("#262628", "#eeeeee", "#6cb4ff", "#3b82f6"), "#6cb4ff"},
        {"dark, with the light palette's blue left as its link colour",
         palette("#262628", "#eeeeee", "#0000ff", "#3b82f6"), "#3b82f6"},
        {"neither link nor accent stands out", palette("#262628", "#eeeeee", "#0000ff", "#202040"),
         "#eeeeee"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarEventSheetModel::linkColor(c.palette).name(), QString::fromLatin1(c.ink));
    }
    // The palette whose link colour is passed over, so the style below must carry the accent
    // #3b82f6 and not #0000ff.
    const QPalette dark = cases[2].palette;
    EXPECT_EQ(CalendarEventSheetModel::inkedLinks(QStringLiteral("Room 4"), dark), QStringLiteral("Room 4"))
        << "text without links is left as it is";
    EXPECT_EQ(CalendarEventSheetModel::inkedLinks(QStringLiteral("<a href=\"https://x.org\">x</a>"), dark),
              QStringLiteral("<style>a { color: #3b82f6; }</style><a href=\"https://x.org\">x</a>"));
}

TEST_F(ForecastViewsTest, TheMonthGridStartsOnMondayAndHasSixWeeks) {
    // The grid starts on the Monday on or before the first of the month. 1 September 2024 is a
    // Sunday, so its grid goes back six days to 26 August. The calendar's own first weekday has no
    // say: values 1 and 2 give the same grid.
    const struct {
        const char* name;
        DayDate month;
        int firstWeekday;
        DayDate first;
    } cases[] = {
        {"a month starting on Monday", DayDate{2024, 7, 1}, 1, DayDate{2024, 7, 1}},
        {"a month starting on Sunday", DayDate{2024, 9, 1}, 1, DayDate{2024, 8, 26}},
        {"Monday-first calendar", DayDate{2024, 9, 1}, 2, DayDate{2024, 8, 26}},
        {"February of a non-leap year on a Monday", DayDate{2027, 2, 1}, 1, DayDate{2027, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DayDate> grid = ForecastCalendarModel::gridDays(
            c.month, Calendar::gregorian(QTimeZone("Europe/Berlin"), c.firstWeekday));
        // Six weeks of seven days, whatever the month needs. The size is asserted first because
        // `front` and `back` need a grid that is not empty.
        ASSERT_EQ(grid.size(), 42u);
        EXPECT_EQ(grid.front(), c.first);
        EXPECT_EQ(grid.back(), c.first.addingDays(41));
    }
    // Four weeks of February 2027, then two of March.
    const std::vector<DayDate> feb = ForecastCalendarModel::gridDays(DayDate{2027, 2, 1}, calendar);
    // 1 February 2027 is a Monday and the month has 28 days, so it fills cells 0 to 27 exactly and
    // cell 28 is the first of March.
    EXPECT_EQ(feb[28], (DayDate{2027, 3, 1}));
    EXPECT_EQ(ForecastCalendarModel::weekdaySymbols(QLocale(QLocale::English)),
              (QStringList{"M", "T", "W", "T", "F", "S", "S"}));
}

TEST_F(ForecastViewsTest, TheHighlightIsOneRoundedBandPerWeekRow) {
    // Cell 7 is 3 June and cell 14 is 10 June, so the range covers the whole second row and the
    // first cell of the third.
    const std::vector<DayDate> grid = ForecastCalendarModel::gridDays(DayDate{2024, 6, 1}, calendar);
    // 27 May is the first cell; 3 to 10 June runs over the end of the second week row.
    const std::vector<ForecastCalendarModel::Run> runs =
        ForecastCalendarModel::runs(grid, DayRange{DayDate{2024, 6, 3}, DayDate{2024, 6, 10}});
    using Run = ForecastCalendarModel::Run;
    // The first flag says whether the cell is in the range, the other two whether a band begins
    // and ends there. A cell outside the range has both of these set. Cell 13, a Sunday, ends the
    // band of its row, and cell 14 begins and ends a new one by itself.
    EXPECT_EQ(runs[6], (Run{false, true, true}));
    EXPECT_EQ(runs[7], (Run{true, true, false}));
    EXPECT_EQ(runs[10], (Run{true, false, false}));
    EXPECT_EQ(runs[13], (Run{true, false, true}));
    EXPECT_EQ(runs[14], (Run{true, true, true}));
    EXPECT_EQ(runs[15], (Run{false, true, true}));
    EXPECT_EQ(ForecastCalendarModel::runs(grid, std::nullopt)[7], (Run{false, true, true}));
}

TEST_F(ForecastViewsTest, APointOnTheGridFindsItsDay) {
    // Columns are 210 / 7 = 30 wide and rows also repeat every 30: six times 28 plus five gaps of
    // 2 gives 178.
    const double w = 210, h = 178; // six rows of 28 with 2 between
    // A gap belongs to the row above it, so 29 is still row 0 and 30.1 is row 1. The last cell is
    // column 209 / 30 = 6 and row 177 / 30 = 5, hence 5 * 7 + 6 = 41. The right and lower edges
    // lie outside, otherwise x = 210 would give an eighth column.
    const struct {
        const char* name;
        double x, y;
        std::optional<int> index;
    } cases[] = {
        {"top left", 0, 0, 0},
        {"second column", 30, 5, 1},
        {"the gap under the first row", 5, 29, 0},
        {"second row", 5, 30.1, 7},
        {"last cell", 209, 177, 41},
        {"left of the grid", -1, 5, std::nullopt},
        {"right edge", 210, 5, std::nullopt},
        {"below", 5, 178, std::nullopt},
        {"no number", std::nan(""), 5, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ForecastCalendarModel::dayIndexAt(c.x, c.y, w, h, 42), c.index);
    }
    // A grid not laid out yet has no cell size to divide by and must give no day.
    EXPECT_EQ(ForecastCalendarModel::dayIndexAt(5, 5, 0, 0, 42), std::nullopt);
}

TEST_F(ForecastViewsTest, TheMonthCalendarPicksDaysAndTurnsMonthsWithoutTouchingTheForecast) {
    calendarStore = std::make_unique<CalendarStore>(calendarSettings, nullptr, std::chrono::milliseconds(0));
    ForecastCalendarModel month(forecast, *calendarStore, store, calendar);
    EXPECT_EQ(month.monthTitle(), QStringLiteral("June 2024"));
    // A plain preset is the state that clearing leads to, so there is nothing to clear yet.
    EXPECT_FALSE(month.clearShown());
    // 5 June is cell 9 (the grid starts on 27 May); Next 14 Days runs to 18 June.
    const QVariantMap todayCell = month.days()[9].toMap();
    EXPECT_EQ(todayCell.value(QStringLiteral("identifier")).toString(),
              QStringLiteral("forecast-calendar-day-2024-06-05"));
    EXPECT_TRUE(todayCell.value(QStringLiteral("isToday")).toBool());
    EXPECT_TRUE(todayCell.value(QStringLiteral("selected")).toBool());
    // The first cell is 27 May, shown to fill the week but not part of June.
    EXPECT_FALSE(month.days()[0].toMap().value(QStringLiteral("inMonth")).toBool());
    EXPECT_EQ(month.days()[9].toMap().value(QStringLiteral("accessibleName")).toString(),
              QStringLiteral("Wednesday 5 June 2024"));
    // Past mode: a click picks the day and returns to the window; a second click clears it.
    forecast.setMode(ForecastMode::past);
    // The second argument is the Shift key. Cell 16 is 27 May plus 16 days, 12 June.
    month.clickDay(16, false); // 12 June
    EXPECT_EQ(forecast.window(), ForecastWindow::day(DayDate{2024, 6, 12}));
    EXPECT_EQ(forecast.mode(), ForecastMode::window);
    EXPECT_TRUE(month.clearShown());
    // The day is now the only one picked and the mode is window, so the same click goes the other
    // way and returns to the remembered preset.
    month.clickDay(16, false);
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::next14));
    // Shift before the picked days runs from there to their end.
    month.clickDay(16, false);
    // The picked range is the 12th alone. A click before its start moves the start and keeps the
    // end, which gives 10 to 12 June.
    month.clickDay(14, true); // 10 June
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 10}, DayDate{2024, 6, 12}));
    // A drag from the 10th back to the 3rd picks the 3rd to the 10th; back onto its anchor keeps that.
    const double w = 210, h = 178;
    // Gives the middle of a cell: half of the column's 30 across, and half of the 28 that a row is
    // high, leaving out the gap below it.
    const auto centre = [&](int index) {
        return std::pair{(index % 7) * 30.0 + 15, (index / 7) * 30.0 + 14};
    };
    const auto [x10, y10] = centre(14);
    const auto [x3, y3] = centre(7);
    // Takes the point where the drag began, the point it has reached, and the size of the grid.
    // The days come out in order although the drag runs backwards.
    month.dragChanged(x10, y10, x3, y3, w, h);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 3}, DayDate{2024, 6, 10}));
    month.dragChanged(x10, y10, x10, y10, w, h);
    // At x = -20 there is no day under the pointer, so the call leaves the selection alone instead
    // of clamping to the first column.
    month.dragChanged(x10, y10, -20, y10, w, h);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 3}, DayDate{2024, 6, 10}));
    month.dragEnded();
    // Turning the month changes only what is shown.
    const ForecastWindow before = forecast.window();
    month.showNextMonth();
    EXPECT_EQ(month.monthTitle(), QStringLiteral("July 2024"));
    month.showPreviousMonth();
    EXPECT_EQ(month.monthTitle(), QStringLiteral("June 2024"));
    EXPECT_EQ(forecast.window(), before);
    month.clear();
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::next14));
    EXPECT_FALSE(month.clearShown());
}

TEST_F(ForecastViewsTest, TheStripFitsWholeCellsAndFindsTheDayUnderThePointer) {
    // Cells take 45 each, and padding less one gap adds 21. 21 cells need 966 and fit into 1000,
    // while 22 would need 1011. The count does not fall below 17, so 500, 0 and widths that are
    // negative, infinite or not a number all give 17.
    const struct {
        double width;
        qint64 count;
    } widths[] = {
        {500, 17},         {1000, 21}, {0, 17}, {-40, 17}, {std::numeric_limits<double>::infinity(), 17},
        {std::nan(""), 17}};
    for (const auto& c : widths) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ForecastTimelineStripModel::dayCount(c.width), c.count);
    }
    // The first cell begins after a padding of 12, so the second begins at 57. Points before the
    // first cell or after the last count as that cell, unlike on the month grid, where a point
    // outside has no day; NaN has none here either.
    const struct {
        double x;
        std::optional<qint64> index;
    } points[] = {{0, 0}, {56, 0}, {57, 1}, {5000, 16}, {std::nan(""), std::nullopt}};
    for (const auto& c : points) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ForecastTimelineStripModel::dayIndexAt(c.x, 17), c.index);
    }
    EXPECT_EQ(ForecastTimelineStripModel::dayIndexAt(10, 0), std::nullopt);
}

TEST_F(ForecastViewsTest, TheStripMarksTasksProjectionsEventsAndPicksDays) {
    ForecastTimelineStripModel strip(forecast, *calendarStore, actions, actions.moves());
    const std::vector<DayDate> days = strip.days();
    // The indices used below rest on this: cell 0 is 3 June, two days before today, so a cell's
    // index plus 3 is its day in June.
    ASSERT_EQ(days.size(), 17u);
    EXPECT_EQ(days.front(), (DayDate{2024, 6, 3}));
    // Asks the strip for its cells afresh on each call, so it shows the state after the latest
    // change.
    const auto cell = [&](int index) { return strip.cells()[index].toMap(); };
    // Friday 7 June: two tasks (the project counts too).
    EXPECT_TRUE(cell(4).value(QStringLiteral("filled")).toBool());
    EXPECT_EQ(cell(4).value(QStringLiteral("accessibleName")).toString(), QStringLiteral("Friday 7 June, 3"));
    // sat starts on the 6th but is due on the 8th. With placement due the 6th has no task, and its
    // cell stays unfilled.
    EXPECT_FALSE(cell(3).value(QStringLiteral("filled")).toBool());
    EXPECT_TRUE(cell(2).value(QStringLiteral("isToday")).toBool());
    EXPECT_TRUE(cell(2).value(QStringLiteral("inRange")).toBool());
    // 3 June is on the strip but before today, outside the range from 5 to 18 June.
    EXPECT_FALSE(cell(0).value(QStringLiteral("inRange")).toBool());
    EXPECT_EQ(cell(2).value(QStringLiteral("header")).toString(), QStringLiteral("WED"));
    EXPECT_FALSE(cell(0).value(QStringLiteral("separator")).toBool());
    // Monday 1 July would be the first of a month, beyond these days; widen the strip to reach it.
    strip.setWidth(1400);
    // 30 cells need 30 * 45 + 21 = 1371 and a 31st would need 1416. The strip now ends on 2 July,
    // and cell 28 is 1 July, where a month's name stands in place of the weekday.
    EXPECT_EQ(forecast.stripDayCount(), 30);
    EXPECT_EQ(cell(28).value(QStringLiteral("header")).toString(), QStringLiteral("JUL"));
    EXPECT_TRUE(cell(28).value(QStringLiteral("separator")).toBool());
    // Clicks and keys.
    strip.activate(5, false);
    EXPECT_EQ(forecast.window(), ForecastWindow::day(DayDate{2024, 6, 8}));
    // With Shift the picked 8th stays as the start and the 11th becomes the end.
    strip.activate(8, true);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 8}, DayDate{2024, 6, 11}));
    // No key has moved yet, so there is no day to activate and the call reports that it did
    // nothing.
    EXPECT_FALSE(strip.activateKeyboard(false));
    // The first move counts from today, not from the days picked above: one step on from the 5th
    // is the 6th.
    EXPECT_TRUE(strip.moveKeyboard(1));
    EXPECT_EQ(strip.keyboardDay(), (DayDate{2024, 6, 6}));
    EXPECT_TRUE(strip.activateKeyboard(false));
    EXPECT_EQ(forecast.window(), ForecastWindow::day(DayDate{2024, 6, 6}));
    // More steps than the strip has cells, so the keyboard day has to stop at the first cell.
    for (int i = 0; i < 40; ++i)
        strip.moveKeyboard(-1);
    EXPECT_EQ(strip.keyboardDay(), days.front());
    // A drag from the 12th to the 9th, on to the 15th, back to the 12th.
    const auto x = [](int index) { return 12 + index * 45.0 + 20; };
    strip.dragChanged(x(9), x(6), false);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 9}, DayDate{2024, 6, 12}));
    // The selection is worked out from the anchor on the 12th each time. Growing the selection
    // from the step before would have kept the 9th as its start.
    strip.dragChanged(x(9), x(12), false);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 12}, DayDate{2024, 6, 15}));
    // Back on the anchor the drag leaves the last selection standing; it does not shrink to the
    // single day.
    strip.dragChanged(x(9), x(9), false);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 12}, DayDate{2024, 6, 15}));
    strip.dragEnded();
    // A drag begun with Shift extends the days shown when it began.
    forecast.selectInterval(ForecastInterval::next14);
    strip.dragChanged(x(3), x(5), true);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 5}, DayDate{2024, 6, 8}));
    // The drag began over 5 to 18 June. Back at the 3rd, that range is extended again and ends on
    // the 18th; had the strip worked from the window left by the step before, 5 to 8 June, it
    // would end on the 8th.
    strip.dragChanged(x(3), x(0), true);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(DayDate{2024, 6, 3}, DayDate{2024, 6, 18}));
    strip.dragEnded();
    forecast.setMode(ForecastMode::past);
    EXPECT_FALSE(strip.enabled());
}

TEST_F(ForecastViewsTest, TasksLetGoOnAStripDayTakeItAsTheForecastPlotsThem) {
    ForecastTimelineStripModel strip(forecast, *calendarStore, actions, actions.moves());
    const auto x = [](int index) { return 12 + index * 45.0 + 20; };
    // Where a drop lands: the cell under the pointer, clamped to the ends, with the forecast's placement.
    const struct {
        const char* name;
        ForecastPlacement placement;
        double x;
        std::optional<DayDate> day;
    } cases[] = {
        {"the first cell", ForecastPlacement::due, x(0), DayDate{2024, 6, 3}},
        {"left of the first cell", ForecastPlacement::due, -30, DayDate{2024, 6, 3}},
        {"in the gap after a cell", ForecastPlacement::startOrDue, 12 + 4 * 45.0 + 43, DayDate{2024, 6, 7}},
        {"beyond the last cell", ForecastPlacement::startOrDue, 5000, DayDate{2024, 6, 19}},
        {"no number", ForecastPlacement::due, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forecast.setPlacement(c.placement);
        const std::optional<DropTarget> target = strip.dropTarget(c.x);
        // Checks that a target is there exactly when a day is expected; the comparison below
        // dereferences both.
        ASSERT_EQ(target.has_value(), c.day.has_value());
        if (c.day) {
            EXPECT_EQ(*target, (DropTarget{DropTarget::ForecastDay{*c.day, c.placement}}));
        }
    }

    // The highlight follows the drag and goes when it leaves.
    SignalCount highlights(&strip, &ForecastTimelineStripModel::dropIndexChanged);
    EXPECT_EQ(strip.dropIndex(), -1);
    strip.hoverTasks(x(6));
    // Five further on is still within cell 6, so the index does not change and no second signal is
    // due.
    strip.hoverTasks(x(6) + 5);
    EXPECT_EQ(strip.dropIndex(), 6);
    EXPECT_EQ(highlights.count(), 1) << "the same cell again tells no one";
    strip.leaveTasks();
    EXPECT_EQ(strip.dropIndex(), -1);

    // Two tasks let go on the 14th: deadlines with placement due, one undo step; start dates otherwise.
    forecast.setPlacement(ForecastPlacement::due);
    // The serial names the current undo step. It must differ after the drop and return to this
    // value after a single undo, which shows that both tasks were moved in one step.
    const quint64 before = undo.undoStepSerial();
    strip.hoverTasks(x(11));
    // x(11) is 14 June. far comes from September and need not have been on the strip to be dropped
    // there.
    published([&] { EXPECT_TRUE(strip.dropTasks({ID<TaskItem>("fri"), ID<TaskItem>("far")}, x(11))); });
    EXPECT_EQ(strip.dropIndex(), -1) << "the drop takes the highlight away";
    EXPECT_EQ(store.task(ID<TaskItem>("fri"))->dueDate, (DayDate{2024, 6, 14}));
    EXPECT_EQ(store.task(ID<TaskItem>("far"))->dueDate, (DayDate{2024, 6, 14}));
    EXPECT_NE(undo.undoStepSerial(), before);
    undo.undo();
    EXPECT_EQ(undo.undoStepSerial(), before) << "one step for both";
    // The undo reaches the store a little later, so the test waits for the old date before it goes
    // on with other edits.
    ASSERT_TRUE(waitUntil([&] { return store.task(ID<TaskItem>("far"))->dueDate == DayDate{2024, 9, 2}; }));
    forecast.setPlacement(ForecastPlacement::startOrDue);
    // With start dates plotted the drop writes the start date of late, here 7 June.
    published([&] { EXPECT_TRUE(strip.dropTasks({ID<TaskItem>("late")}, x(4))); });
    EXPECT_EQ(store.task(ID<TaskItem>("late"))->startDate, (DayDate{2024, 6, 7}));

    // Nothing dragged, or a strip out of window mode, takes nothing.
    EXPECT_FALSE(strip.dropTasks({}, x(4)));
    EXPECT_FALSE(strip.dropRow(nullptr, QStringLiteral("fri"), x(4)));
    forecast.setMode(ForecastMode::past);
    // The strip is disabled in the past, so even a point over a cell gives no target, and dropping
    // there must report false.
    EXPECT_FALSE(strip.dropTarget(x(4)));
    EXPECT_FALSE(strip.dropTasks({ID<TaskItem>("fri")}, x(4)));
}

TEST_F(ForecastViewsTest, TheSidebarMarksOneChoiceAndCountsThePastAndFuture) {
    ForecastSidebarModel sidebar(forecast, *calendarStore, actions);
    // Gathers whatever is marked among past, future and the presets into one list, so a second
    // mark left behind by a change of mode would show up in the comparison.
    const auto selected = [&] {
        QStringList out;
        if (sidebar.past().value(QStringLiteral("selected")).toBool())
            out << QStringLiteral("past");
        if (sidebar.future().value(QStringLiteral("selected")).toBool())
            out << QStringLiteral("future");
        for (const QVariant& row : sidebar.intervals())
            if (row.toMap().value(QStringLiteral("selected")).toBool())
                out << row.toMap().value(QStringLiteral("identifier")).toString();
        return out;
    };
    EXPECT_EQ(selected(), (QStringList{"forecast-interval-next14"}));
    // late is the one overdue task and far the one task beyond next month. The counts are there
    // although the forecast itself is in window mode.
    EXPECT_EQ(sidebar.pastCount(), 1);
    EXPECT_EQ(sidebar.futureCount(), 1);
    EXPECT_TRUE(sidebar.canExtend());
    sidebar.togglePast();
    EXPECT_EQ(selected(), (QStringList{"past"}));
    EXPECT_FALSE(sidebar.canExtend());
    // On a narrow window the choice also moves on from the sidebar to the content column.
    EXPECT_EQ(navigation.compactColumn(), CompactColumn::content);
    sidebar.toggleFuture();
    EXPECT_EQ(selected(), (QStringList{"future"}));
    // A second toggle of the mode already in force leads back to window mode.
    sidebar.toggleFuture();
    EXPECT_EQ(forecast.mode(), ForecastMode::window);
    sidebar.selectInterval(2);
    EXPECT_EQ(selected(), (QStringList{"forecast-interval-thisWeek"}));
    sidebar.extend();
    // An extended preset is no longer marked, and nothing takes its place, so the list is empty.
    EXPECT_EQ(selected(), QStringList());
    // Choosing the same preset again drops the added week instead of keeping it.
    sidebar.selectInterval(2);
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::thisWeek));
    // The switch is another face of the placement: on means startOrDue. The fresh store below
    // shows that the choice was also written to the defaults.
    sidebar.setShowsStartDates(true);
    EXPECT_EQ(forecast.placement(), ForecastPlacement::startOrDue);
    EXPECT_TRUE(sidebar.showsStartDates());
    EXPECT_EQ(ForecastStore(defaults).placement(), ForecastPlacement::startOrDue);
    EXPECT_EQ(sidebar.past().value(QStringLiteral("identifier")).toString(), QStringLiteral("forecast-past"));
    EXPECT_EQ(sidebar.future().value(QStringLiteral("identifier")).toString(),
              QStringLiteral("forecast-future"));
}

TEST_F(ForecastViewsTest, ThePresetsMenuMarksTheUnextendedPresetOnly) {
    // Makes the items again for each look, because `make` returns a value that does not follow
    // later changes of the forecast.
    const auto marked = [&] {
        QStringList out;
        for (const ForecastPresetItems::IntervalItem& item :
             ForecastPresetItems::make(forecast, today, calendar).intervals)
            if (item.isSelected)
                out << toRaw(item.interval);
        return out;
    };
    ForecastPresetItems items = ForecastPresetItems::make(forecast, today, calendar);
    ASSERT_EQ(items.intervals.size(), 7u);
    EXPECT_EQ(items.label(), QStringLiteral("Next 14 Days"));
    EXPECT_EQ(marked(), QStringList{"next14"});
    EXPECT_FALSE(items.extendDisabled);
    EXPECT_EQ(items.extendTitle, QStringLiteral("Extend by 1 Week"));
    forecast.extendWindow(today, calendar);
    // Once extended, the window is no plain preset, and the menu falls back to its general label;
    // so it does in the past.
    EXPECT_EQ(ForecastPresetItems::make(forecast, today, calendar).label(), QStringLiteral("Presets"));
    EXPECT_TRUE(marked().isEmpty());
    forecast.setMode(ForecastMode::past);
    EXPECT_EQ(ForecastPresetItems::make(forecast, today, calendar).label(), QStringLiteral("Presets"));
    // On 31 December the year's end is a single day: nothing to extend.
    forecast.selectInterval(ForecastInterval::toEndOfYear);
    EXPECT_TRUE(ForecastPresetItems::make(forecast, DayDate{2024, 12, 31}, calendar).extendDisabled);
    EXPECT_FALSE(ForecastPresetItems::make(forecast, today, calendar).extendDisabled);
}

TEST(CalendarEventRowsTest, TimesCapsAndSpokenTexts) {
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    // Given in UTC so that the expected 09:00 proves the conversion to the calendar's zone, two
    // hours ahead in June.
    const QDateTime nine(QDate(2024, 6, 5), QTime(7, 0), QTimeZone::utc()); // 09:00 in Berlin
    AgendaRow row;
    row.event.title = QStringLiteral("Standup");
    row.event.eventIdentifier = QStringLiteral("standup");
    row.event.calendarTitle = QStringLiteral("Work");
    row.event.location = QStringLiteral("Room 4");
    row.day = DayDate{2024, 6, 5};
    const struct {
        const char* name;
        AgendaRow::Timing timing;
        QString text;
    } timings[] = {
        {"starts", AgendaRow::Starts{nine}, QStringLiteral("09:00")},
        {"until", AgendaRow::Until{nine}, QStringLiteral("Until 09:00")},
        {"all day", AgendaRow::AllDay{}, QStringLiteral("All day")},
        {"continues", AgendaRow::Continues{}, QStringLiteral("Continues")},
    };
    for (const auto& c : timings) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarEventRows::timingText(c.timing, calendar, locale), c.text);
    }
    row.timing = AgendaRow::Starts{nine};
    // The flag puts the day before the time, for a row that does not stand under a header of its
    // own day.
    EXPECT_EQ(CalendarEventRows::timeText(row, true, calendar, locale), QStringLiteral("Wed 5 \u00B7 09:00"));
    EXPECT_EQ(CalendarEventRows::accessibilityText(row, false, calendar, locale),
              QStringLiteral("Event, 09:00, Standup, Room 4, Work calendar"));
    // Parts that are missing or empty are left out together with their comma, so the spoken text
    // has no gaps.
    row.event.location.reset();
    row.event.calendarTitle.clear();
    EXPECT_EQ(CalendarEventRows::accessibilityText(row, false, calendar, locale),
              QStringLiteral("Event, 09:00, Standup"));
    EXPECT_EQ(CalendarEventRows::barColor(QStringLiteral("#FF0000")), QColor(255, 0, 0));
    // Colour names are not accepted, although QColor knows "red"; anything but a hex value gives
    // the grey.
    EXPECT_EQ(CalendarEventRows::barColor(QStringLiteral("red")), QColor(QStringLiteral("#8E8E93")));
    // Up to six events are shown in full. With seven, five stay and the line for the rest stands
    // for two, 5 + 2 = 7, so a day does not take more than six lines and the text for more events
    // does not have to speak of one.
    const std::vector<AgendaRow> six(6, row), seven(7, row);
    EXPECT_EQ(CalendarEventRows::capped(six).rows.size(), 6u);
    EXPECT_EQ(CalendarEventRows::capped(six).more, 0);
    EXPECT_EQ(CalendarEventRows::capped(seven).rows.size(), 5u);
    EXPECT_EQ(CalendarEventRows::capped(seven).more, 2);
    EXPECT_EQ(CalendarEventRows::moreText(2), QStringLiteral("2 more events"));
}

TEST(CalendarEventDetailTest, DateLinesFollowTheSheetsTimeZone) {
    const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const auto utc = [](int day, int hour) {
        return QDateTime(QDate(2024, 6, day), QTime(hour, 0), QTimeZone::utc());
    };
    // All-day days are stored as the zone's midnights.
    const auto midnight = [&](int day) {
        return QDateTime(QDate(2024, 6, day), QTime(0, 0), berlin.timeZone).toUTC();
    };
    // The end of an all-day event is the midnight after its last day: 5 to 8 June gives Friday the
    // 7th as the last. An end before the start on the same day is written as it stands, 09:00 to
    // 08:00, without being swapped or hidden.
    const struct {
        const char* name;
        QDateTime start, end;
        bool allDay;
        QStringList lines;
    } cases[] = {
        {"all day, one day", midnight(5), midnight(6), true, {"Wednesday, 5 June 2024", "All day"}},
        {"all day, three days",
         midnight(5),
         midnight(8),
         true,
         {"Wednesday, 5 June 2024 \u2013", "Friday, 7 June 2024"}},
        {"timed, one day", utc(5, 7), utc(5, 8), false, {"Wednesday, 5 June 2024", "09:00 \u2013 10:00"}},
        {"timed, over midnight",
         utc(5, 21),
         utc(5, 23),
         false,
         {"Wednesday, 5 June 2024, 23:00 \u2013", "Thursday, 6 June 2024, 01:00"}},
        {"an end before the start",
         utc(5, 7),
         utc(5, 6),
         false,
         {"Wednesday, 5 June 2024", "09:00 \u2013 08:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarEvent event;
        event.start = c.start;
        event.end = c.end;
        event.isAllDay = c.allDay;
        EXPECT_EQ((CalendarEventDetail{event, berlin}.dateLines(locale)), c.lines);
    }
    // Another zone puts the same instant on another day.
    CalendarEvent late;
    // 23:00 UTC is 19:00 on the 5th in New York but 01:00 on the 6th in Berlin, so the date must
    // come from the calendar passed in.
    late.start = utc(5, 23);
    late.end = utc(5, 23).addSecs(1800);
    EXPECT_EQ(CalendarEventDetail({late, Calendar::gregorian(QTimeZone("America/New_York"))})
                  .dateLines(locale)
                  .front(),
              QStringLiteral("Wednesday, 5 June 2024"));
    EXPECT_EQ(CalendarEventDetail({late, berlin}).dateLines(locale).front(),
              QStringLiteral("Thursday, 6 June 2024"));
    // An empty location still shows its row; only none hides it.
    late.location = QString();
    EXPECT_TRUE(CalendarEventDetail({late, berlin}).showsLocation());
    late.location.reset();
    EXPECT_FALSE(CalendarEventDetail({late, berlin}).showsLocation());
    // A colour text that cannot be read falls back to the same grey as a calendar without a
    // colour.
    late.colorHex = QStringLiteral("nonsense");
    EXPECT_EQ(CalendarEventDetail({late, berlin}).calendarColor(), QColor(QStringLiteral("#8E8E93")));
    // No notes: no notes section.
    EXPECT_FALSE(CalendarEventDetail({late, berlin}).showsNotes());
    late.notes = QStringLiteral("Bring cake");
    EXPECT_TRUE(CalendarEventDetail({late, berlin}).showsNotes());
}

TEST(CalendarEventDetailTest, OnlyWebAndMailAddressesBecomeLinks) {
    // Text outside links is escaped, and so is the address. In the bracket row the closing ")." is
    // left out of the address; in the last row the quote ends it, so the rest stays escaped text
    // and cannot add an attribute to the tag. mailto:nobody has no @ part and is not made a link.
    const struct {
        const char* name;
        QString text, html;
    } cases[] = {
        {"plain text is escaped", "a < b & \"c\"", "a &lt; b &amp; &quot;c&quot;"},
        {"lines are kept", "one\ntwo", "one<br>two"},
        {"closing punctuation stays outside", "See (https://example.com/x).",
         "See (<a href=\"https://example.com/x\">https://example.com/x</a>)."},
        {"a mail address", "mailto:a@b.org", "<a href=\"mailto:a@b.org\">mailto:a@b.org</a>"},
        {"no host, no link", "https:// and mailto:nobody", "https:// and mailto:nobody"},
        {"other schemes stay text", "file:///etc/passwd tel:123 javascript:x()",
         "file:///etc/passwd tel:123 javascript:x()"},
        {"a quote ends an address", "https://e.com/\"onmouseover=\"x",
         "<a href=\"https://e.com/\">https://e.com/</a>&quot;onmouseover=&quot;x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalendarEventDetail::linkedText(c.text), c.html);
    }
}

} // namespace
} // namespace vorlenk::test
