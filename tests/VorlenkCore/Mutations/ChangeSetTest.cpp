#include "VorlenkCore/Mutations/ChangeSet.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <set>

namespace vorlenk {
namespace {

const QDateTime created(QDate(2024, 3, 1), QTime(9, 0), QTimeZone::utc());

Synced<TaskItem> taskRow(const char* id, bool isTemplate = false, const char* parent = nullptr,
                         const char* title = "Task") {
    TaskItem task{.id = id, .title = QString::fromUtf8(title), .createdAt = created, .updatedAt = created};
    task.isTemplate = isTemplate;
    if (parent)
        task.parentId = ID<TaskItem>(parent);
    return {task, SyncMeta::fresh(created)};
}

TaskSnapshot live(const char* id, bool isTemplate = false, const char* parent = nullptr,
                  const char* title = "Task") {
    return {ID<TaskItem>(id), taskRow(id, isTemplate, parent, title)};
}
TaskSnapshot none(const char* id) {
    return {ID<TaskItem>(id), std::nullopt};
}

ProjectSnapshot project(const char* id) {
    return {ID<Project>(id),
            Synced<Project>{Project{.id = id, .name = "P", .createdAt = created, .updatedAt = created},
                            SyncMeta::fresh(created)}};
}
PlanSnapshot plan(const char* id) {
    return {ID<Plan>(id),
            Synced<Plan>{Plan{.id = id, .name = "Week", .createdAt = created, .updatedAt = created},
                         SyncMeta::fresh(created)}};
}

std::vector<QString> texts(const auto& ids) {
    std::vector<QString> result;
    for (const auto& id : ids)
        result.push_back(id.rawValue);
    return result;
}

TEST(ChangeSetTest, IsEmptyLooksAtTheBeforeListsOnly) {
    struct Case {
        const char* name;
        ChangeSet set;
        bool empty;
    };
    ChangeSet onlyAfter;
    onlyAfter.after = {live("t")};
    onlyAfter.projectsAfter = {project("p")};
    const std::vector<Case> cases{
        {"empty", ChangeSet::empty(), true},
        {"only after lists", onlyAfter, true},
        {"one task", ChangeSet::tasks({none("t")}, {live("t")}), false},
        {"one project", ChangeSet::projects({project("p")}, {project("p")}), false},
        {"one tag", ChangeSet::tags({{ID<Tag>("g"), std::nullopt}}, {{ID<Tag>("g"), std::nullopt}}), false},
        {"one area", ChangeSet::areas({{ID<Area>("a"), std::nullopt}}, {}), false},
        {"one reminder", ChangeSet::reminders({{ID<Reminder>("r"), std::nullopt}}, {}), false},
        {"one collection", ChangeSet::collections({{ID<TaskCollection>("c"), std::nullopt}}, {}), false},
        {"one plan", ChangeSet::plans({plan("n")}, {plan("n")}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.set.isEmpty(), c.empty) << c.name;

    for (const ChangeSet& built :
         {ChangeSet::tasks({}, {}), ChangeSet::tags({}, {}), ChangeSet::projects({}, {}),
          ChangeSet::areas({}, {}), ChangeSet::reminders({}, {}), ChangeSet::collections({}, {}),
          ChangeSet::plans({}, {})})
        EXPECT_EQ(built, ChangeSet::empty());
}

TEST(ChangeSetTest, InverseRestoresTheBeforeListsAndRedoTheAfterLists) {
    ChangeSet creation =
        ChangeSet::tasks({none("t")}, {live("t")}) + ChangeSet::plans({plan("n")}, {plan("m")});
    const Mutation inverse = creation.inverse();
    const Mutation redone = creation.redo();
    const auto* undo = inverse.as<Mutation::Restore>();
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(*undo, (Mutation::Restore{.tasks = {none("t")}, .plans = {plan("n")}}));
    const auto* redo = redone.as<Mutation::Restore>();
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(*redo, (Mutation::Restore{.tasks = {live("t")}, .plans = {plan("m")}}));

    EXPECT_EQ(ChangeSet::empty().inverse(), Mutation(Mutation::Restore{}));
    EXPECT_EQ(ChangeSet::empty().redo(), Mutation(Mutation::Restore{}));
}

TEST(ChangeSetTest, AffectedIdsListTheAfterEntriesWithRepeats) {
    struct Case {
        const char* name;
        ChangeSet set;
        std::vector<QString> tasks;
        std::vector<QString> projects;
    };
    ChangeSet onlyBefore;
    onlyBefore.before = {live("t")};
    onlyBefore.projectsBefore = {project("p")};
    const std::vector<Case> cases{
        {"empty", ChangeSet::empty(), {}, {}},
        {"twice", ChangeSet::tasks({live("a"), live("a")}, {live("a"), live("a")}), {"a", "a"}, {}},
        {"removed row counts",
         ChangeSet::tasks({live("a"), live("b")}, {none("a"), live("b")}),
         {"a", "b"},
         {}},
        {"only before", onlyBefore, {}, {}},
        {"projects",
         ChangeSet::projects({project("q"), project("p")}, {project("q"), project("p")}),
         {},
         {"q", "p"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texts(c.set.affectedIds()), c.tasks) << c.name;
        EXPECT_EQ(texts(c.set.affectedProjectIds()), c.projects) << c.name;
    }
}

TEST(ChangeSetTest, JoiningConcatenatesKindByKindLeftFirst) {
    const ChangeSet left = ChangeSet::tasks({live("a")}, {live("a", false, nullptr, "A2")}) +
                           ChangeSet::projects({project("p")}, {project("p")});
    const ChangeSet right =
        ChangeSet::tasks({live("b")}, {none("b")}) + ChangeSet::plans({plan("n")}, {plan("n")});

    EXPECT_EQ(left + ChangeSet::empty(), left);
    EXPECT_EQ(ChangeSet::empty() + left, left);

    const ChangeSet joined = left + right;
    EXPECT_EQ(joined.before, (std::vector<TaskSnapshot>{live("a"), live("b")}));
    EXPECT_EQ(joined.after, (std::vector<TaskSnapshot>{live("a", false, nullptr, "A2"), none("b")}));
    EXPECT_EQ(joined.projectsBefore, left.projectsBefore);
    EXPECT_EQ(joined.plansAfter, right.plansAfter);
    EXPECT_NE(left + right, right + left);

    // The same entity in both operands stays twice, nothing is merged.
    EXPECT_EQ((left + left).before.size(), 2u);

    ChangeSet accumulated = left;
    accumulated += right;
    EXPECT_EQ(accumulated, joined);
}

TEST(ChangeSetTest, EqualityIsByValueAndOrder) {
    EXPECT_NE(ChangeSet::tasks({live("a"), live("b")}, {live("a"), live("b")}),
              ChangeSet::tasks({live("b"), live("a")}, {live("b"), live("a")}));
    EXPECT_NE(none("a"), live("a"));
    TaskSnapshot otherSync = live("a");
    otherSync.row->sync.syncState = SyncState::synced;
    EXPECT_NE(otherSync, live("a"));
    EXPECT_EQ(live("a"), live("a"));
}

TEST(ChangeSetTest, TemplateAndSourceFindsTheMakeRepeatPair) {
    using Pair = ChangeSet::TemplateAndSource;
    struct Case {
        const char* name;
        std::vector<TaskSnapshot> before;
        std::vector<TaskSnapshot> after;
        std::optional<Pair> expected;
    };
    const std::vector<Case> cases{
        {"nothing created", {live("s")}, {live("s"), live("x", true)}, std::nullopt},
        {"plain make repeat", {live("s"), none("tpl")}, {live("s"), live("tpl", true)}, Pair{"tpl", "s"}},
        {"created row order does not matter",
         {none("tpl"), live("s")},
         {live("tpl", true), live("s")},
         Pair{"tpl", "s"}},
        {"a nested template is passed over",
         {live("s"), none("child"), none("tpl")},
         {live("child", true, "tpl"), live("tpl", true), live("s")},
         Pair{"tpl", "s"}},
        {"first top-level template in after order",
         {live("s"), none("one"), none("two")},
         {live("two", true), live("one", true)},
         Pair{"two", "s"}},
        {"created but no template", {live("s"), none("n")}, {live("n")}, std::nullopt},
        {"template not created here", {live("s"), none("n")}, {live("tpl", true), none("n")}, std::nullopt},
        {"every source is a template", {live("old", true), none("tpl")}, {live("tpl", true)}, std::nullopt},
        {"source not in after",
         {live("x", true), live("s"), none("tpl")},
         {live("tpl", true)},
         Pair{"tpl", "s"}},
        {"created then removed", {live("s"), none("tpl")}, {none("tpl")}, std::nullopt},
    };
    for (const Case& c : cases) {
        ChangeSet set;
        set.before = c.before;
        set.after = c.after;
        EXPECT_EQ(set.templateAndSource(), c.expected) << c.name;
    }
}

TEST(ChangeSetTest, CoalescedTasksKeepsFirstBeforeAndLastAfterPerTask) {
    const ChangeSet moved =
        ChangeSet::tasks({live("a", false, nullptr, "A0"), live("b")},
                         {live("a", false, nullptr, "A1"), live("b", false, nullptr, "B1")});
    const ChangeSet aligned =
        ChangeSet::tasks({live("a", false, nullptr, "A1"), live("c")},
                         {live("a", false, nullptr, "A2"), live("c", false, nullptr, "C1")});
    ChangeSet extraAfter;
    extraAfter.after = {live("z")};
    const ChangeSet joined = moved + aligned + extraAfter + ChangeSet::plans({plan("n")}, {plan("n")});

    const ChangeSet coalesced = joined.coalescedTasks();
    EXPECT_EQ(coalesced.before,
              (std::vector<TaskSnapshot>{live("a", false, nullptr, "A0"), live("b"), live("c")}));
    EXPECT_EQ(coalesced.after,
              (std::vector<TaskSnapshot>{live("a", false, nullptr, "A2"), live("b", false, nullptr, "B1"),
                                         live("c", false, nullptr, "C1")}));
    EXPECT_EQ(coalesced.plansBefore, joined.plansBefore);
    EXPECT_EQ(coalesced.plansAfter, joined.plansAfter);
    EXPECT_EQ(ChangeSet::empty().coalescedTasks(), ChangeSet::empty());
}

TEST(MutationRanksTest, GeneratesRanksByCaseAlone) {
    const std::set<QString> ranking{"createTask",      "nestTasks",   "detachTasks",      "reorderTasks",
                                    "makeRepeat",      "editRule",    "resumeSeries",     "createProject",
                                    "reorderProjects", "createArea",  "reorderAreas",     "promoteTask",
                                    "demoteProject",   "restoreSlot", "materialiseEarly", "shiftSchedule"};
    ASSERT_EQ(ranking.size(), 16u);
    const auto everyCase = []<size_t... I>(std::index_sequence<I...>) {
        return std::vector<Mutation>{Mutation(std::variant_alternative_t<I, Mutation::Value>{})...};
    }
    (std::make_index_sequence<Mutation::caseCount>());
    int ranked = 0;
    for (const Mutation& mutation : everyCase) {
        EXPECT_EQ(mutation.generatesRanks(), ranking.contains(mutation.caseName()))
            << mutation.caseName().toStdString();
        ranked += mutation.generatesRanks() ? 1 : 0;
    }
    EXPECT_EQ(ranked, 16);

    // The payload plays no part: a creation without a slot still ranks, a restore never does.
    Mutation::CreateTask withSlot{taskRow("t").model, RankSlot<ID<TaskItem>>::tail()};
    EXPECT_TRUE(Mutation(withSlot).generatesRanks());
    EXPECT_TRUE(Mutation(Mutation::CreateTask{taskRow("t").model, std::nullopt}).generatesRanks());
    EXPECT_FALSE(Mutation(Mutation::Restore{.tasks = {live("t")}}).generatesRanks());
}

} // namespace
} // namespace vorlenk
