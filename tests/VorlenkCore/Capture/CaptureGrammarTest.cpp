#include "VorlenkCore/Capture/Grammar/CaptureGrammar.h"

#include "VorlenkCore/Capture/Text/CaptureWhitespace.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <random>

using namespace vorlenk;

namespace {

using Kind = CaptureClaim::Kind;

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// A Friday.
const DayDate today{2025, 3, 14};
const DayDate tomorrow{2025, 3, 15};

const CaptureLocation captureGrammarErrands = CaptureLocation::project("p-errands", ID<Area>("a-life"));
const CaptureLocation homeOffice = CaptureLocation::project("p-home", std::nullopt);
const CaptureLocation tomatoes = CaptureLocation::project("p-tomatoes", ID<Area>("a-work"));
const CaptureLocation work = CaptureLocation::area("a-work");
const CaptureLocation captureGrammarLife = CaptureLocation::area("a-life");

const std::vector<CaptureTarget> captureGrammarTargets = {
    {"Errands", captureGrammarErrands}, {"Home Office", homeOffice}, {"Tomatoes", tomatoes}, {"Work", work},
    {"Life", captureGrammarLife},
};

CaptureParse parse(const QString& line, const std::vector<CaptureTarget>& list = captureGrammarTargets) {
    return CaptureGrammar::parse(line, list, today, berlin, Weekday::monday);
}

} // namespace

TEST(CaptureGrammarTest, ReadsEveryRuleOfOneLine) {
    const CaptureParse result = parse("Call Anna #work @Errands tomorrow (ask about the keys)");
    CaptureParse expected;
    expected.title = "Call Anna";
    expected.tags = {"work"};
    expected.notes = "ask about the keys";
    expected.location = captureGrammarErrands;
    expected.dueDate = tomorrow;
    expected.claims = {
        {Kind::notes, {34, 54}}, {Kind::tag, {10, 15}}, {Kind::target, {16, 24}}, {Kind::date, {25, 33}}};
    EXPECT_EQ(result, expected);
}

TEST(CaptureGrammarTest, LinesAndTheirParts) {
    struct Case {
        QString line;
        QString title;
        QStringList tags = {};
        std::optional<QString> notes = std::nullopt;
        std::optional<CaptureLocation> location = std::nullopt;
        std::optional<CaptureBox> box = std::nullopt;
        std::vector<CaptureSuperseded> superseded = {};
        std::optional<DayDate> start = std::nullopt;
        std::optional<DayDate> due = std::nullopt;
    };
    const std::vector<Case> cases = {
        // Dates: one phrase is the due day unless marked; with two only their order counts.
        {"Pay rent d:tomorrow today", "Pay rent", {}, {}, {}, {}, {}, today, tomorrow},
        {"Plan today tomorrow friday", "Plan friday", {}, {}, {}, {}, {}, today, tomorrow},
        {"defer: tomorrow", "", {}, {}, {}, {}, {}, tomorrow},
        {"Report D:Friday", "Report", {}, {}, {}, {}, {}, DayDate{2025, 3, 21}},
        {"Call defer:", "Call defer:"},
        {"Call d: soon", "Call d: soon"},
        {"Buy milk next week", "Buy milk", {}, {}, {}, {}, {}, {}, DayDate{2025, 3, 17}},
        {"Trip in 2 weeks time ok", "Trip ok", {}, {}, {}, {}, {}, {}, DayDate{2025, 3, 28}},
        {"Same day today d:today", "Same day", {}, {}, {}, {}, {}, today, today},
        {"next #x week", "next week", {"x"}},
        // Tags.
        {"Fix C#", "Fix C#"},
        {"#tag#more", "#more", {"tag"}},
        {"## notes", "## notes"},
        {"#Work #work", "", {"Work"}},
        {"# lone #", "# lone #"},
        {"#a(b) c", "c", {"a"}, "b"},
        // Targets.
        {"@@ x", "x", {}, {}, CaptureLocation::inbox()},
        {"@inbox x", "x", {}, {}, CaptureLocation::inbox()},
        {"@INB", "", {}, {}, CaptureLocation::inbox()},
        {"@to", "@to"},
        {"@err stuff", "stuff", {}, {}, captureGrammarErrands},
        {"@home", "", {}, {}, homeOffice},
        {"@Work @Home", "", {}, {}, homeOffice, {}, {CaptureSuperseded::location(work)}},
        {"@today @someday", "", {}, {}, {}, CaptureBox::someday, {CaptureSuperseded::box(CaptureBox::today)}},
        {"@Work @today", "", {}, {}, work, CaptureBox::today},
        {"@w @waiting", "@w", {}, {}, {}, CaptureBox::waiting},
        {"mail x@Errands", "mail x@Errands"},
        {"@ alone", "@ alone"},
        {"@@@", "@", {}, {}, CaptureLocation::inbox()},
        // Notes.
        {"(a (b) c) rest", "rest", {}, "a (b) c"},
        {"(unclosed note", "", {}, "unclosed note"},
        {"()", ""},
        {"a (x) #t (y)", "a", {"t"}, "x\n\ny"},
        {"(#tag @Errands tomorrow) rest", "rest", {}, "#tag @Errands tomorrow"},
        {"close) then", "close) then"},
        {"", ""},
        {" \t\u00a0 ", ""},
    };
    for (const Case& c : cases) {
        const CaptureParse result = parse(c.line);
        const std::string line = c.line.toStdString();
        EXPECT_EQ(result.title, c.title) << line;
        EXPECT_EQ(result.tags, c.tags) << line;
        EXPECT_EQ(result.notes, c.notes) << line;
        EXPECT_EQ(result.location, c.location) << line;
        EXPECT_EQ(result.box, c.box) << line;
        EXPECT_EQ(result.superseded, c.superseded) << line;
        EXPECT_EQ(result.startDate, c.start) << line;
        EXPECT_EQ(result.dueDate, c.due) << line;
    }
}

