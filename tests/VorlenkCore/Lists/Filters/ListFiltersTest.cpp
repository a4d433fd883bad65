/*
 * Checks which tasks and projects a ListFilters value lets through, how it is stored as JSON, and
 * which tags, projects and areas are offered as choices. The matching tests are tables: small
 * builders make a plain record, a row changes what matters, and the loop compares the outcome for
 * a fixed day. Tasks also need a ProjectAreas map, because a task with a project takes its area
 * from that project and not from its own field. The choice tests use the same map, so what is
 * offered agrees with what matches.
 */
#include "VorlenkCore/Lists/Filters/ListFilters.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Lists/Filters/FilterChoices.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// A fixed day keeps the date cases independent of the clock. It must stay above the next two
// constants, which are computed from it in order of definition.
const DayDate today{2024, 3, 13};
const DayDate yesterday = today.addingDays(-1);
const DayDate tomorrow = today.addingDays(1);

TaskItem task(std::function<void(TaskItem&)> edit = {}) {
    TaskItem t{.id = "t", .title = QStringLiteral("t"), .isAnytime = true};
    // The default argument is an empty function, and calling one throws std::bad_function_call, so
    // a plain task has to skip the call.
    if (edit) {
        edit(t);
    }
    return t;
}

Project project(std::function<void(Project&)> edit = {}) {
    Project p{.id = "p", .name = QStringLiteral("p")};
    if (edit) {
        edit(p);
    }
    return p;
}

ListFilters viewOnly(ViewFilter view) {
    ListFilters filters;
    filters.viewFilter = view;
    return filters;
}

} // namespace

TEST(ListFiltersTest, TaskTests) {
    // Project P1 lies in area A, P2 in no area; P3 is unknown to the map.
    const ProjectAreas areas({Project{.id = "P1", .areaId = ID<Area>("A")}, Project{.id = "P2"}});
    ListFilters flagged;
    flagged.flaggedOnly = true;
    ListFilters overdue;
    // Overdue includes the current day: with today at 2024-03-13, a due date of the 12th or 13th
    // passes, the 14th does not, and a missing due date fails.
    overdue.overdueOnly = true;
    ListFilters inArea;
    inArea.areaId = ID<Area>("A");
    // P1 lies in area A while this filter names area B, so a task in P1 passes only if the project
    // choice makes the area choice irrelevant.
    ListFilters inProjectAndOtherArea;
    inProjectAndOtherArea.projectId = ID<Project>("P1");
    inProjectAndOtherArea.areaId = ID<Area>("B");
    ListFilters tagged;
    tagged.tagIds = {ID<Tag>("x"), ID<Tag>("y")};

    struct Case {
        const char* name;
        ListFilters filters;
        TaskItem task;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"none passes anything", ListFilters::none(), task([](TaskItem& t) { t.isCompleted = true; }), true},
        {"flagged only, flagged", flagged, task([](TaskItem& t) { t.isFlagged = true; }), true},
        {"flagged only, plain", flagged, task(), false},
        {"overdue only, due today", overdue, task([](TaskItem& t) { t.dueDate = today; }), true},
        {"overdue only, due yesterday", overdue, task([](TaskItem& t) { t.dueDate = yesterday; }), true},
        {"overdue only, due tomorrow", overdue, task([](TaskItem& t) { t.dueDate = tomorrow; }), false},
        {"overdue only, no due date", overdue, task(), false},
        {"project wins over area", inProjectAndOtherArea,
         task([](TaskItem& t) { t.projectId = ID<Project>("P1"); }), true},
        {"project filter, other project", inProjectAndOtherArea, task([](TaskItem& t) {
             // The task's own area equals the filter's area B, yet the differing project already
             // decides, so a matching area cannot rescue it.
             t.projectId = ID<Project>("P2");
             t.areaId = ID<Area>("B");
         }),
         false},
        {"area through project despite own area", inArea, task([](TaskItem& t) {
             // The map puts P1 in area A, which is what the filter compares; the task's own area Z
             // is ignored.
             t.projectId = ID<Project>("P1");
             t.areaId = ID<Area>("Z");
         }),
         true},
        {"area: project in no area", inArea, task([](TaskItem& t) {
             // A project without an area is a definite answer. The task's own area A would match,
             // but it is not used as a fallback once a project is set.
             t.projectId = ID<Project>("P2");
             t.areaId = ID<Area>("A");
         }),
         false},
        {"area: project unknown to the map", inArea, task([](TaskItem& t) {
             // A project missing from the map gives no area either, so this fails just like P2
             // above.
             t.projectId = ID<Project>("P3");
             t.areaId = ID<Area>("A");
         }),
         false},
        {"area: own area without project", inArea, task([](TaskItem& t) { t.areaId = ID<Area>("A"); }), true},
        {"area: other own area", inArea, task([](TaskItem& t) { t.areaId = ID<Area>("B"); }), false},
        {"area: no area at all", inArea, task(), false},
        {"tags: any one suffices", tagged, task([](TaskItem& t) {
             t.tagIds = {"z", "y"};
         }),
         true},
        {"tags: none shared", tagged, task([](TaskItem& t) { t.tagIds = {"z"}; }), false},
        {"available: starts tomorrow", viewOnly(ViewFilter::available),
         task([](TaskItem& t) { t.startDate = tomorrow; }), false},
        {"available: starts today", viewOnly(ViewFilter::available),
         task([](TaskItem& t) { t.startDate = today; }), true},
        {"available: no start", viewOnly(ViewFilter::available), task(), true},
        {"available: waiting", viewOnly(ViewFilter::available),
         task([](TaskItem& t) { t.isWaitingFor = true; }), false},
        {"available: delegated", viewOnly(ViewFilter::available),
         task([](TaskItem& t) { t.isDelegated = true; }), false},
        {"available: someday", viewOnly(ViewFilter::available),
         task([](TaskItem& t) { t.isInSomedayMaybe = true; }), false},
        {"available: completed", viewOnly(ViewFilter::available),
         task([](TaskItem& t) { t.isCompleted = true; }), false},
        {"remaining: open", viewOnly(ViewFilter::remaining), task(), true},
        {"remaining: completed", viewOnly(ViewFilter::remaining),
         task([](TaskItem& t) { t.isCompleted = true; }), false},
        {"other people: delegated", viewOnly(ViewFilter::otherPeople),
         task([](TaskItem& t) { t.isDelegated = true; }), true},
        {"other people: waiting", viewOnly(ViewFilter::otherPeople),
         task([](TaskItem& t) { t.isWaitingFor = true; }), true},
        {"other people: completed delegated", viewOnly(ViewFilter::otherPeople), task([](TaskItem& t) {
             // Being delegated is enough for an open task in this view, but completion overrides
             // it.
             t.isDelegated = true;
             t.isCompleted = true;
         }),
         false},
        {"other people: neither flag", viewOnly(ViewFilter::otherPeople), task(), false},
        {"completed: completed", viewOnly(ViewFilter::completed),
         task([](TaskItem& t) { t.isCompleted = true; }), true},
        {"completed: open", viewOnly(ViewFilter::completed), task(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.filters.matches(c.task, today, areas), c.passes) << c.name;
    }
}

