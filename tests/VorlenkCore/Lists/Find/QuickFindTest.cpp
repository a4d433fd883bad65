#include "VorlenkCore/Lists/Find/QuickFind.h"

#include "VorlenkCore/Lists/Find/QuickFindReveal.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TaskItem task(const char* id, const char* title, const std::function<void(TaskItem&)>& edit = {}) {
    TaskItem t;
    t.id = ID<TaskItem>(id);
    t.title = QString::fromUtf8(title);
    if (edit)
        edit(t);
    return t;
}

std::vector<std::string> ids(const std::vector<QuickFindHit>& hits) {
    std::vector<std::string> out;
    for (const QuickFindHit& hit : hits)
        out.push_back(hit.id().toStdString());
    return out;
}

QuickFindCatalogue sample() {
    QuickFindCatalogue c;
    c.views = {
        {QStringLiteral("forecast"), QStringLiteral("Forecast"), QStringLiteral("Report of days ahead")}};
    c.lists = {{GtdList::upcoming, QStringLiteral("Upcoming"), QStringLiteral("Scheduled work")},
               {GtdList::someday, QStringLiteral("Someday"), QStringLiteral("Maybe later")}};
    using C = QuickFindCatalogue;
    c.areas = C::owning(std::vector<Area>{Area{.id = "home", .name = QStringLiteral("Home")}});
    c.projects = C::owning(std::vector<Project>{
        Project{.id = "p", .name = QStringLiteral("Report card"), .areaId = ID<Area>("home")},
        Project{.id = "p", .name = QStringLiteral("Duplicate id")},
        Project{.id = "shipped",
                .name = QStringLiteral("Shipped"),
                .description = QStringLiteral("report"),
                .isLogged = true},
        Project{.id = "binned", .name = QStringLiteral("Old report"), .isTrashed = true}});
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
    c.tags = C::owning(std::vector<Tag>{
        Tag{.id = "child", .name = QStringLiteral("report-tag"), .parentId = ID<Tag>("parent")},
        Tag{.id = "parent", .name = QStringLiteral("work"), .parentId = ID<Tag>("root")},
        Tag{.id = "root", .name = QStringLiteral("all"), .parentId = ID<Tag>("child")}});
    c.collections =
        C::owning(std::vector<TaskCollection>{TaskCollection{.id = "c", .name = QStringLiteral("Reports")}});
    c.loggedTasks =
        C::owning(std::vector<TaskItem>{task("l1", "Old report", [](TaskItem& t) { t.isLogged = true; })});
    c.trashedTasks =
        C::owning(std::vector<TaskItem>{task("x1", "Binned report", [](TaskItem& t) { t.isTrashed = true; }),
                                        task("x2", "Unflagged report")});
    c.trashedProjects = c.projects;
    return c;
}

TEST(QuickFindTest, FindsEveryKindInOrderIgnoringCaseOnly) {
    const QuickFindCatalogue c = sample();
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
    EXPECT_EQ(ids(QuickFind::results(u" mum", c)), std::vector<std::string>{"task:t2"});
    EXPECT_TRUE(QuickFind::results(u" call", c).empty());
    EXPECT_EQ(ids(QuickFind::results(u"scheduled", c)), std::vector<std::string>{"list:scheduled"});
    EXPECT_EQ(ids(QuickFind::results(u"maybe", c)), std::vector<std::string>{"list:someday_maybe"});
}

TEST(QuickFindTest, HitsCarryContextsAndTagAncestors) {
    const QuickFindCatalogue c = sample();
    const auto hits = QuickFind::results(u"report", c);
    using C = QuickFindContext;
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
    EXPECT_EQ(contextOf("task:t1"), C{C::InProject{QStringLiteral("Report card")}});
    EXPECT_EQ(contextOf("task:t2"), C{C::InList{GtdList::inbox}});
    EXPECT_EQ(contextOf("task:t8"), C{C::None{}});
    EXPECT_EQ(contextOf("project:p"), C{C::InArea{QStringLiteral("Home")}});
    const auto* tag = std::get_if<QuickFindHit::TagHit>(&hits[5].value);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->ancestorIds, (std::vector<ID<Tag>>{ID<Tag>("parent"), ID<Tag>("root")}));
    EXPECT_EQ(QuickFind::tagAncestorIds(Tag{.id = "a", .parentId = ID<Tag>("gone")}, c.tags),
              std::vector<ID<Tag>>{ID<Tag>("gone")});
    const auto cafe = QuickFind::results(u"decomposed", c);
    ASSERT_EQ(cafe.size(), 1u);
    EXPECT_EQ(std::get<QuickFindHit::Task>(cafe[0].value).context, C{C::InList{GtdList::anytime}});
    // Hits share the catalogue's records and compare them by value.
    EXPECT_EQ(std::get<QuickFindHit::Task>(cafe[0].value).task.get(), c.tasks[6].get());
    QuickFindHit edited = cafe[0];
    TaskItem copy = *c.tasks[6];
    copy.title += u'!';
    std::get<QuickFindHit::Task>(edited.value).task = std::make_shared<const TaskItem>(copy);
    EXPECT_NE(edited, cafe[0]);
    std::get<QuickFindHit::Task>(edited.value).task = std::make_shared<const TaskItem>(*c.tasks[6]);
    EXPECT_EQ(edited, cafe[0]);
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

} // namespace
} // namespace vorlenk
