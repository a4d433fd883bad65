/*
 * Checks the geometry of a task row: measured sizes go in as a Row, and the static place function
 * returns a rectangle for each part that gets room, plus the row's height. Expected results are
 * written as whole Places values with the absent parts left out, so a part that appears unasked
 * fails just like one that is misplaced. One test narrows a single row step by step, the other
 * covers differing shapes. The printing helpers at the top turn a mismatch into a readable list of
 * parts.
 */
#include "VorlenkUI/TaskRow/TaskRowPlacement.h"

#include <QDebug>
#include <gtest/gtest.h>
#include <ostream>

namespace vorlenk {

// The failures show each part's rectangle and what gave way.
static QString describe(const TaskRowPlacement::Places& places) {
    // QDebug writes straight into this string and already knows how to print a QRectF.
    QString text;
    QDebug out(&text);
    out.nospace() << "ring " << places.ring;
    // Absent parts print nothing, so a name missing from a failure message means the part got no
    // place. The ring is printed outside this helper because it is not optional.
    const auto part = [&](const char* name, const std::optional<QRectF>& rect) {
        if (rect)
            out << "\n" << name << " " << *rect;
    };
    part("leadingBadges", places.leadingBadges);
    part("title", places.title);
    part("titleField", places.titleField);
    part("subtasks", places.subtasks);
    part("fold", places.fold);
    part("away", places.away);
    part("tagChips", places.tagChips);
    part("notes", places.notes);
    part("badges", places.badges);
    part("context", places.context);
    part("secondLine", places.secondLine);
    part("flow", places.flow);
    // The share can be absent, as in the large-text and open rows, and prints as "none" then,
    // which keeps it apart from a share of 0.
    out << "\nchips shown " << places.tagChipsShown << ", title share "
        << (places.titleShare ? QString::number(*places.titleShare) : QStringLiteral("none"))
        << (places.titleSized ? ", sized" : ", own width") << ", height " << places.height;
    return text;
}

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in vorlenk, the
// namespace around TaskRowPlacement; inside vorlenk::test it would not be found, and failures
// would fall back to the generic output.
static void PrintTo(const TaskRowPlacement::Places& places, std::ostream* out) {
    *out << "\n" << qPrintable(describe(places));
}

} // namespace vorlenk

namespace vorlenk::test {
namespace {

using Placement = TaskRowPlacement;
using Places = Placement::Places;
using Row = Placement::Row;
using Size = Placement::Size;
using Layout = TaskRowContent::Layout;

void expectPlaces(const Row& row, const Places& expected, const char* what) {
    // The whole value is compared exactly, including the half points of the ring. The check is
    // non-fatal, so the remaining rows of a table still run.
    EXPECT_EQ(Placement::place(row), expected) << what;
}

// The defaults give a one-line title of 17 points written left to right, so a case names a height
// or direction only where it matters.
Placement::Title title(double width, double height = 17, bool rightToLeft = false) {
    return {{width, height}, rightToLeft};
}

// A one-line row (normal density: ring 20, text block from 30, top 9) with a title of 120, chips of 40
// and 50 and badges of 90 whose repeat chip of 60 lets them shorten to 46, narrowed step by step: the
// badges give way first, then the chips drop from the last, and only then is the title cut, down to its
// least; past that the badges shorten further. Where the chips all drop, the line is as tall as the title.
TEST(TaskRowPlacement, AOneLineRowsPartsGiveWayInOrder) {
    // Only the width varies between steps. The chips measure 96 because a gap of 6 lies between
    // them: 40 + 6 + 50.
    const auto row = [](double width) {
        Row row;
        row.width = width;
        row.title = title(120);
        row.tagChips = Placement::TagChips{{96, 18}, {40, 50}};
        row.badges = Placement::Badges{{90, 16}, 60};
        return row;
    };
    struct Case {
        double width;
        Places expected;
        const char* what;
    };
    // At 362 the parts add up exactly: the title ends at 150, the chips run from 156 to 252, and
    // 20 points later the badges fill 272 to 362. At 301 both chips would leave the badges 29,
    // under their least 46, so one drops and they get 301 - 216 = 85. At 200 the title gets 200 -
    // 46 - 20 - 30 = 104. At 60 the badges start at 74, past the row's end, and their width stops
    // at 0 instead of going negative.
    const Case cases[] = {
        {362,
         {.ring = {0, 8, 20, 20},
          .title = QRectF{30, 10, 120, 17},
          .tagChips = QRectF{156, 9, 96, 18},
          .badges = QRectF{272, 10, 90, 16},
          .tagChipsShown = 2,
          .titleShare = 120,
          .height = 38},
         "everything at its own width, the badges at the line's far edge"},
        {330,
         {.ring = {0, 8, 20, 20},
          .title = QRectF{30, 10, 120, 17},
          .tagChips = QRectF{156, 9, 96, 18},
          .badges = QRectF{272, 10, 58, 16},
          .tagChipsShown = 2,
          .titleShare = 120,
          .height = 38},
         "the badges' repeat chip shortens first"},
        {301,
         {.ring = {0, 8, 20, 20},
          .title = QRectF{30, 10, 120, 17},
          .tagChips = QRectF{156, 9, 40, 18},
          .badges = QRectF{216, 10, 85, 16},
          .tagChipsShown = 1,
          .titleShare = 120,
          .height = 38},
         "then the last chip drops, and the badges take back its room"},
        {245,
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 120, 17},
          .badges = QRectF{170, 10, 75, 16},
          .tagChipsShown = 0,
          .titleShare = 120,
          .height = 38},
         "then the first: the chips take no place, nor their gap"},
        {200,
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 104, 17},
          .badges = QRectF{154, 10, 46, 16},
          .tagChipsShown = 0,
          .titleShare = 104,
          .titleSized = true,
          .height = 38},
         "only then is the title cut, beside the least badges"},
        {100,
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 24, 17},
          .badges = QRectF{74, 10, 26, 16},
          .tagChipsShown = 0,
          .titleShare = 24,
          .titleSized = true,
          .height = 38},
         "down to its least, the badges shortening past theirs"},
        {60,
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 24, 17},
          .badges = QRectF{74, 10, 0, 16},
          .tagChipsShown = 0,
          .titleShare = 24,
          .titleSized = true,
          .height = 38},
         "a row too narrow for anything keeps the title's least"},
    };
    // The ring is centred on the title line, not on the row's height: with an 18-point line from 9
    // its middle is 18, so it starts at 8, and with a 17-point line it starts at 7.5.
    for (const Case& c : cases)
        expectPlaces(row(c.width), c.expected, c.what);
}