TEST(ListFiltersTest, ProjectTests) {
    ListFilters overdue;
    overdue.overdueOnly = true;
    ListFilters flagged;
    flagged.flaggedOnly = true;
    ListFilters inArea;
    inArea.areaId = ID<Area>("A");
    ListFilters ownProject;
    // This is the id that project() gives its records. The row using it sets area A against the
    // filter's area B, so it passes because the project id decides first.
    ownProject.projectId = ID<Project>("p");
    ownProject.areaId = ID<Area>("B");
    ListFilters tagged;
    // No tags are compared for projects here: once a tag is chosen, a project is turned away, so
    // tag lists show tasks alone.
    tagged.setTagId(ID<Tag>("x"));

    struct Case {
        const char* name;
        ListFilters filters;
        Project project;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"none", ListFilters::none(), project([](Project& p) { p.isCompleted = true; }), true},
        {"flagged only, plain", flagged, project(), false},
        {"overdue: due today", overdue, project([](Project& p) { p.dueDate = today; }), true},
        {"overdue: due yesterday", overdue, project([](Project& p) { p.dueDate = yesterday; }), true},
        {"overdue: due tomorrow", overdue, project([](Project& p) { p.dueDate = tomorrow; }), false},
        {"overdue: no due date", overdue, project(), false},
        {"area: own area", inArea, project([](Project& p) { p.areaId = ID<Area>("A"); }), true},
        {"area: no area", inArea, project(), false},
        {"project id wins over area", ownProject, project([](Project& p) { p.areaId = ID<Area>("A"); }),
         true},
        {"any tag rejects projects", tagged, project(), false},
        {"available: someday", viewOnly(ViewFilter::available),
         project([](Project& p) { p.isSomedayMaybe = true; }), false},
        {"available: completed", viewOnly(ViewFilter::available),
         project([](Project& p) { p.isCompleted = true; }), false},
        {"available: starts tomorrow", viewOnly(ViewFilter::available),
         project([](Project& p) { p.startDate = tomorrow; }), false},
        {"available: starts today", viewOnly(ViewFilter::available),
         project([](Project& p) { p.startDate = today; }), true},
        {"other people never", viewOnly(ViewFilter::otherPeople), project(), false},
        {"remaining: open", viewOnly(ViewFilter::remaining), project(), true},
        {"completed: completed", viewOnly(ViewFilter::completed),
         project([](Project& p) { p.isCompleted = true; }), true},
    };
    for (const Case& c : cases) {
        // No area map is passed, unlike for tasks, since a project carries its own area.
        EXPECT_EQ(c.filters.matches(c.project, today), c.passes) << c.name;
    }
}

