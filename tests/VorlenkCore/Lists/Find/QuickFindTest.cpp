/*
 * Exercises quick find from a catalogue of records to the list on which a found task is revealed.
 * QuickFind::results is the plain one-off search and serves as the reference; QuickFindIndex
 * prepares the same catalogue, and QuickFindSearch runs on that index while remembering the
 * previous query to narrow its matches. Hand-written expectations fix the rules of the one-off
 * search first, then random keystrokes require the other two to agree with it. The reveal tests
 * need no catalogue and work on single tasks.
 */
#include "VorlenkCore/Lists/Find/QuickFind.h"

#include "VorlenkCore/Lists/Find/QuickFindReveal.h"
#include "VorlenkCore/Lists/Find/QuickFindSearch.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace vorlenk {
namespace {

// The edit runs last, so it can override the id and title as well as set flags. It is tested first
// because calling an empty std::function throws.
TaskItem task(const char* id, const char* title, const std::function<void(TaskItem&)>& edit = {}) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(title);
    if (edit)
        edit(t);
    return t;
}

// Keeps the order of the hits, so comparing against a list of ids also checks the ranking of kinds
// and records.
std::vector<std::string> ids(const std::vector<QuickFindHit>& hits) {
    std::vector<std::string> out;
    for (const QuickFindHit& hit : hits)
        out.push_back(hit.id().toStdString());
    return out;
}

// Nearly every record contains "report" in some field, so whatever is absent from a result was
// excluded by a rule and not by its text. Changing a name here can shift the expected ids and the
// fixed positions used in the tests below.
QuickFindCatalogue sample() {
    QuickFindCatalogue c;
    c.views = {
        {QStringLiteral("forecast"), QStringLiteral("Forecast"), QStringLiteral("Report of days ahead")}};
    c.lists = {{GtdList::upcoming, QStringLiteral("Upcoming"), QStringLiteral("Scheduled work")},
               {GtdList::someday, QStringLiteral("Someday"), QStringLiteral("Maybe later")}};
    using C = QuickFindCatalogue;
    c.areas = C::owning(std::vector<Area>{Area{.id = "home", .name = QStringLiteral("Home")}});
    // Two projects share the id "p"; the first one supplies the name shown as context for its
    // tasks. "shipped" matches through its description yet stays out of the results because it is
    // logged, and "binned" may appear just among the trashed projects.
    c.projects = C::owning(std::vector<Project>{
        Project{.id = "p", .name = QStringLiteral("Report card"), .areaId = ID<Area>("home")},
        Project{.id = "p", .name = QStringLiteral("Duplicate id")},
        Project{.id = "shipped",
                .name = QStringLiteral("Shipped"),
                .description = QStringLiteral("report"),
                .isLogged = true},
        Project{.id = "binned", .name = QStringLiteral("Old report"), .isTrashed = true}});
    // t3 is hidden by its logged project, t4 as a template and t5 as a header. t8 points to a
    // project that does not exist and is still found. t6 and t7 spell é in precomposed and
    // decomposed form, and t6's "réport" must not answer to "report".
    c.tasks = C::owning(std::vector<TaskItem>{
        task("t1", "Write report", [](TaskItem& t) { t.projectId = ID<Project>("p"); }),
        task("t2", "Call mum", [](TaskItem& t) { t.notes = QStringLiteral("about the REPORT"); }),
        task("t3", "report in shipped", [](TaskItem& t) { t.projectId = ID<Project>("shipped"); }),
        task("t4", "template report", [](TaskItem& t) { t.isTemplate = true; }),
        task("t5", "Report header", [](TaskItem& t) { t.type = TaskType::header; }),
        task("t6", "Café réport", [](TaskItem& t) { t.areaId = ID<Area>("home"); }),
        task("t7", "Cafe\u0301 decomposed", [](TaskItem& t) { t.isAnytime = true; }),
        task("t8", "reporting", [](TaskItem& t) { t.projectId = ID<Project>("missing"); }),
    });
    // The parents form a loop, child to parent to root and back to child, so collecting ancestors
    // has to stop at a tag it has already seen.
    c.tags = C::owning(std::vector<Tag>{
        Tag{.id = "child", .name = QStringLiteral("report-tag"), .parentId = ID<Tag>("parent")},
        Tag{.id = "parent", .name = QStringLiteral("work"), .parentId = ID<Tag>("root")},
        Tag{.id = "root", .name = QStringLiteral("all"), .parentId = ID<Tag>("child")}});
    c.collections =
        C::owning(std::vector<TaskCollection>{TaskCollection{.id = "c", .name = QStringLiteral("Reports")}});
    c.loggedTasks =
        C::owning(std::vector<TaskItem>{task("l1", "Old report", [](TaskItem& t) { t.isLogged = true; })});
    // x2 sits in the trashed list without the trashed flag, and its absence from the results shows
    // that the flag is checked as well as the list.
    c.trashedTasks =
        C::owning(std::vector<TaskItem>{task("x1", "Binned report", [](TaskItem& t) { t.isTrashed = true; }),
                                        task("x2", "Unflagged report")});
    // The full project list is reused, so the trashed section has to pick out "binned" by its flag
    // and pass over the live and logged ones.
    c.trashedProjects = c.projects;
    return c;
}

