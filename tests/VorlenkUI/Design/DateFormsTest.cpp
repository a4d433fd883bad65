#include "Platform/Text/ProgramLocale.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Forecast/CalendarEventDetail.h"
#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"
#include "VorlenkUI/RowParts/SeriesSummaryText.h"
#include "VorlenkUI/TaskList/Agenda/CalendarEventRows.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The program's locale for a system set to `system`, as the default while it lives: the views that
// format with the default locale see it too.
class RegionScope {
public:
    explicit RegionScope(const char* system)
        : locale(ProgramLocale::forSystem(QLocale(QString::fromLatin1(system)))) {
        QLocale::setDefault(locale);
    }
    ~RegionScope() { QLocale::setDefault(pinned_); }
    RegionScope(const RegionScope&) = delete;
    RegionScope& operator=(const RegionScope&) = delete;

    const QLocale locale;

private:
    const QLocale pinned_;
};

// Every place that writes a time or a day in the region's style writes it in the region's one order and
// on its one clock: the Logbook's completion time, a calendar event's row and sheet, the date popover's
// spoken days and a series' end.
TEST(DateFormsTest, EveryPlaceWritesARegionsDaysAndTimesAlike) {
    const Calendar formsBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);
    const QDateTime start(QDate(2027, 1, 2), QTime(15, 46), formsBerlin.timeZone);
    const QDateTime end(QDate(2027, 1, 2), QTime(17, 0), formsBerlin.timeZone);
    const QDateTime now(QDate(2027, 1, 2), QTime(18, 0), formsBerlin.timeZone);
    const CalendarEvent event =
        CalendarEvent::make(QStringLiteral("e"), QStringLiteral("Dentist"), start, end, false, false,
                            QStringLiteral("c"), QStringLiteral("Home"), QStringLiteral("#FF0000"), {}, {});
    RecurrenceRule weekly;
    weekly.rruleString = QStringLiteral("FREQ=WEEKLY");
    weekly.dtstart = DayDate{2027, 1, 2};
    weekly.until = DayDate{2027, 3, 4};

    struct Case {
        const char* system;
        QString start;
        QString end;
        QString spokenDay;
        QString until;
    };
    const Case cases[] = {
        {"en_US", QStringLiteral("3:46\u202FPM"), QStringLiteral("5:00\u202FPM"),
         QStringLiteral("Saturday, January 2, 2027"), QStringLiteral("Mar 4, 2027")},
        {"en_GB", QStringLiteral("15:46"), QStringLiteral("17:00"),
         QStringLiteral("Saturday, 2 January 2027"), QStringLiteral("4 Mar 2027")},
        {"de_DE", QStringLiteral("15:46"), QStringLiteral("17:00"),
         QStringLiteral("Saturday, 2 January 2027"), QStringLiteral("4 Mar 2027")},
        {"ja_JP", QStringLiteral("15:46"), QStringLiteral("17:00"),
         QStringLiteral("Saturday, 2 January 2027"), QStringLiteral("4 Mar 2027")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        const RegionScope region(c.system);
        EXPECT_EQ(PresentationTexts::completedAtText(start, formsBerlin.timeZone, now, region.locale),
                  c.start);
        EXPECT_EQ(CalendarEventRows::eventTimeText(start, formsBerlin, region.locale), c.start);
        // The agenda's day before the time keeps its own pattern; the time is the region's.
        const AgendaRow row{event, DayDate{2027, 1, 2}, AgendaRow::Starts{start}};
        EXPECT_EQ(CalendarEventRows::timeText(row, true, formsBerlin, region.locale),
                  QStringLiteral("Sat 2 \u00B7 ") + c.start);
        const CalendarEventDetail sheet{event, formsBerlin};
        EXPECT_EQ(sheet.dateLines(region.locale),
                  (QStringList{c.spokenDay, c.start + QStringLiteral(" \u2013 ") + c.end}));

        SurfaceCalendarModel popover(DayDate{2027, 1, 2}, DayDate{2027, 1, 2}, formsBerlin,
                                     [](const DayDate&) {});
        QString spoken;
        for (const QVariant& cell : popover.cells())
            if (cell.toMap().value(QStringLiteral("day")).toString() == QStringLiteral("2027-01-02"))
                spoken = cell.toMap().value(QStringLiteral("accessibleName")).toString();
        EXPECT_EQ(spoken, c.spokenDay);

        EXPECT_EQ(SeriesSummaryText::make(weekly, formsBerlin),
                  QStringLiteral("Weekly \u00B7 until ") + c.until);
    }
}

} // namespace
} // namespace vorlenk::test