// Rows of other shapes: every part of the title line, many chips, a long title, right to left, two
// lines, large text, the open row, compact rows and text measured in half points.
TEST(TaskRowPlacement, RowsOfEveryShape) {
    struct Case {
        Row row;
        Places expected;
        const char* what;
    };
    // The width is set before the change runs, so a case can replace it, as those with 500, 300
    // and 300.5 do.
    const auto with = [](auto change) {
        Row row;
        row.width = 400;
        change(row);
        return row;
    };
    // Six chips of 30 with five gaps of 6 make the total of 210.
    const auto sixChips = [](Row& row) {
        row.tagChips = Placement::TagChips{{210, 18}, {30, 30, 30, 30, 30, 30}};
    };
    const Case cases[] = {
        {with([](Row& row) { row.title = title(80); }),
         {.ring = {0, 7.5, 20, 20}, .title = QRectF{30, 9, 80, 17}, .titleShare = 80, .height = 38},
         "a title alone keeps its own width"},
        {with([](Row& row) {
             // Fractional widths are rounded up before the parts are lined up: 18.4 takes 19 and
             // 44.5 takes 45. The context adds 1 point of gap and its own 14 under the title line,
             // so the row is 9 + 18 + 1 + 14 + 9 = 51 high, while the ring stays level with the
             // title line.
             row.width = 500;
             row.leadingBadges = Size{18.4, 16};
             row.title = title(80);
             row.subtasks = Size{28, 16};
             row.fold = Size{12, 12};
             row.away = Size{44.5, 16};
             row.tagChips = Placement::TagChips{{30, 18}, {30}};
             row.notes = Size{14, 14};
             row.badges = Placement::Badges{{60, 16}, {}};
             row.context = 14;
         }),
         {.ring = {0, 8, 20, 20},
          .leadingBadges = QRectF{30, 10, 19, 16},
          .title = QRectF{55, 10, 80, 17},
          .subtasks = QRectF{141, 10, 28, 16},
          .fold = QRectF{175, 12, 12, 12},
          .away = QRectF{193, 10, 45, 16},
          .tagChips = QRectF{244, 9, 30, 18},
          .notes = QRectF{280, 11, 14, 14},
          .badges = QRectF{440, 10, 60, 16},
          .context = QRectF{30, 28, 470, 14},
          .tagChipsShown = 1,
          .titleShare = 80,
          .height = 51},
         "every part of the title line in order, each centred on it, the context under it"},
        {with([&](Row& row) {
             // Without badges, 14 points still stay free at the line's end, so parts may reach
             // 386. Five chips end at 186 + 174 = 360; a sixth would end at 396.
             row.title = title(150);
             sixChips(row);
         }),
         {.ring = {0, 8, 20, 20},
          .title = QRectF{30, 10, 150, 17},
          .tagChips = QRectF{186, 9, 174, 18},
          .tagChipsShown = 5,
          .titleShare = 150,
          .height = 38},
         "of many chips, as many as fit beside the whole title"},
        {with([&](Row& row) {
             // One chip ends at 366; a second would reach 402, beyond the 386 available.
             row.title = title(300);
             sixChips(row);
         }),
         {.ring = {0, 8, 20, 20},
          .title = QRectF{30, 10, 300, 17},
          .tagChips = QRectF{336, 9, 30, 18},
          .tagChipsShown = 1,
          .titleShare = 300,
          .height = 38},
         "a long title keeps its width while a chip is left to drop"},
        {with([&](Row& row) {
             row.title = title(400);
             sixChips(row);
         }),
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 356, 17},
          .tagChipsShown = 0,
          .titleShare = 356,
          .titleSized = true,
          .height = 38},
         "a title longer than the line drops every chip and is cut, short of the spacer"},
        {with([](Row& row) {
             // The rectangle grows to 290 so that the text can sit at its far side, but the share
             // stays at the measured 80.
             row.title = title(80, 17, true);
             row.badges = Placement::Badges{{60, 16}, {}};
         }),
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 290, 17},
          .badges = QRectF{340, 10, 60, 16},
          .titleShare = 80,
          .titleSized = true,
          .height = 38},
         "a title written right to left takes the room up to the badges' spacer"},
        {with([](Row& row) { row.title = title(80, 17, true); }),
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 370, 17},
          .titleShare = 80,
          .titleSized = true,
          .height = 38},
         "and without badges the room up to the line's end"},
        {with([](Row& row) {
             row.layout = Layout::twoLine;
             row.title = title(80);
             row.subtasks = Size{28, 16};
             row.secondLine = 15;
         }),
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 80, 17},
          .subtasks = QRectF{116, 10, 28, 16},
          .secondLine = QRectF{30, 28, 370, 15},
          .titleShare = 80,
          .height = 52},
         "two lines: the second line under the title line, two points apart"},
        {with([](Row& row) {
             // The ring is centred on title and flow together, from 9 to 119: the middle is 64, so
             // it starts at 54. The other layouts centre it on the title line alone.
             row.layout = Layout::accessibility;
             row.title = title(500, 66);
             row.flow = 40;
         }),
         {.ring = {0, 54, 20, 20},
          .title = QRectF{30, 9, 370, 66},
          .flow = QRectF{30, 79, 370, 40},
          .titleSized = true,
          .height = 128},
         "large text: a long title wraps in the line's width, the chips and badges flow under it, the ring "
         "centred on both"},
        {with([](Row& row) {
             // 100.2 plus the extra point is 101.2, which rounds up to 102.
             row.layout = Layout::accessibility;
             row.title = title(100.2, 22);
         }),
         {.ring = {0, 10, 20, 20}, .title = QRectF{30, 9, 102, 22}, .titleSized = true, .height = 40},
         "large text: a short title takes its width and a point more, so it does not wrap"},
        {with([](Row& row) {
             row.layout = Layout::accessibility;
             row.title = title(100, 22, true);
         }),
         {.ring = {0, 10, 20, 20}, .title = QRectF{30, 9, 370, 22}, .titleSized = true, .height = 40},
         "large text: one written right to left takes the whole line"},
        {with([](Row& row) {
             // The field fills what is left: from 30 it runs to 334, then come the gap, the
             // subtasks and the fold, which ends at 386 with the usual 14 points free behind it.
             row.titleField = 24;
             row.subtasks = Size{28, 16};
             row.fold = Size{12, 12};
         }),
         {.ring = {0, 11, 20, 20},
          .titleField = QRectF{30, 9, 304, 24},
          .subtasks = QRectF{340, 13, 28, 16},
          .fold = QRectF{374, 15, 12, 12},
          .height = 42},
         "the open row's field takes the room beside its parts"},
        {with([](Row& row) {
             // The block padding adds to the compact row's own room, moving the title's top to 9
             // and making the height 16 + 2 * 9 = 34, more than the 30 of an unmeasured compact
             // row.
             row.width = 300;
             row.metrics = TaskRowMetrics::of(RowDensity::compact);
             row.blockPadding = 3;
             row.title = title(80, 16);
         }),
         {.ring = {0, 8, 18, 18}, .title = QRectF{26, 9, 80, 16}, .titleShare = 80, .height = 34},
         "a compact row with room above and below its text block"},
        {with([](Row& row) {
             // The row's width is rounded up like the parts: 300.5 becomes 301, so badges of 46
             // start at 255.
             row.width = 300.5;
             row.title = title(80.5, 16.5);
             row.badges = Placement::Badges{{45.5, 15.5}, {}};
         }),
         {.ring = {0, 7.5, 20, 20},
          .title = QRectF{30, 9, 81, 17},
          .badges = QRectF{255, 10, 46, 16},
          .titleShare = 81,
          .height = 38},
         "text measured at twice the pixels, in half points, stands on whole points"},
    };
    for (const Case& c : cases)
        expectPlaces(c.row, c.expected, c.what);
}

} // namespace
} // namespace vorlenk::test