TEST(QuickFindTest, FindsEveryKindInOrderIgnoringCaseOnly) {
    const QuickFindCatalogue c = sample();
    // The view matches through its description and t2 through its notes. Hits come grouped by
    // kind, with live records ahead of logged and trashed ones.
    EXPECT_EQ(
        ids(QuickFind::results(u"REPORT", c)),
        (std::vector<std::string>{"view:forecast", "task:t1", "task:t2", "task:t8", "project:p", "tag:child",
                                  "collection:c", "logged:l1", "trashed:x1", "trashed-project:binned"}));
    // Accents count; precomposed and combining forms of one letter are the same.
    EXPECT_EQ(ids(QuickFind::results(u"café", c)), (std::vector<std::string>{"task:t6", "task:t7"}));
    EXPECT_EQ(ids(QuickFind::results(u"CAFE\u0301", c)), (std::vector<std::string>{"task:t6", "task:t7"}));
    EXPECT_EQ(ids(QuickFind::results(u"réport", c)), (std::vector<std::string>{"task:t6"}));
    // Blank queries find nothing; blanks around a real query are part of it.
    for (const char16_t* blank : {u"", u"   ", u"\n", u"\u00a0"})
        EXPECT_TRUE(QuickFind::results(blank, c).empty());
    // "Call mum" contains a blank before "mum", but none before "Call", so the second query fails
    // on the same title.
    EXPECT_EQ(ids(QuickFind::results(u" mum", c)), std::vector<std::string>{"task:t2"});
    EXPECT_TRUE(QuickFind::results(u" call", c).empty());
    // Both lists match through their descriptions, "Scheduled work" and "Maybe later". The ids use
    // the lists' own strings, so upcoming appears as "scheduled" and someday as "someday_maybe".
    EXPECT_EQ(ids(QuickFind::results(u"scheduled", c)), std::vector<std::string>{"list:scheduled"});
    EXPECT_EQ(ids(QuickFind::results(u"maybe", c)), std::vector<std::string>{"list:someday_maybe"});
}

