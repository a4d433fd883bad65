#include "VorlenkCore/Capture/Requests/URLCaptureRequest.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const DayDate today{2025, 2, 27};

const CaptureLocation home = CaptureLocation::project("p-home", ID<Area>("a-life"));
const CaptureLocation hobby = CaptureLocation::project("p-hobby", std::nullopt);
const CaptureLocation work = CaptureLocation::area("a-work");
const std::vector<CaptureTarget> targets = {{"Home", home}, {"Hobby", hobby}, {"Work", work}};

std::optional<URLCaptureRequest> read(const QString& url) {
    return URLCaptureRequest::parse(url, targets, today, berlin);
}

URLCaptureRequest request(const QString& url) {
    const auto read = URLCaptureRequest::parse(url, targets, today, berlin);
    if (!read) {
        ADD_FAILURE() << "not an add-task URL: " << url.toStdString();
        return {};
    }
    return *read;
}

URLCaptureRequest query(const QString& text) {
    return request(QStringLiteral("vorlenk://add?") + text);
}

} // namespace

TEST(URLCaptureRequestTest, OnlyAddTaskURLsAreRead) {
    struct Case {
        const char* url;
        bool read;
    };
    const std::vector<Case> cases = {
        {"vorlenk://add?title=Milk", true},
        {"VORLENK://ADD?TITLE=Milk", true},
        {"vorlenk://add", true},
        {"vorlenk://add/more?title=x", true},
        {"vorlenk://add#fragment", true},
        {"vorlenk://user@add:99/x?title=x", true},
        {"vorlenk://open/task/abc", false},
        {"vorlenk:add?title=x", false},
        {"vorlenk:///add?title=x", false},
        {"https://add?title=x", false},
        {"add?title=x", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(read(QString::fromUtf8(c.url)).has_value(), c.read) << c.url;
    }
    EXPECT_EQ(request("VORLENK://ADD?TITLE=Milk").title, "Milk");
    EXPECT_EQ(request("vorlenk://add/more?title=x").title, "x");
}

TEST(URLCaptureRequestTest, QueryTextIsDecodedWithPlusAsSpaceAndTheFirstNameWinning) {
    struct Case {
        const char* query;
        QString title;
    };
    const std::vector<Case> cases = {
        {"title=a+b", "a b"},
        // An encoded plus sign is a plus sign.
        {"title=a%2Bb", "a+b"},
        {"title=C%2B%2B+notes", "C++ notes"},
        {"title=a%20b", "a b"},
        {"title=A&title=B", "A"},
        {"Title=A&title=B", "A"},
        {"title=%C3%BCber", QString::fromUtf8("über")},
        {"title=%E2%9C%93+done", QString::fromUtf8("✓ done")},
        // Bytes that are no UTF-8 read as replacement characters, never as a failure.
        {"title=bad%FFbyte", QString::fromUtf8("bad\xEF\xBF\xBD"
                                               "byte")},
        // Also where a value ends in the middle of a sequence: each byte of it is one replacement.
        {"title=caf%E9", QStringLiteral("caf") + QChar(0xFFFD)},
        {"title=%F0%9F%98", QString(3, QChar(0xFFFD))},
        {"title=%F0%9F%98&notes=x", QString(3, QChar(0xFFFD))},
        {"title=%E9t%C3%A9", QChar(0xFFFD) + QStringLiteral("t") + QChar(0xE9)},
        {"title=%", "%"},
        {"title=100%25", "100%"},
        {"title=a=b", "a=b"},
        {"title=++x++", "x"},
        {"title=%0A%20x%09", "x"},
        {"title", ""},
        {"title=", ""},
        {"", ""},
        // Names this reader does not know are carried and never read.
        {"colour=red&title=Milk&x-source=web", "Milk"},
        {"&&title=Milk&", "Milk"},
        // One stray "%" elsewhere changes nothing about the escapes that are sound.
        {"title=a%20b&notes=50%zz", "a b"},
        {"notes=%&title=%C3%BCber%2", QString::fromUtf8("über%2")},
        {"title=50%+off", "50% off"},
        {"title=Milk#fragment", "Milk"},
        // Only white space is trimmed: a leading U+FEFF is kept.
        {"title=%EF%BB%BFMilk", QChar(0xFEFF) + QStringLiteral("Milk")},
        {"title=+%EF%BB%BF+", QString(QChar(0xFEFF))},
    };
    // A link handed over already parsed reads as the same link given as text.
    const auto fromUrl = [](const QString& text) {
        return URLCaptureRequest::parse(QUrl(text), targets, today, berlin);
    };
    for (const Case& c : cases) {
        const QString link = QStringLiteral("vorlenk://add?") + QString::fromUtf8(c.query);
        const URLCaptureRequest read = request(link);
        EXPECT_EQ(read.title, c.title) << c.query;
        EXPECT_EQ(fromUrl(link), read) << c.query;
    }
    EXPECT_EQ(query("title=a%20b&notes=50%zz").notes, QStringLiteral("50%zz"));
    EXPECT_EQ(fromUrl(QStringLiteral("vorlenk://add?title=50%&notes=%41"))->notes, QStringLiteral("A"));
}

TEST(URLCaptureRequestTest, TheShowFlag) {
    struct Case {
        const char* query;
        bool show;
        bool opensPanel;
    };
    const std::vector<Case> cases = {
        {"title=x&show", true, true},
        {"title=x&show=", true, true},
        {"title=x&show=YES", true, true},
        {"title=x&show=1", true, true},
        {"title=x&show=+true+", true, true},
        {"title=x&show=no", false, false},
        {"title=x&show=0", false, false},
        {"title=x", false, false},
        {"title=x&show=maybe", false, false},
        // Nothing but grammar words in the title opens the panel whatever the flag says.
        {"title=%23errand+tomorrow&show=0", false, true},
        {"show=no", false, true},
    };
    for (const Case& c : cases) {
        const URLCaptureRequest read = query(QString::fromUtf8(c.query));
        EXPECT_EQ(read.show, c.show) << c.query;
        EXPECT_EQ(read.opensPanel(), c.opensPanel) << c.query;
    }
    const URLCaptureRequest bare = request("vorlenk://add");
    EXPECT_EQ(bare.title, "");
    EXPECT_TRUE(bare.tags.isEmpty());
    EXPECT_FALSE(bare.startDate || bare.dueDate);
    EXPECT_TRUE(bare.opensPanel());
    EXPECT_EQ(bare.seed(), CaptureDestination::inbox());
}

TEST(URLCaptureRequestTest, LongTitlesAndNotesAreCutByCharacters) {
    const QString longTitle(1500, QLatin1Char('t'));
    EXPECT_EQ(query("title=" + longTitle).title, QString(1000, QLatin1Char('t')));

    // A family emoji is one character of several code points: it is kept whole or not at all.
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    QString nearLimit(999, QLatin1Char('x'));
    const URLCaptureRequest emoji =
        query("title=" + QString::fromLatin1(QUrl::toPercentEncoding(nearLimit + family + family)));
    EXPECT_EQ(emoji.title, nearLimit + family);

    const URLCaptureRequest notes = query("title=x&notes=" + QString(30000, QLatin1Char('n')));
    EXPECT_EQ(notes.notes, QString(20000, QLatin1Char('n')));

    // One emoji under four million combining marks is one character, but it is no longer kept whole: no
    // character keeps more than 32 units, and the text ends within it. A joined emoji chain alike.
    const QString marks(4000000, QChar(0x0301));
    const URLCaptureRequest piled = URLCaptureRequest::make({QString::fromUtf8("\xF0\x9F\x98\x80") + marks,
                                                             QStringLiteral("Note") + marks,
                                                             {},
                                                             {},
                                                             {},
                                                             {},
                                                             {},
                                                             {}},
                                                            false, targets, today, berlin);
    EXPECT_EQ(piled.title, QString::fromUtf8("\xF0\x9F\x98\x80") + marks.left(30));
    EXPECT_EQ(piled.notes, QStringLiteral("Note") + marks.left(31));
    const QString joined = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D").repeated(10000);
    const URLCaptureRequest chain =
        URLCaptureRequest::make({joined, {}, {}, {}, {}, {}, {}, {}}, false, targets, today, berlin);
    EXPECT_EQ(chain.title, joined.left(32));
    EXPECT_EQ(query("title=x&notes=+++%20").notes, std::nullopt);
    EXPECT_EQ(query("title=x&notes=+From+the+link+").notes, "From the link");
}

TEST(URLCaptureRequestTest, TagsAreSplitTrimmedAndKeptOncePerName) {
    struct Case {
        const char* query;
        QStringList tags;
    };
    const std::vector<Case> cases = {
        {"tags=a,%20,B,b%20,%20A", {"a", "B"}},
        {"tags=a+b,x", {"a b", "x"}},
        {"tags=,,,", {}},
        {"tags=", {}},
        {"tags", {}},
        {"tags=C%2B%2B,c%2b%2B", {"C++"}},
        {"tags=%C3%9Cber,%C3%BCber", {QString::fromUtf8("Über")}},
        {"tags=one&tags=two", {"one"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(query(QString::fromUtf8(c.query)).tags, c.tags) << c.query;
    }
    EXPECT_EQ(URLCaptureRequest::normalizedTags({" home", "Home", "\n", "", "work\t", "HOME"}),
              (QStringList{"home", "work"}));
}

TEST(URLCaptureRequestTest, ListProjectAreaAndDays) {
    struct Case {
        const char* query;
        std::optional<CaptureBox> box;
        std::optional<CaptureLocation> location;
        std::optional<DayDate> start;
        std::optional<DayDate> due;
    };
    const std::nullopt_t none = std::nullopt;
    const std::vector<Case> cases = {
        {"list=Someday", CaptureBox::someday, none, none, none},
        {"list=+today+", CaptureBox::today, none, none, none},
        {"list=inbox", none, CaptureLocation::inbox(), none, none},
        {"list=upcoming", none, none, none, none},
        {"project=ho", none, none, none, none},
        {"project=hom", none, home, none, none},
        {"project=HOME", none, home, none, none},
        {"project=Hobby", none, hobby, none, none},
        {"project=", none, none, none, none},
        // An area is never a project and a project never an area.
        {"project=Work", none, none, none, none},
        {"area=Home", none, none, none, none},
        {"project=Nowhere&area=wo", none, work, none, none},
        {"project=Home&area=Work", none, home, none, none},
        {"project=Nowhere&list=inbox", none, CaptureLocation::inbox(), none, none},
        {"area=Work&list=today", CaptureBox::today, work, none, none},
        {"when=2025-03-01", none, none, DayDate{2025, 3, 1}, none},
        {"deadline=tomorrow", none, none, none, DayDate{2025, 2, 28}},
        {"when=+tomorrow+&deadline=2025-13-01", none, none, DayDate{2025, 2, 28}, none},
        {"when=someday+soon", none, none, none, none},
        {"when=25-03-01", none, none, none, none},
    };
    for (const Case& c : cases) {
        const URLCaptureRequest read = query(QString::fromUtf8(c.query));
        EXPECT_EQ(read.box, c.box) << c.query;
        EXPECT_EQ(read.location, c.location) << c.query;
        EXPECT_EQ(read.startDate, c.start) << c.query;
        EXPECT_EQ(read.dueDate, c.due) << c.query;
    }
}

TEST(URLCaptureRequestTest, URLChoicesBeatTheTitlesWords) {
    const URLCaptureRequest call = query("title=Call+Bob+%23phone+%40Home&tags=phone,x&list=today");
    const CaptureParse merged = call.parse();
    EXPECT_EQ(merged.title, "Call Bob");
    EXPECT_EQ(merged.tags, (QStringList{"phone", "x"}));
    EXPECT_EQ(merged.box, CaptureBox::today);
    EXPECT_EQ(merged.location, home);
    // The box came from the URL, the project from the title: the seed holds only the URL's.
    EXPECT_EQ(call.seed(), (CaptureDestination{std::nullopt, CaptureBox::today}));

    const URLCaptureRequest overridden =
        query("title=Fix+%40Hobby+%40someday+tomorrow&project=Home&list=anytime&deadline=2025-03-09");
    EXPECT_EQ(overridden.parse().location, home);
    EXPECT_EQ(overridden.parse().box, CaptureBox::anytime);
    EXPECT_EQ(overridden.parse().dueDate, (DayDate{2025, 3, 9}));
    EXPECT_EQ(overridden.seed(), (CaptureDestination{home, CaptureBox::anytime}));

    const URLCaptureRequest notes = query("title=Pay+(ref+12)&notes=From+the+link");
    EXPECT_EQ(notes.parse().title, "Pay");
    EXPECT_EQ(notes.parse().notes, "From the link\n\nref 12");
    EXPECT_EQ(query("title=Pay+(ref+12)").parse().notes, "ref 12");
}

TEST(URLCaptureRequestTest, ThePanelGetsTheLineTheNotesAndEveryTag) {
    const URLCaptureRequest call =
        query("title=Call+Bob&tags=a+b,x&list=today&when=2025-03-01&deadline=2025-03-07&show");
    EXPECT_EQ(call.prefill(), "Call Bob #x @today defer:2025-03-01 2025-03-07");
    EXPECT_EQ(call.parse().tags, (QStringList{"a b", "x"}));

    struct Case {
        const char* query;
        QString line;
        QStringList panelTags;
    };
    const std::vector<Case> cases = {
        // What the title already says is not said twice.
        {"title=Mow+%23garden+%40someday+tomorrow&tags=Garden&list=today&deadline=2025-03-09&show",
         "Mow #garden @someday tomorrow",
         {}},
        {"tags=one,(two),%23three,four+five&list=someday", "#one @someday", {"(two)", "#three", "four five"}},
        {"tags=%E2%98%95&when=today", QString::fromUtf8("#☕ defer:2025-02-27"), {}},
        {"", "", {}},
    };
    for (const Case& c : cases) {
        const URLCaptureRequest read = query(QString::fromUtf8(c.query));
        EXPECT_EQ(read.prefill(), c.line) << c.query;
        const URLCaptureRequest::PanelFill fill = read.panelFill();
        EXPECT_EQ(fill.line, c.line) << c.query;
        EXPECT_EQ(fill.tags, c.panelTags) << c.query;
        EXPECT_EQ(fill.seed, read.seed()) << c.query;
    }
    const URLCaptureRequest withNotes = query("notes=Bring+the+receipt&tags=a,b+c");
    EXPECT_TRUE(withNotes.opensPanel());
    EXPECT_EQ(withNotes.panelFill(), (URLCaptureRequest::PanelFill{
                                         "#a", "Bring the receipt", {"b c"}, CaptureDestination::inbox()}));
}

TEST(URLCaptureRequestTest, MadeFromParametersTrimsTextsButTakesTagsAsGiven) {
    URLCaptureRequest::Parameters parameters;
    parameters.title = "  Plan trip @Work  ";
    parameters.notes = "\n  book flights \n";
    parameters.tags = {"travel", " spaced "};
    parameters.list = " Someday ";
    parameters.project = " hob ";
    parameters.when = " 2025-04-01 ";
    const URLCaptureRequest made = URLCaptureRequest::make(parameters, true, targets, today, berlin);
    EXPECT_EQ(made.title, "Plan trip @Work");
    EXPECT_EQ(made.notes, "book flights");
    EXPECT_EQ(made.tags, (QStringList{"travel", " spaced "}));
    EXPECT_EQ(made.box, CaptureBox::someday);
    EXPECT_EQ(made.location, hobby);
    EXPECT_EQ(made.startDate, (DayDate{2025, 4, 1}));
    EXPECT_TRUE(made.show);
    EXPECT_EQ(made.titleParse.location, work);

    // Equal requests hash alike; a change of any field makes them unequal.
    URLCaptureRequest other = made;
    EXPECT_EQ(qHash(other), qHash(made));
    other.show = false;
    EXPECT_NE(other, made);
    EXPECT_EQ(qHash(parameters), qHash(URLCaptureRequest::Parameters(parameters)));
}