TEST(ListFiltersTest, ActivityTagAccessAndChoicesCleared) {
    EXPECT_FALSE(ListFilters::none().isActive());
    for (const ViewFilter view : allViewFilters) {
        EXPECT_EQ(viewOnly(view).isActive(), view != ViewFilter::all);
    }
    ListFilters area;
    area.areaId = ID<Area>("A");
    EXPECT_TRUE(area.isActive());
    // An area choice makes this false, while a filter with nothing but tags, as below, leaves it
    // true.
    EXPECT_FALSE(area.matchesSubtaskAttributes());

    ListFilters two;
    two.tagIds = {ID<Tag>("a"), ID<Tag>("b")};
    // The single-tag accessor has no answer for two tags, so an empty result does not mean that no
    // tag is chosen; tagIds has to be checked for that.
    EXPECT_EQ(two.tagId(), std::nullopt);
    EXPECT_TRUE(two.matchesSubtaskAttributes());
    // Setting one tag replaces the whole set, so a and b are gone afterwards, and setting nullopt
    // empties it.
    two.setTagId(ID<Tag>("c"));
    EXPECT_EQ(two.tagIds, (QSet<ID<Tag>>{ID<Tag>("c")}));
    EXPECT_EQ(two.tagId(), ID<Tag>("c"));
    two.setTagId(std::nullopt);
    EXPECT_TRUE(two.tagIds.isEmpty());
    EXPECT_EQ(ListFilters::withTag(ViewFilter::all, false, false, std::nullopt, {}, {}), ListFilters::none());

    const ListFilters full{ViewFilter::completed, true,          true,
                           {ID<Tag>("t")},        ID<Area>("A"), ID<Project>("P")};
    // The view and both flags stay; tags, area and project are the choices that get cleared.
    EXPECT_EQ(full.withoutChoices(), (ListFilters{ViewFilter::completed, true, true, {}, {}, {}}));
}

TEST(ListFiltersTest, ReadsAndWritesJson) {
    struct Case {
        const char* json;
        ListFilters filters;
    };
    // An unknown view text such as someday falls back to all, while a value of the wrong type
    // throws, as the list further down shows. The single tagId counts when tagIds is absent; a
    // tagIds array wins even when empty, so the x in the fifth and sixth rows differs in effect.
    // Repeated tags collapse because they are held in a set.
    const std::vector<Case> reads = {
        {"{}", ListFilters::none()},
        {R"({"viewFilter":"someday"})", ListFilters::none()},
        {R"({"viewFilter":null,"tagIds":null,"areaId":null})", ListFilters::none()},
        {R"({"viewFilter":"otherPeople","flaggedOnly":true})", ListFilters{ViewFilter::otherPeople, true}},
        {R"({"tagId":"x"})", ListFilters::withTag(ViewFilter::all, false, false, ID<Tag>("x"), {}, {})},
        {R"({"tagIds":[],"tagId":"x"})", ListFilters::none()},
        {R"({"tagIds":["a","b","a"],"tagId":"x"})", ListFilters{.tagIds = {ID<Tag>("a"), ID<Tag>("b")}}},
        {R"({"overdueOnly":true,"areaId":"A","projectId":"P"})",
         ListFilters{ViewFilter::all, false, true, {}, ID<Area>("A"), ID<Project>("P")}},
    };
    for (const Case& c : reads) {
        EXPECT_EQ(ListFilters::fromJson(CanonicalJson::parseObject(QByteArrayView(c.json))), c.filters)
            << c.json;
    }

    const char* wrongTypes[] = {R"({"viewFilter":3})", R"({"flaggedOnly":"yes"})", R"({"tagIds":"a"})",
                                R"({"tagIds":[1]})",   R"({"tagId":2})",           R"({"areaId":false})"};
    for (const char* json : wrongTypes) {
        EXPECT_THROW(ListFilters::fromJson(CanonicalJson::parseObject(QByteArrayView(json))), JsonError)
            << json;
    }

    const ListFilters legacy =
        ListFilters::fromJson(CanonicalJson::parseObject(QByteArrayView(R"({"tagId":"x"})")));
    // A document read with tagId is written with tagIds, so the older shape is not written back.
    // Unset area and project leave no key at all, while false flags are written out.
    EXPECT_EQ(CanonicalJson::write(legacy.toJson()),
              QByteArray(R"({"flaggedOnly":false,"overdueOnly":false,"tagIds":["x"],"viewFilter":"all"})"));

    const ListFilters full{ViewFilter::available,        true,          false,
                           {ID<Tag>("b"), ID<Tag>("a")}, ID<Area>("A"), ID<Project>("P")};
    EXPECT_EQ(ListFilters::fromJson(full.toJson()), full);
    // Equal filters must have equal hashes to work as keys in a hash container, whatever order the
    // tags were inserted in.
    EXPECT_EQ(qHash(full), qHash(ListFilters::fromJson(full.toJson())));
}