TEST(QuickFindTest, HitsCarryContextsAndTagAncestors) {
    const QuickFindCatalogue c = sample();
    const auto hits = QuickFind::results(u"report", c);
    using C = QuickFindContext;
    // Looks a context up by hit id among task and project hits. An id that is not found there
    // records a failure and returns a default context, since a fatal assertion cannot be used in a
    // lambda that returns a value.
    const auto contextOf = [&](const char* id) -> C {
        for (const QuickFindHit& hit : hits) {
            if (hit.id() == QString::fromUtf8(id)) {
                if (const auto* t = std::get_if<QuickFindHit::Task>(&hit.value))
                    return t->context;
                if (const auto* p = std::get_if<QuickFindHit::ProjectHit>(&hit.value))
                    return p->context;
            }
        }
        ADD_FAILURE() << id;
        return {};
    };
    // t1 takes the name of the first project with id "p". t2 has no project, area or list flag and
    // falls back to the inbox. t8 names a missing project, which gives no context at all instead
    // of the inbox.
    EXPECT_EQ(contextOf("task:t1"), C{C::InProject{QStringLiteral("Report card")}});
    EXPECT_EQ(contextOf("task:t2"), C{C::InList{GtdList::inbox}});
    EXPECT_EQ(contextOf("task:t8"), C{C::None{}});
    EXPECT_EQ(contextOf("project:p"), C{C::InArea{QStringLiteral("Home")}});
    // Index 5 follows from the order for "report": the view, t1, t2, t8, the project, then the
    // tag. If another kind moved there, get_if would return null and the assertion would stop the
    // test before the pointer is used.
    const auto* tag = std::get_if<QuickFindHit::TagHit>(&hits[5].value);
    ASSERT_NE(tag, nullptr);
    // The nearest ancestor comes first. Root's parent is the tag itself, so the walk ends there
    // without listing it.
    EXPECT_EQ(tag->ancestorIds, (std::vector<ID<Tag>>{ID<Tag>("parent"), ID<Tag>("root")}));
    // A parent id without a tag is still listed, and the walk ends because there is no record to
    // continue from.
    EXPECT_EQ(QuickFind::tagAncestorIds(Tag{.id = "a", .parentId = ID<Tag>("gone")}, c.tags),
              std::vector<ID<Tag>>{ID<Tag>("gone")});
    const auto cafe = QuickFind::results(u"decomposed", c);
    ASSERT_EQ(cafe.size(), 1u);
    EXPECT_EQ(std::get<QuickFindHit::Task>(cafe[0].value).context, C{C::InList{GtdList::anytime}});
    // Hits share the catalogue's records and compare them by value.
    EXPECT_EQ(std::get<QuickFindHit::Task>(cafe[0].value).task.get(), c.tasks[6].get());
    // Swaps the record inside a copied hit twice. A changed title makes the hits differ, while a
    // fresh allocation with equal contents makes them equal again, so equality cannot rest on the
    // pointer.
    QuickFindHit edited = cafe[0];
    TaskItem copy = *c.tasks[6];
    copy.title += u'!';
    std::get<QuickFindHit::Task>(edited.value).task = std::make_shared<const TaskItem>(copy);
    EXPECT_NE(edited, cafe[0]);
    std::get<QuickFindHit::Task>(edited.value).task = std::make_shared<const TaskItem>(*c.tasks[6]);
    EXPECT_EQ(edited, cafe[0]);
}

// Pieces of names and queries that fold in every way quick find knows: letter case inside and outside
// Latin-1, a decomposed accent and a lone combining mark, letters whose lower case is longer or lives
// elsewhere (the dotted capital I, the Kelvin and ohm signs), and blanks.
const std::vector<QString> pieces = {
    QStringLiteral("r"),      QStringLiteral("E"), QStringLiteral("e"),      QStringLiteral("p"),
    QStringLiteral("O"),      QStringLiteral("é"), QStringLiteral("É"),      QStringLiteral("e\u0301"),
    QStringLiteral("\u0301"), QStringLiteral("ß"), QStringLiteral("\u0130"), QStringLiteral("i"),
    QStringLiteral("\u212a"), QStringLiteral("k"), QStringLiteral("\u2126"), QStringLiteral("ω"),
    QStringLiteral(" "),      QStringLiteral("Ü"), QStringLiteral("\u00a0"), QStringLiteral("x")};

QString randomText(std::mt19937& random, int longest) {
    QString text;
    const int length = int(random() % unsigned(longest + 1));
    for (int i = 0; i < length; ++i)
        text += pieces[random() % pieces.size()];
    return text;
}

