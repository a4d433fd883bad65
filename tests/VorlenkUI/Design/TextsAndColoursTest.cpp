/*
 * Tables of inputs and exact results pin down how hex colours are read, which colour a tag gets,
 * and how titles, context lines, completion times and Trash texts read. The current instant, the
 * zone and the locale are passed in by the tests, so no expected text follows the machine's clock.
 * The context line test hands in lookups over the fixture's own records and needs no store.
 * CompletedAtTexts keeps text from one call to the next, and its test holds it to what
 * PresentationTexts makes afresh for each instant.
 */
#include "Platform/Text/ProgramLocale.h"
#include "VorlenkUI/Design/CompletedAtTexts.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Design/TagColors.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Spaces and tabs around the code are dropped, but a trailing newline is not, and a blank between
// the hash and the digits spoils it. Five or seven digits give no colour instead of being padded
// or cut.
TEST(HexColor, ParsesSixDigitsWithOrWithoutAHashAmongBlanks) {
    struct Case {
        const char* text;
        std::optional<QRgb> rgb;
    };
    const Case cases[] = {
        {"#EF4444", qRgb(0xEF, 0x44, 0x44)},
        {"ef4444", qRgb(0xEF, 0x44, 0x44)},
        {" \t#3b82F6\t ", qRgb(0x3B, 0x82, 0xF6)},
        {"#000000", qRgb(0, 0, 0)},
        {"#EF444", std::nullopt},
        {"#EF44444", std::nullopt},
        {"#EF4444\n", std::nullopt},
        {"#EF44G4", std::nullopt},
        {"##EF4444", std::nullopt},
        {"", std::nullopt},
        {"# EF4444", std::nullopt},
        {"0xEF4444", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QColor> color = HexColor::parse(QString::fromUtf8(c.text));
        // An assertion, not an expectation: it leaves the test on a mismatch, so the branch below
        // never dereferences an empty expected value.
        ASSERT_EQ(color.has_value(), c.rgb.has_value());
        if (color) {
            EXPECT_EQ(color->rgb(), *c.rgb);
            // A code of six digits carries no alpha, so the parsed colour has to come out opaque.
            EXPECT_EQ(color->alpha(), 255);
        }
    }
}

// Text that is no colour yields the primary ink, which depends on the palette; black and white are
// fixed answers for a ground that could be read.
TEST(HexColor, ReadableTextIsBlackOnlyOnLightGrounds) {
    using Ink = HexColor::ReadableInk;
    const std::pair<const char*, Ink> cases[] = {
        {"#EF4444", Ink::white}, {"#F59E0B", Ink::black}, {"#10B981", Ink::white}, {"#3B82F6", Ink::white},
        {"#8B5CF6", Ink::white}, {"#EC4899", Ink::white}, {"#6B7280", Ink::white}, {"#FFFFFF", Ink::black},
        {"nope", Ink::primary},  {"", Ink::primary},
    };
    for (const auto& [hex, ink] : cases)
        EXPECT_EQ(HexColor::readableText(QString::fromUtf8(hex)), ink) << hex;
    // A WindowText unlike black or white shows that primary is looked up in the palette, while
    // black stays black whatever the palette holds.
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
    EXPECT_EQ(HexColor::resolve(Ink::primary, palette), QColor(10, 20, 30));
    EXPECT_EQ(HexColor::resolve(Ink::black, palette), QColor(Qt::black));
}

Tag tagWith(std::optional<QString> custom, std::optional<QString> styleClass) {
    Tag tag;
    tag.customColor = std::move(custom);
    tag.colorStyleClass = std::move(styleClass);
    return tag;
}

// The drawn colour and the hex text follow different rules. With the custom text "red" and
// tag_colour_4 the colour falls back to the palette's 3B82F6, yet the hex is still the custom text
// in capitals, "RED". Without custom text the hex comes from the palette, and a class outside it
// gives grey and no hex at all.
TEST(TagColors, CustomThenPaletteThenGrey) {
    struct Case {
        std::optional<QString> custom;
        std::optional<QString> styleClass;
        QRgb color;
        std::optional<QString> hex;
    };
    // The custom text is only put in capitals, not trimmed: " ab12cd" parses to AB12CD but its hex
    // keeps the leading blank.
    const Case cases[] = {
        {"#ff0000", "tag_colour_4", qRgb(255, 0, 0), "#FF0000"},
        {"red", "tag_colour_4", qRgb(0x3B, 0x82, 0xF6), "RED"},
        {"red", "tag_colour_9", qRgb(0x6B, 0x72, 0x80), "RED"},
        {" ab12cd", std::nullopt, qRgb(0xAB, 0x12, 0xCD), " AB12CD"},
        {std::nullopt, "tag_colour_2", qRgb(0xF5, 0x9E, 0x0B), "#F59E0B"},
        {std::nullopt, "tag_colour_6", qRgb(0xEC, 0x48, 0x99), "#EC4899"},
        {std::nullopt, "tag_colour_7", qRgb(0x6B, 0x72, 0x80), std::nullopt},
        {std::nullopt, std::nullopt, qRgb(0x6B, 0x72, 0x80), std::nullopt},
    };
    for (const Case& c : cases) {
        const Tag tag = tagWith(c.custom, c.styleClass);
        EXPECT_EQ(TagColors::color(tag).rgb(), c.color);
        EXPECT_EQ(TagColors::colorHex(tag), c.hex);
    }
}

class PresentationTextsTest : public ::testing::Test {
protected:
    Area home{ID<Area>("area-home"), QStringLiteral("Home")};
    // Belongs to the Home area, so a task that names only this project can still show "Home" in
    // its context line.
    Project kitchen = [] {
        Project project;
        project.id = ID<Project>("project-kitchen");
        project.name = QStringLiteral("Kitchen");
        project.areaId = ID<Area>("area-home");
        return project;
    }();
    // Has neither name nor area, which brings out the placeholder title and a context line of a
    // single part.
    Project unnamed = [] {
        Project project;
        project.id = ID<Project>("project-unnamed");
        return project;
    }();

    std::optional<QString> line(const TaskItem& task, std::optional<SidebarItem> page) const {
        // An id that matches neither project gives null, as for a record that is gone. The
        // pointers refer to the fixture's members and so outlive the call.
        const auto projects = [this](const ID<Project>& id) -> const Project* {
            if (id == kitchen.id)
                return &kitchen;
            return id == unnamed.id ? &unnamed : nullptr;
        };
        const auto areas = [this](const ID<Area>& id) -> const Area* {
            return id == home.id ? &home : nullptr;
        };
        return PresentationTexts::contextLine(task, projects, areas, page);
    }

    // Either id may be left out, and a task may name an area other than its project's, which the
    // table of context lines uses to test which one counts.
    static TaskItem task(std::optional<ID<Project>> project, std::optional<ID<Area>> area) {
        TaskItem item;
        item.projectId = std::move(project);
        item.areaId = std::move(area);
        return item;
    }
};

// Only an empty title is replaced by the placeholder; one made of blanks counts as a title and is
// shown unchanged.
TEST_F(PresentationTextsTest, TitlesOfUntitledRecords) {
    TaskItem untitled;
    EXPECT_EQ(PresentationTexts::displayTitle(untitled), QStringLiteral("New Task"));
    untitled.title = QStringLiteral("  ");
    EXPECT_EQ(PresentationTexts::displayTitle(untitled), QStringLiteral("  "));
    EXPECT_EQ(PresentationTexts::displayTitle(unnamed), QStringLiteral("New Project"));
    EXPECT_EQ(PresentationTexts::displayTitle(kitchen), QStringLiteral("Kitchen"));
}

// A title another computer stored past the bound is shown no longer than any title holds, in rows, the
// Trash and wherever else a task is named.
TEST_F(PresentationTextsTest, AStoredTitlePastTheBoundIsShownBounded) {
    TaskItem pulled;
    // The marks all combine with the final "e", so they form one character of 100001 code units.
    // The expected text keeps that "e" with 31 marks, 32 units in all, which shows that a single
    // character is bounded too.
    pulled.title = QStringLiteral("Pile") + QString(100000, QChar(0x0301));
    EXPECT_EQ(PresentationTexts::displayTitle(pulled), QStringLiteral("Pile") + QString(31, QChar(0x0301)));
    // Here each letter is a character of its own, so the other bound applies: 1500 letters are cut
    // to 1000.
    pulled.title = QString(1500, u'x');
    EXPECT_EQ(PresentationTexts::displayTitle(pulled), QString(1000, u'x'));
}

// The line leaves out what the page already says. On the Home page a Kitchen task shows just
// "Kitchen", on Kitchen's own page nothing, and on another area's page both names. A project id
// that finds no record contributes no part, and with no part left the result is empty, not an
// empty string.
TEST_F(PresentationTextsTest, ContextLineByPage) {
    const QString both = QStringLiteral("Home \u203A Kitchen");
    struct Case {
        TaskItem task;
        std::optional<SidebarItem> page;
        std::optional<QString> line;
    };
    const Case cases[] = {
        {task(kitchen.id, std::nullopt), SidebarItem::list(GtdList::today), both},
        {task(kitchen.id, std::nullopt), std::nullopt, both},
        {task(kitchen.id, std::nullopt), SidebarItem::tag(ID<Tag>("t")), both},
        {task(kitchen.id, std::nullopt), SidebarItem::area(home.id), QStringLiteral("Kitchen")},
        {task(kitchen.id, std::nullopt), SidebarItem::area(ID<Area>("other")), both},
        {task(kitchen.id, std::nullopt), SidebarItem::project(kitchen.id), std::nullopt},
        // The project's area wins over the task's own.
        {task(kitchen.id, ID<Area>("gone")), SidebarItem::list(GtdList::inbox), both},
        {task(std::nullopt, home.id), SidebarItem::list(GtdList::anytime), QStringLiteral("Home")},
        {task(std::nullopt, home.id), SidebarItem::area(home.id), std::nullopt},
        {task(unnamed.id, std::nullopt), SidebarItem::list(GtdList::anytime), QStringLiteral("New Project")},
        {task(ID<Project>("missing"), std::nullopt), SidebarItem::list(GtdList::anytime), std::nullopt},
        {task(std::nullopt, std::nullopt), SidebarItem::list(GtdList::anytime), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(line(c.task, c.page), c.line) << (c.page ? c.page->description().toStdString() : "no page");
}

TEST_F(PresentationTextsTest, CompletionTimeOrDate) {
    const QTimeZone berlin("Europe/Berlin");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Yesterday's instant lies only fifteen and a half hours before this one, so a date instead of
    // a time proves that the calendar day decides, not the hours gone by.
    const QDateTime now(QDate(2026, 12, 17), QTime(15, 0), berlin);
    const QDateTime thisMorning(QDate(2026, 12, 17), QTime(8, 5), berlin);
    const QDateTime yesterday(QDate(2026, 12, 16), QTime(23, 30), berlin);
    EXPECT_EQ(PresentationTexts::completedAtText(thisMorning, berlin, now, english),
              QStringLiteral("8:05\u202FAM"));
    EXPECT_EQ(PresentationTexts::completedAtText(yesterday, berlin, now, english),
              QStringLiteral("Dec 16, 2026"));
    EXPECT_EQ(PresentationTexts::completedLine(yesterday, berlin, now, english),
              QStringLiteral("completed Dec 16, 2026"));
    // The region's clock and day order, in English words.
    struct Case {
        const char* region;
        QString time;
        QString day;
    };
    const Case cases[] = {
        {"en_US", QStringLiteral("3:46\u202FPM"), QStringLiteral("Dec 16, 2026")},
        {"en_GB", QStringLiteral("15:46"), QStringLiteral("16 Dec 2026")},
        {"de_DE", QStringLiteral("15:46"), QStringLiteral("16 Dec 2026")},
    };
    // Lies 46 minutes after now but on the same day, so it still reads as a time.
    const QDateTime afternoon(QDate(2026, 12, 17), QTime(15, 46), berlin);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        // The German region gives "16 Dec 2026": the program's locale takes order and clock from
        // the region but keeps English month names.
        const QLocale locale = ProgramLocale::forSystem(QLocale(QString::fromLatin1(c.region)));
        EXPECT_EQ(PresentationTexts::completedAtText(afternoon, berlin, now, locale), c.time);
        EXPECT_EQ(PresentationTexts::completedAtText(yesterday, berlin, now, locale), c.day);
    }
}

// The texts one reading makes for many rows, a day's text kept for the next row of that day, equal the
// texts each row gets alone: in the zone's own day whatever zone the instant was read in, across a change
// of the clock and on either side of the zone's midnight.
TEST_F(PresentationTextsTest, CompletionTextsOfManyRowsEqualEachRowsOwn) {
    struct Reading {
        const char* zone;
        QDateTime now;
    };
    const QTimeZone utc = QTimeZone::utc();
    // The instants are in UTC and their local days matter. 0:30 on 29 March is 1:30 in Berlin on
    // the day its clock goes forward; São Paulo's 4 November 2018 began at 1:00, having no
    // midnight; 23:00 on 16 December is already 13:00 on the 17th in Kiritimati; and Apia had no
    // 30 December 2011, which falls within the three days walked back.
    const Reading readings[] = {
        {"Europe/Berlin", QDateTime(QDate(2026, 12, 17), QTime(15, 0), utc)},
        {"Europe/Berlin", QDateTime(QDate(2026, 3, 29), QTime(0, 30), utc)},
        {"America/Sao_Paulo", QDateTime(QDate(2018, 11, 4), QTime(12, 0), utc)},
        {"Pacific/Kiritimati", QDateTime(QDate(2026, 12, 16), QTime(23, 0), utc)},
        {"Pacific/Apia", QDateTime(QDate(2011, 12, 31), QTime(3, 0), utc)},
    };
    for (const Reading& r : readings) {
        const QTimeZone zone(r.zone);
        // A zone unknown to the system's data would make the comparisons meaningless, so the test
        // stops here and names it.
        ASSERT_TRUE(zone.isValid()) << r.zone;
        for (const char* region : {"en_US", "de_DE"}) {
            SCOPED_TRACE(std::string(r.zone) + " " + region);
            const QLocale locale = ProgramLocale::forSystem(QLocale(QString::fromLatin1(region)));
            CompletedAtTexts texts(zone, r.now, locale);
            // Every half hour of the three days before now, twice over so each day is read from the kept
            // text as well, then the same instants read in another zone.
            std::vector<QDateTime> instants;
            // Steps 0 to 144 of 1800 seconds cover 72 hours with both ends included. The second
            // round jumps from the oldest instant back to the newest, so kept days are also asked
            // for out of order.
            for (int round = 0; round < 2; ++round)
                for (qint64 step = 0; step <= 3 * 48; ++step)
                    instants.push_back(r.now.addSecs(-step * 1800));
            // Every seventh step, three and a half hours apart. Only the zone the instant carries
            // changes, not the moment, so a day taken from the instant's own date would give the
            // wrong text near midnight.
            for (qint64 step = 0; step <= 3 * 48; step += 7)
                instants.push_back(r.now.addSecs(-step * 1800).toTimeZone(QTimeZone("America/New_York")));
            for (const QDateTime& instant : instants) {
                const QString text = texts.text(instant);
                ASSERT_EQ(text, PresentationTexts::completedAtText(instant, zone, r.now, locale))
                    << instant.toString(Qt::ISODate).toStdString();
                // The line is built from the text already made for the row, and must match the one
                // made straight from the instant.
                ASSERT_EQ(texts.line(text), PresentationTexts::completedLine(instant, zone, r.now, locale));
            }
        }
    }
}

TEST_F(PresentationTextsTest, TrashTexts) {
    // Only exactly 1 takes the singular; 0 is worded like the larger numbers.
    EXPECT_EQ(PresentationTexts::retentionText(1),
              QStringLiteral("Deleted tasks and projects stay here for 1 day."));
    EXPECT_EQ(PresentationTexts::retentionText(30),
              QStringLiteral("Deleted tasks and projects stay here for 30 days."));
    EXPECT_EQ(PresentationTexts::retentionText(0),
              QStringLiteral("Deleted tasks and projects stay here for 0 days."));

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::utc());
    struct Case {
        std::optional<QDateTime> trashedAt;
        std::optional<qint64> daysLeft;
        QString subtitle;
    };
    // The days left are given, not worked out from the time of trashing, so the two halves vary
    // freely. 29 days and 3 hours reads as 4 weeks, since whole weeks are counted; 0 days left
    // becomes "purges today"; no days left drops the second half, and no time of trashing leaves
    // the subtitle empty.
    const Case cases[] = {
        {now.addDays(-1), 29, QStringLiteral("Trashed yesterday \u00B7 purges in 29 days")},
        {now.addDays(-29).addSecs(-3 * 3600), 1,
         QStringLiteral("Trashed 4 weeks ago \u00B7 purges in 1 day")},
        {now.addSecs(-3 * 3600), 0, QStringLiteral("Trashed 3 hours ago \u00B7 purges today")},
        {now.addDays(-3), std::nullopt, QStringLiteral("Trashed 3 days ago")},
        {std::nullopt, std::nullopt, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresentationTexts::trashRowSubtitle(c.trashedAt, c.daysLeft, now, english), c.subtitle);
}

} // namespace
} // namespace vorlenk