TEST(ViewFilterTest, RawTextsOnTheirOwn) {
    const std::vector<QString> raws = {QStringLiteral("all"), QStringLiteral("available"),
                                       QStringLiteral("remaining"), QStringLiteral("otherPeople"),
                                       QStringLiteral("completed")};
    // The loop indexes both lists by the same position, so differing lengths must stop the test
    // before an access runs past the end.
    ASSERT_EQ(raws.size(), allViewFilters.size());
    for (size_t i = 0; i < raws.size(); ++i) {
        EXPECT_EQ(toRaw(allViewFilters[i]), raws[i]);
        EXPECT_EQ(JsonCodec<ViewFilter>::decode(raws[i], {}), allViewFilters[i]);
    }
    EXPECT_EQ(viewFilterFromRaw(u"All"), std::nullopt);
    // The codec by itself is strict about unknown text. The fallback to all seen for the same word
    // belongs to ListFilters::fromJson, so other users of the codec must handle the error.
    EXPECT_THROW(JsonCodec<ViewFilter>::decode(QStringLiteral("someday"), {}), JsonError);
}

TEST(FilterChoicesTest, UsedAndKept) {
    const ProjectAreas areas({Project{.id = "P1", .areaId = ID<Area>("A")}, Project{.id = "P2"}});
    const std::vector<TaskItem> tasks = {
        task([](TaskItem& t) {
            t.tagIds = {"x"};
            t.projectId = ID<Project>("P1");
            // This area must not be offered: the task has a project, so area A of P1 counts
            // instead.
            t.areaId = ID<Area>("own");
        }),
        task([](TaskItem& t) { t.projectId = ID<Project>("P2"); }),
        // Its project is missing from the map: neither project nor area is offered.
        task([](TaskItem& t) {
            t.projectId = ID<Project>("gone");
            t.areaId = ID<Area>("B");
        }),
        task([](TaskItem& t) {
            // Without a project the task's own area does count, so C joins A in the expected
            // choices.
            t.areaId = ID<Area>("C");
            t.tagIds = {"y", "x"};
        }),
    };
    const FilterChoices used = FilterChoices::used(tasks, areas);
    EXPECT_EQ(used, (FilterChoices{{ID<Tag>("x"), ID<Tag>("y")},
                                   {ID<Project>("P1"), ID<Project>("P2")},
                                   {ID<Area>("A"), ID<Area>("C")}}));

    ListFilters current;
    current.tagIds = {ID<Tag>("z")};
    current.projectId = ID<Project>("gone");
    current.areaId = ID<Area>("D");
    // With no tasks nothing is in use, yet the current selection has to stay among the choices.
    // That holds even for project gone, which the map does not know.
    const FilterChoices kept = FilterChoices::used({}, areas).keeping(current, areas);
    EXPECT_EQ(kept, (FilterChoices{{ID<Tag>("z")}, {ID<Project>("gone")}, {ID<Area>("D")}}));
    ListFilters inP1;
    inP1.projectId = ID<Project>("P1");
    // The filter names no area, but keeping project P1 also brings in its area A from the map. The
    // unknown project above could add none.
    EXPECT_EQ(FilterChoices{}.keeping(inP1, areas),
              (FilterChoices{{}, {ID<Project>("P1")}, {ID<Area>("A")}}));
}

TEST(ProjectAreasTest, LaterProjectWinsAndNoAreaIsKnown) {
    const ProjectAreas areas(
        {Project{.id = "P", .areaId = ID<Area>("A")}, Project{.id = "P"}, Project{.id = "Q"}});
    EXPECT_TRUE(areas.knows(ID<Project>("P")));
    // The second P has no area and replaces the first, so area A is gone. An empty area alone does
    // not tell an unknown project from one without an area; knows() makes that distinction, as P
    // and R show.
    EXPECT_EQ(areas.areaId(ID<Project>("P")), std::nullopt);
    EXPECT_FALSE(areas.knows(ID<Project>("R")));
    EXPECT_EQ(ProjectAreas::empty().areaByProject.size(), 0);
}