// Records of every kind with names built from the pieces, flags and links that make some of them
// ineligible, projects that are logged, duplicated or missing, and tags in chains and loops.
QuickFindCatalogue randomCatalogue(std::mt19937& random) {
    // True in about inTen out of ten draws. Every call advances the shared generator, so adding or
    // reordering draws in this function changes the catalogue that each seed produces.
    const auto chance = [&random](int inTen) { return int(random() % 10) < inTen; };
    // Ids are drawn from a small pool, which creates both duplicates and gaps. Eight projects
    // drawn from p0 to p8 leave at least one of the nine ids unused, and a task can link to it.
    const auto pick = [&random](const char* prefix, int count) {
        return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(random() % unsigned(count));
    };
    std::vector<Area> areas;
    for (int i = 0; i < 4; ++i)
        areas.push_back(Area{.id = ID<Area>(pick("a", 5)), .name = randomText(random, 4)});
    std::vector<Project> projects;
    for (int i = 0; i < 8; ++i) {
        Project project{.id = ID<Project>(pick("p", 9)), .name = randomText(random, 5)};
        if (chance(5))
            project.areaId = ID<Area>(pick("a", 5));
        project.isLogged = chance(2);
        project.isTrashed = chance(2);
        projects.push_back(project);
    }
    const auto randomTask = [&](int i) {
        TaskItem t{.id = ID<TaskItem>(QStringLiteral("t%1").arg(i)), .title = randomText(random, 6)};
        if (chance(4))
            t.notes = randomText(random, 8);
        // A task gets an area here just when it got no project: about half have a project, a
        // quarter an area and a quarter neither.
        if (chance(5))
            t.projectId = ID<Project>(pick("p", 9));
        else if (chance(5))
            t.areaId = ID<Area>(pick("a", 5));
        t.isTrashed = chance(1);
        t.isTemplate = chance(1);
        if (chance(1))
            t.type = TaskType::header;
        t.isInToday = chance(2);
        t.isAnytime = chance(2);
        t.isWaitingFor = chance(2);
        return t;
    };
    std::vector<TaskItem> tasks, logged, trashed;
    for (int i = 0; i < 120; ++i)
        tasks.push_back(randomTask(i));
    // Logged and trashed tasks reuse the ids t0 to t29 of the live ones. The hit ids stay distinct
    // because their prefix names the kind.
    for (int i = 0; i < 30; ++i)
        logged.push_back(randomTask(i));
    for (int i = 0; i < 30; ++i)
        trashed.push_back(randomTask(i));
    std::vector<Tag> tags;
    for (int i = 0; i < 10; ++i) {
        Tag tag{.id = ID<Tag>(QStringLiteral("g%1").arg(i)), .name = randomText(random, 4)};
        // Tags are g0 to g9 but parents reach g11, so g10 and g11 are dangling links. A tag can
        // also draw its own id and become its own parent.
        if (chance(7))
            tag.parentId = ID<Tag>(pick("g", 12));
        tags.push_back(tag);
    }
    std::vector<TaskCollection> collections;
    for (int i = 0; i < 5; ++i)
        collections.push_back(
            TaskCollection{.id = ID<TaskCollection>(pick("c", 5)), .name = randomText(random, 4)});
    QuickFindCatalogue c;
    for (int i = 0; i < 3; ++i)
        c.views.push_back({QStringLiteral("v%1").arg(i), randomText(random, 5), randomText(random, 8)});
    c.lists = {{GtdList::today, randomText(random, 4), randomText(random, 6)},
               {GtdList::someday, randomText(random, 4), QString()}};
    using C = QuickFindCatalogue;
    c.areas = C::owning(std::move(areas));
    // Copied here because the next line still needs the records; moving in this line would leave
    // the trashed list with whatever remained. Both lists hold the same projects, and the flags
    // decide which section shows one.
    c.projects = C::owning(projects);
    c.trashedProjects = C::owning(std::move(projects));
    c.tasks = C::owning(std::move(tasks));
    c.loggedTasks = C::owning(std::move(logged));
    c.trashedTasks = C::owning(std::move(trashed));
    c.tags = C::owning(std::move(tags));
    c.collections = C::owning(std::move(collections));
    return c;
}

