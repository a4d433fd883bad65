/*
 * Pins down how the writers answer awkward requests: creating an id that is already taken,
 * repeating a finished action, listing an id twice, or addressing a tombstone. A refusal must
 * arrive as the specific MutationError and leave the dump unchanged, while a request with nothing
 * to do returns an empty change set. The create cases come from a table combined with two sync
 * states, and the other tests seed their own rows.
 */
#include "WriterFixture.h"

#include <functional>

namespace vorlenk::test {
namespace {

class WriteRulingsTest : public WriterFixture {};

// Each create, given an id that already has a row (live or a tombstone), is refused and writes nothing.
struct ExistingIdCase {
    const char* name;
    // Takes the sync state as an argument, so one entry serves for both the live row and the
    // tombstone.
    std::function<void(WriterFixture&, SyncState)> seed;
    Mutation create;
    // A predicate rather than an error type, so that entries expecting different errors fit in the
    // same table.
    std::function<bool(const MutationError&)> refusal;
};

class CreateRefusesExistingIdTest
    : public WriterFixture,
      public testing::WithParamInterface<std::tuple<ExistingIdCase, SyncState>> {};

TEST_P(CreateRefusesExistingIdTest, RefusesAndWritesNothing) {
    const auto& [entry, state] = GetParam();
    // Only the reminder case needs this task as its owner. It is seeded for every case to keep the
    // body uniform.
    seed(task("t"));
    entry.seed(*this, state);
    const DatabaseDump original = dump();
    try {
        handler.apply(entry.create);
        // Records the failure without leaving the test, so the dump comparison below still runs
        // and shows what was written.
        ADD_FAILURE() << "created";
    } catch (const MutationError& error) {
        EXPECT_TRUE(entry.refusal(error)) << error.what();
    }
    // Taken together with the undo check, this shows that the refusal came before any write was
    // kept.
    EXPECT_EQ(dump(), original);
    EXPECT_FALSE(undo.canUndo());
}

// The values are given by position, so they must follow the order of the fields in Tag. The name
// is a parameter so that the seeded and the created tag can differ, and an overwrite would show in
// the dump.
Tag tagNamed(const char* id, const char* name) {
    return Tag{ID<Tag>(id),  QString::fromUtf8(name),
               std::nullopt, std::nullopt,
               std::nullopt, std::nullopt,
               std::nullopt, at(1),
               at(1)};
}

TaskCollection collection(const char* id) {
    TaskCollection item;
    item.id = ID<TaskCollection>(id);
    item.name = QStringLiteral("Errands");
    item.createdAt = at(1);
    item.updatedAt = at(1);
    return item;
}

Plan plan(const char* id) {
    Plan item;
    item.id = ID<Plan>(id);
    item.name = QStringLiteral("Week");
    item.createdAt = at(1);
    item.updatedAt = at(1);
    return item;
}

// Turns an error type into a value the case table can hold. The type cannot be deduced and has to
// be written out at the call.
template <class Case> std::function<bool(const MutationError&)> is() {
    return [](const MutationError& error) { return error.is<Case>(); };
}

// Seven creates times two states give fourteen tests. A tombstone counts as taken just like a live
// row, so an id cannot be reused after a deletion that still has its row.
INSTANTIATE_TEST_SUITE_P(
    EveryCreate, CreateRefusesExistingIdTest,
    testing::Combine(
        testing::Values(
            ExistingIdCase{"tag", [](WriterFixture& f, SyncState s) { f.seed(tagNamed("x", "Old"), s); },
                           Mutation::CreateTag{tagNamed("x", "New")}, is<MutationError::DuplicateTag>()},
            ExistingIdCase{"area", [](WriterFixture& f, SyncState s) { f.seed(WriterFixture::area("x"), s); },
                           Mutation::CreateArea{WriterFixture::area("x")},
                           is<MutationError::DuplicateArea>()},
            ExistingIdCase{
                "reminder",
                [](WriterFixture& f, SyncState s) { f.seed(WriterFixture::reminder("x", "t"), s); },
                Mutation::AddReminder{WriterFixture::reminder("x", "t")},
                is<MutationError::DuplicateReminder>()},
            ExistingIdCase{"collection", [](WriterFixture& f, SyncState s) { f.seed(collection("x"), s); },
                           Mutation::CreateCollection{collection("x")},
                           is<MutationError::DuplicateCollection>()},
            ExistingIdCase{"plan", [](WriterFixture& f, SyncState s) { f.seed(plan("x"), s); },
                           Mutation::CreatePlan{plan("x")}, is<MutationError::DuplicatePlan>()},
            ExistingIdCase{"project",
                           [](WriterFixture& f, SyncState s) { f.seed(WriterFixture::project("x"), s); },
                           Mutation::CreateProject{WriterFixture::project("x")},
                           is<MutationError::DuplicateProject>()},
            ExistingIdCase{"task", [](WriterFixture& f, SyncState s) { f.seed(WriterFixture::task("x"), s); },
                           Mutation::CreateTask{WriterFixture::task("x"), std::nullopt},
                           is<MutationError::DuplicateTask>()}),
        testing::Values(SyncState::synced, SyncState::deleted)),
    [](const auto& info) {
        // Joins both parameters, as in "tagLive" and "tagTombstone", because the case name alone
        // would occur twice and test names must be unique.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == SyncState::deleted ? "Tombstone" : "Live");
    });

TEST_F(WriteRulingsTest, MarkingASentReminderAgainChangesNothing) {
    seed(task("t"));
    Reminder sent = reminder("r", "t");
    sent.isSent = true;
    seed(sent);
    const DatabaseDump original = dump();
    // Repeating the mark is not an error, but it must not stamp the row again or add an undo step.
    EXPECT_TRUE(handler.apply(Mutation::MarkReminderSent{"r"}).isEmpty());
    EXPECT_EQ(dump(), original);
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(WriteRulingsTest, MarkingAPendingReminderSentWritesIt) {
    seed(task("t"));
    seed(reminder("r", "t"));
    const ChangeSet changes = handler.apply(Mutation::MarkReminderSent{"r"});
    // Guards the two front() calls below, which are undefined on an empty vector.
    ASSERT_EQ(changes.remindersAfter.size(), 1u);
    EXPECT_TRUE(changes.remindersAfter.front().row->model.isSent);
    // The row now counts as a local change, unlike in the repeated case above.
    EXPECT_EQ(changes.remindersAfter.front().row->sync.syncState, SyncState::updated);
}

TEST_F(WriteRulingsTest, DemotingIntoTheDemotedProjectLandsInItsAreaAndNothingIsTrashed) {
    seed(area("a"));
    Project demoted = project("p");
    demoted.areaId = ID<Area>("a");
    seed(demoted);
    TaskItem inside = task("inside");
    inside.projectId = ID<Project>("p");
    inside.isInInbox = false;
    inside.isAnytime = true;
    seed(inside);
    GtdTransitions::ViewContext landing;
    // The view in which the new task would land shows the very project that is being demoted, so
    // its project cannot be used as the destination.
    landing.selectedProjectId = ID<Project>("p");
    // "nt" is the id given to the task that takes the project's place, which lets the test look it
    // up afterwards.
    handler.apply(Mutation::DemoteProject{"p", std::nullopt, landing, "nt", std::nullopt});
    const TaskItem created = storedTask("nt");
    EXPECT_FALSE(created.isTrashed);
    EXPECT_FALSE(created.projectId);
    // With the project ruled out, the new task falls back to the area the project was in.
    EXPECT_EQ(created.areaId, ID<Area>("a"));
    const TaskItem moved = storedTask("inside");
    EXPECT_FALSE(moved.isTrashed);
    // The task hangs under the new task now. Had it stayed in the project, it could have gone to
    // the trash along with it.
    EXPECT_EQ(moved.parentId, ID<TaskItem>("nt"));
    EXPECT_TRUE(stored(ID<Project>("p"))->model.isTrashed);
}

TEST_F(WriteRulingsTest, ReorderingAreasWithARepeatedIdUsesItsFirstPlace) {
    for (const char* id : {"a", "b", "c"}) {
        Area item = area(id);
        seed(item);
    }
    // Gives "a" a rank. The second call leaves "a" where it is, and the comparison below needs
    // that rank to exist.
    handler.apply(Mutation::ReorderAreas{{"c", "a"}, RankPosition<ID<Area>>::start()});
    const ChangeSet changes =
        handler.apply(Mutation::ReorderAreas{{"b", "c", "b"}, RankPosition<ID<Area>>::start()});
    // Three ids are passed but only two rows are written, since the second "b" is dropped.
    ASSERT_EQ(changes.areasAfter.size(), 2u);
    // Dereferences the optional order, so it may only be used for areas that have been ranked.
    const auto rank = [&](const char* id) { return *stored(ID<Area>(id))->model.order; };
    // Both moved areas land before the one left in place; b moved once.
    EXPECT_LT(rank("b").rawValue().toUtf8(), rank("a").rawValue().toUtf8());
    // Ranks are compared as UTF-8 bytes, not by a locale-aware text order.
    EXPECT_LT(rank("c").rawValue().toUtf8(), rank("a").rawValue().toUtf8());
}

TEST_F(WriteRulingsTest, TombstonesAreMissingForEveryWriter) {
    Tag tag = tagNamed("g", "Work");
    seed(tag, SyncState::deleted);
    seed(plan("pl"), SyncState::deleted);
    seed(collection("col"), SyncState::deleted);
    seed(area("a"), SyncState::deleted);
    // Editing a tombstone must give the same error as an id that never existed, and expectRefused
    // also checks that the tombstone is left untouched.
    expectRefused<MutationError::MissingTag>(Mutation::RenameTag{"g", QStringLiteral("New")});
    expectRefused<MutationError::MissingTag>(Mutation::SetTagColor{"g", TagColorChoice::none()});
    expectRefused<MutationError::MissingPlan>(Mutation::UpdatePlan{"pl", PlanPatch{QStringLiteral("New")}});
    // Task "t" is not seeded either, yet the error has to be the one about the plan.
    expectRefused<MutationError::MissingPlan>(Mutation::AddToPlan{"pl", {"t"}, {}});
    expectRefused<MutationError::MissingCollection>(
        Mutation::UpdateCollection{"col", CollectionPatch{QStringLiteral("New")}});
    // Areas differ from the three kinds below: deleting one that is already gone is refused, not
    // passed over.
    expectRefused<MutationError::MissingArea>(Mutation::DeleteArea{"a", DeleteContents::keep});
    expectRefused<MutationError::MissingArea>(Mutation::ReorderAreas{{"a"}, RankPosition<ID<Area>>::end()});
    // For tags, plans and collections, deleting a tombstone counts as already done and gives an
    // empty change set.
    EXPECT_TRUE(handler.apply(Mutation::DeleteTag{"g"}).isEmpty());
    EXPECT_TRUE(handler.apply(Mutation::DeletePlan{"pl"}).isEmpty());
    EXPECT_TRUE(handler.apply(Mutation::DeleteCollection{"col"}).isEmpty());
}

} // namespace
} // namespace vorlenk::test