TEST(CaptureGrammarTest, ClaimsGroupByRuleThenPosition) {
    struct Case {
        QString line;
        std::vector<CaptureClaim> claims;
    };
    const std::vector<Case> cases = {
        {"tomorrow #b (n) #a @today",
         {{Kind::notes, {12, 15}},
          {Kind::tag, {9, 11}},
          {Kind::tag, {16, 18}},
          {Kind::target, {19, 25}},
          {Kind::date, {0, 8}}}},
        {"defer: tomorrow", {{Kind::date, {0, 15}}}},
        {"#Work #work", {{Kind::tag, {0, 5}}, {Kind::tag, {6, 11}}}},
        {"()", {{Kind::notes, {0, 2}}}},
        {"a today b tomorrow c friday", {{Kind::date, {2, 7}}, {Kind::date, {10, 18}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.line).claims, c.claims) << c.line.toStdString();
    }
}

TEST(CaptureGrammarTest, TargetsPrecedeBoxesAndFirstEqualNameWins) {
    const CaptureLocation todayProject = CaptureLocation::project("p-today", std::nullopt);
    const CaptureLocation second = CaptureLocation::project("p-second", std::nullopt);
    const std::vector<CaptureTarget> list = {
        {"Today", todayProject}, {"Errands", captureGrammarErrands}, {"errands", second}};
    EXPECT_EQ(parse("@today", list).location, todayProject);
    EXPECT_EQ(parse("@today", list).box, std::nullopt);
    EXPECT_EQ(parse("@tod", list).title, QStringLiteral("@tod"));
    EXPECT_EQ(parse("@ERRANDS", list).location, captureGrammarErrands);
    // Two candidates share the prefix, so nothing is chosen.
    EXPECT_EQ(parse("@err", list).location, std::nullopt);
}

TEST(CaptureGrammarTest, PositionsCountUtf16UnitsAndBadUnitsBecomeReplacements) {
    const CaptureParse emoji = parse(QString::fromUtf8("😀 #café e\u0301 tomorrow"));
    EXPECT_EQ(emoji.tags, QStringList{QString::fromUtf8("café")});
    EXPECT_EQ(emoji.title, QString::fromUtf8("😀 e\u0301"));
    EXPECT_EQ(emoji.claims, (std::vector<CaptureClaim>{{Kind::tag, {3, 8}}, {Kind::date, {12, 20}}}));

    const QString lone = QString(QChar(0xD800)) + QStringLiteral(" #a") + QChar(0xDC00) +
                         QStringLiteral(" (n") + QChar(0xDBFF) + QStringLiteral(")");
    const CaptureParse broken = parse(lone);
    EXPECT_EQ(broken.title, QString(QChar::ReplacementCharacter));
    EXPECT_EQ(broken.tags, QStringList{QStringLiteral("a") + QChar::ReplacementCharacter});
    EXPECT_EQ(broken.notes, QStringLiteral("n") + QChar::ReplacementCharacter);

    // U+0085 and U+180E are not capture white space; U+3000 and U+FEFF are.
    EXPECT_EQ(parse(QString::fromUtf8("a\u0085#t")).tags, QStringList{});
    EXPECT_EQ(parse(QString::fromUtf8("a\u3000#t\ufeffb")).tags, QStringList{"t"});
    EXPECT_EQ(parse(QString::fromUtf8("a\u3000#t\ufeffb")).title, QStringLiteral("a b"));
}

// Random lines of every awkward sort: whatever the text, the parse keeps its invariants.
TEST(CaptureGrammarTest, AnyTextParsesWithItsInvariantsKept) {
    const QStringList pieces = {
        "(",
        ")",
        "((",
        "#",
        "@",
        "@@",
        "##",
        " ",
        "  ",
        "\t",
        QString::fromUtf8("\u00a0"),
        QString::fromUtf8("\u3000"),
        "\n",
        "\r",
        "e\u0301",
        QString::fromUtf8("😀"),
        QString::fromUtf8("👩‍👩‍👧"),
        QString(QChar(0xD83D)),
        QString(QChar(0xDE00)),
        "tomorrow",
        "today",
        "friday",
        "next",
        "week",
        "in",
        "2",
        "days",
        "time",
        "d:",
        "defer:",
        "D:fri",
        "Errands",
        "err",
        "to",
        "inbox",
        "work",
        "x",
        "word",
        "7/3",
        "2024-02-29",
        "may",
        "5th",
        QString::fromUtf8("ü"),
        QString(QChar(0x0085)),
        QString(QChar(0xFEFF)),
    };
    std::mt19937 random(20250314);
    std::uniform_int_distribution<qsizetype> pick(0, pieces.size() - 1);
    const auto makeLine = [&](int count) {
        QString line;
        for (int i = 0; i < count; ++i) {
            line += pieces[pick(random)];
        }
        return line;
    };
    std::vector<QString> lines;
    std::uniform_int_distribution<int> length(0, 40);
    for (int i = 0; i < 3000; ++i) {
        lines.push_back(makeLine(length(random)));
    }
    lines.push_back(makeLine(20000));
    lines.push_back(QString(50000, QLatin1Char('(')));
    lines.push_back(QString(50000, QLatin1Char('#')) + QStringLiteral("x"));
    lines.push_back(QStringLiteral("@").repeated(30001));

    for (const QString& line : lines) {
        const CaptureParse result = parse(line);
        std::vector<bool> covered(static_cast<size_t>(line.size()), false);
        int dates = 0;
        Kind previous = Kind::notes;
        for (const CaptureClaim& claim : result.claims) {
            ASSERT_LE(0, claim.range.lowerBound);
            ASSERT_LT(claim.range.lowerBound, claim.range.upperBound);
            ASSERT_LE(claim.range.upperBound, line.size());
            ASSERT_LE(static_cast<int>(previous), static_cast<int>(claim.kind));
            previous = claim.kind;
            dates += claim.kind == Kind::date ? 1 : 0;
            for (qsizetype i = claim.range.lowerBound; i < claim.range.upperBound; ++i) {
                ASSERT_FALSE(covered[static_cast<size_t>(i)]) << "overlapping claims";
                covered[static_cast<size_t>(i)] = true;
            }
        }
        ASSERT_LE(dates, 2);
        ASSERT_EQ(dates == 0, !result.startDate && !result.dueDate);
        if (result.startDate && result.dueDate) {
            ASSERT_LE(*result.startDate, *result.dueDate);
        }
        // The title is exactly the unclaimed units, white space collapsed.
        QString rest = line;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            if (covered[static_cast<size_t>(i)]) {
                rest[i] = QLatin1Char(' ');
            }
        }
        QStringList words;
        QString word;
        for (const QChar unit : rest) {
            if (CaptureWhitespace::contains(unit.unicode())) {
                if (!word.isEmpty()) {
                    words.append(word);
                }
                word.clear();
            } else {
                word.append(unit);
            }
        }
        if (!word.isEmpty()) {
            words.append(word);
        }
        ASSERT_EQ(result.title, CaptureWhitespace::decoded(words.join(QLatin1Char(' '))));
        for (const QString& tag : result.tags) {
            ASSERT_FALSE(tag.isEmpty());
        }
    }
}