// The prepared index, and a search that narrows each query that extends the last to the last one's
// matches, find exactly what the one-off search finds, keystroke after keystroke: typing on, deleting,
// typing in front or in the middle, and starting over.
TEST(QuickFindSearchTest, KeystrokesFindWhatTheOneOffSearchFinds) {
    struct Case {
        unsigned seed;
        int keystrokes;
    };
    const std::vector<Case> cases = {{1, 300}, {7, 300}, {42, 300}, {2024, 300}, {31337, 300}};
    for (const Case& tc : cases) {
        std::mt19937 random(tc.seed);
        const QuickFindCatalogue catalogue = randomCatalogue(random);
        const auto index = std::make_shared<const QuickFindIndex>(catalogue);
        // One search lives through all keystrokes of a seed, since narrowing depends on the query
        // it answered before. A new search per keystroke would leave that path untested.
        QuickFindSearch search(index);
        QString query;
        size_t found = 0;
        for (int k = 0; k < tc.keystrokes; ++k) {
            const QString piece = pieces[random() % pieces.size()];
            // Four of the ten outcomes edit or replace the query and the other six append, so most
            // steps extend the last query and give narrowing something to do.
            switch (random() % 10) {
            case 0:
                // Removes one UTF-16 unit, so a decomposed é loses its accent and keeps the e. On
                // an empty query it does nothing.
                query.chop(1);
                break;
            case 1:
                query.prepend(piece);
                break;
            case 2:
                // The extra one allows insertion at the very end and keeps the divisor above zero
                // for an empty query. The piece may land between a letter and its combining
                // accent.
                query.insert(qsizetype(random() % unsigned(query.size() + 1)), piece);
                break;
            case 3:
                query = piece;
                break;
            default:
                // Queries beyond five units start over before the append, because long random text
                // would rarely match and the comparison would be between empty lists.
                if (query.size() > 5)
                    query.clear();
                query += piece;
            }
            const std::vector<QuickFindHit> expected = QuickFind::results(query, catalogue);
            found += expected.size();
            const std::vector<QuickFindHit> narrowed = search.results(query);
            // The ids are compared first, as they give a readable failure, and a mismatch ends the
            // test before later keystrokes build on it. The full comparison then covers records
            // and contexts too.
            ASSERT_EQ(ids(narrowed), ids(expected)) << tc.seed << " " << query.toStdString();
            EXPECT_EQ(narrowed, expected) << tc.seed << " " << query.toStdString();
            EXPECT_EQ(index->results(query), expected) << tc.seed << " " << query.toStdString();
        }
        EXPECT_GT(found, 0u) << tc.seed; // the sequences find something, so they test the narrowing
    }
}

// The sample catalogue through the index: the same hits, contexts and shared records.
TEST(QuickFindSearchTest, IndexKeepsHitsOfTheSample) {
    const QuickFindCatalogue c = sample();
    QuickFindSearch search(std::make_shared<const QuickFindIndex>(c));
    // The order matters because one search answers them all. "R", "RE" and "REPORT" extend each
    // other and can be narrowed, while "café" after "report" has to start again from the whole
    // index.
    for (const char16_t* query :
         {u"R", u"RE", u"REPORT", u"report", u"café", u"CAFE\u0301", u"cafe", u"réport", u"   ", u" mum",
          u" call", u"scheduled", u"maybe", u"decomposed"})
        EXPECT_EQ(search.results(query), QuickFind::results(query, c))
            << QStringView(query).toString().toStdString();
    const auto cafe = search.results(u"decomposed");
    ASSERT_EQ(cafe.size(), 1u);
    // Going through the index must not copy the record either: the hit still points to the
    // catalogue's own task.
    EXPECT_EQ(std::get<QuickFindHit::Task>(cafe[0].value).task.get(), c.tasks[6].get());
}

TEST(QuickFindRevealTest, DestinationsOfFoundTasks) {
    const std::vector<Project> projects = {Project{.id = "in-area", .areaId = ID<Area>("A")},
                                           Project{.id = "no-area"}};
    using D = RevealDestination;
    struct Case {
        const char* what;
        TaskItem task;
        D destination;
    };
    // The cases trace the precedence. Logged beats a project, and a project beats an area. Within
    // a project, its own area A wins over the task's area B, which is used when the project has
    // none or is unknown. After that come dates and list flags, with the inbox as the last resort.
    // Being trashed does not change the choice.
    const std::vector<Case> cases = {
        {"logged in a project",
         task("t", "", [](TaskItem& t) { t.isLogged = true, t.projectId = ID<Project>("in-area"); }),
         {D::Logbook{}}},
        {"project with area",
         task("t", "", [](TaskItem& t) { t.projectId = ID<Project>("in-area"), t.areaId = ID<Area>("B"); }),
         {D::InProject{ID<Project>("in-area"), ID<Area>("A")}}},
        {"project without area",
         task("t", "", [](TaskItem& t) { t.projectId = ID<Project>("no-area"), t.areaId = ID<Area>("B"); }),
         {D::InProject{ID<Project>("no-area"), ID<Area>("B")}}},
        {"unknown project",
         task("t", "", [](TaskItem& t) { t.projectId = ID<Project>("gone"), t.areaId = ID<Area>("B"); }),
         {D::InProject{ID<Project>("gone"), ID<Area>("B")}}},
        {"area only",
         task("t", "", [](TaskItem& t) { t.areaId = ID<Area>("B"); }),
         {D::InArea{ID<Area>("B")}}},
        {"anytime with due",
         task("t", "",
              [](TaskItem& t) {
                  // No current date is passed to destination, so a due date by itself sends the
                  // task to Upcoming, even one long past.
                  t.isAnytime = true, t.dueDate = DayDate{2024, 1, 1};
              }),
         {D::InList{GtdList::upcoming}}},
        {"anytime", task("t", "", [](TaskItem& t) { t.isAnytime = true; }), {D::InList{GtdList::anytime}}},
        {"today and waiting",
         task("t", "", [](TaskItem& t) { t.isInToday = true, t.isWaitingFor = true; }),
         {D::InList{GtdList::today}}},
        {"waiting and someday",
         task("t", "", [](TaskItem& t) { t.isWaitingFor = true, t.isInSomedayMaybe = true; }),
         {D::InList{GtdList::waitingFor}}},
        {"nothing", task("t", ""), {D::InList{GtdList::inbox}}},
        {"trashed",
         task("t", "", [](TaskItem& t) { t.isTrashed = true, t.isDelegated = true; }),
         {D::InList{GtdList::delegated}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickFindReveal::destination(c.task, projects), c.destination) << c.what;
}

// A list task is revealed on a list whose page shows it: the dates that name Upcoming put it there only
// when it starts later.
TEST(QuickFindRevealTest, ATaskOfAListIsRevealedOnAListThatShowsIt) {
    // A fixed day makes "later" exact: 9 June lies ahead of it and 1 May behind.
    const DayDate today{2024, 6, 1};
    struct Case {
        const char* what;
        TaskItem task;
        GtdList list;
    };
    const std::vector<Case> cases = {
        {"anytime with a deadline next month",
         task("t", "",
              [](TaskItem& t) {
                  // Differs from destination, which answers Upcoming for an Anytime task with a
                  // due date. Here a deadline a month away leaves it on Anytime.
                  t.isAnytime = true, t.dueDate = DayDate{2024, 7, 1};
              }),
         GtdList::anytime},
        {"anytime starting later",
         task("t", "",
              [](TaskItem& t) {
                  t.isAnytime = true, t.startDate = DayDate{2024, 6, 9};
              }),
         GtdList::upcoming},
        {"anytime whose start has passed, with a deadline",
         task("t", "",
              [](TaskItem& t) {
                  // The start of 1 May is over by 1 June and no longer counts, and the August
                  // deadline does not take its place.
                  t.isAnytime = true, t.startDate = DayDate{2024, 5, 1}, t.dueDate = DayDate{2024, 8, 1};
              }),
         GtdList::anytime},
        {"anytime with only a deadline tomorrow: Anytime still holds it",
         task("t", "",
              [](TaskItem& t) {
                  t.isAnytime = true, t.dueDate = DayDate{2024, 6, 2};
              }),
         GtdList::anytime},
        {"anytime", task("t", "", [](TaskItem& t) { t.isAnytime = true; }), GtdList::anytime},
        {"today", task("t", "", [](TaskItem& t) { t.isInToday = true; }), GtdList::today},
        {"inbox", task("t", "", [](TaskItem& t) { t.isInInbox = true; }), GtdList::inbox},
        {"someday with a deadline",
         task("t", "",
              [](TaskItem& t) {
                  // The deadline rule is not special to Anytime: a Someday task with a July due
                  // date stays on Someday.
                  t.isInSomedayMaybe = true, t.dueDate = DayDate{2024, 7, 1};
              }),
         GtdList::someday},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickFindReveal::shownList(c.task, nullptr, today, 1), c.list) << c.what;
}

} // namespace
} // namespace vorlenk
