/*
 * Checks each kind of mutation against a seeded workspace file by comparing database dumps. A
 * table pairs a case name with a function that builds the mutation, and one parameterised test
 * seeds the rows, applies the mutation, then undoes and redoes it twice, expecting the same two
 * dumps each time. Permanent deletions leave that path early, since they must offer no undo. A
 * second test compares the table with the mutation type's own list of cases, so a new case without
 * a row fails. The last test covers hashing and equality, which let a mutation serve as a key in a
 * set.
 */
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Mutations/MutationWriter.h"
#include "Writers/WriterFixture.h"

#include <QSet>
#include <functional>

namespace vorlenk::test {
namespace {

// One case of the mutation vocabulary, acting on a workspace that has something of every kind. `make`
// may apply what the case needs first (a stop before a resume) and gives the mutation under test.
struct TableCase {
    // Has to equal the mutation's own case name. It also becomes the suffix of the test name, so
    // it must be unique and hold only letters, digits or underscores.
    const char* name;
    // Runs after the seed and before the first dump, so whatever it applies belongs to the
    // starting state.
    std::function<Mutation(WriterFixture&, MutationHandler&)> make;
};

class MutationTableTest : public WriterFixture, public testing::WithParamInterface<TableCase> {
protected:
    // First day of the seeded daily rule. The days used in the cases are counted from it: February
    // 26 is the second slot, and March 5, nine days on in a leap year, is the tenth.
    static constexpr DayDate seriesStart{2024, 2, 25};

    // The ids given here are what the rows of cases() refer to by literal, so renaming one or
    // changing its state means checking each case that uses it.
    void seedWorkspace() {
        seed(project("p"), SyncState::created);
        seed(area("a"), SyncState::created);
        // The members are filled by position, so one inserted into Tag would shift the values
        // after it.
        Tag tag{ID<Tag>("g"), QStringLiteral("Work"), std::nullopt, std::nullopt, std::nullopt,
                std::nullopt, std::nullopt,           at(1),        at(1)};
        seed(tag, SyncState::created);
        // The child gives setTagParent a parent to remove, deleteTag a tag with something beneath
        // it, and setTags a tag that the task doesn't carry yet.
        Tag child = tag;
        child.id = ID<Tag>("g2");
        child.name = QStringLiteral("Calls");
        child.parentId = ID<Tag>("g");
        seed(child, SyncState::created);

        // This task is the target of most single-task cases. It carries tag g, has reminder r and
        // sits in plan pl, so deleting it, retagging it or deleting its tag touches linked data
        // too.
        TaskItem t = task("t", "Task");
        t.tagIds = {ID<Tag>("g")};
        seed(t, SyncState::created);
        // Two subtasks let detachTasks take c1 away while the parent still keeps c2.
        TaskItem parent = task("parent", "Parent");
        seed(parent, SyncState::created);
        seed(subtask("c1", "parent"), SyncState::created);
        seed(subtask("c2", "parent"), SyncState::created);
        // The only task in project p. It gives the cases that complete, trash, delete or demote
        // the project some contents to deal with.
        TaskItem inProject = task("pt", "In project");
        inProject.isInInbox = false;
        inProject.isAnytime = true;
        inProject.projectId = ID<Project>("p");
        seed(inProject, SyncState::created);
        // The flag, the fraction and the time are set together, so the row is a consistent
        // completed task. It isn't logged yet, which leaves sweepToLogbook something to do.
        TaskItem done = task("done", "Done");
        done.isCompleted = true;
        done.completion = 1;
        done.completedAt = at(1);
        seed(done, SyncState::created);
        // Already in the trash, as restoreFromTrash and deleteTasksPermanently need it to be.
        TaskItem gone = task("gone", "Gone");
        gone.isTrashed = true;
        gone.rare.set(&TaskRareFields::trashedAt, at(1));
        gone.rare.set(&TaskRareFields::trashedBatchId, QStringLiteral("batch"));
        seed(gone, SyncState::created);

        // The series template. Its anchor is the start date, matching the occurrence below, which
        // has a start date and no due date. Both revisions start at 1, so a case that writes the
        // rule begins with the two equal.
        TaskItem series = task("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", "Water the plants");
        series.isInInbox = false;
        series.isTemplate = true;
        RecurrenceRule rule;
        rule.rruleString = QStringLiteral("FREQ=DAILY");
        rule.dtstart = seriesStart;
        rule.dateAnchor = RecurrenceRule::DateAnchor::startDate;
        series.rare.set(&TaskRareFields::recurrence, rule);
        series.rare.set(&TaskRareFields::ruleRev, 1);
        series.rare.set(&TaskRareFields::ruleAckedRev, 1);
        seed(series, SyncState::created);
        // The slot of February 26, linked to the template by templateId. The cases deleteSeries,
        // shiftSchedule and applyToFuture name this occurrence instead of the template;
        // shiftSchedule moves it one day, to February 27.
        TaskItem occurrence = task("o1", "Water the plants");
        occurrence.isInInbox = false;
        occurrence.isAnytime = true;
        occurrence.rare.set(&TaskRareFields::templateId,
                            ID<TaskItem>("6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"));
        occurrence.rare.set(&TaskRareFields::occurrenceDate, DayDate{2024, 2, 26});
        occurrence.startDate = DayDate{2024, 2, 26};
        seed(occurrence, SyncState::created);

        // Set for at(20), so that updateReminder, which gives at(21), makes a real change.
        seed(Reminder{"r", "t", at(20), std::nullopt, false, at(1), at(1)}, SyncState::created);
        TaskCollection collection;
        collection.id = ID<TaskCollection>("col");
        collection.name = QStringLiteral("Errands");
        // The order starts at 5 so that reordering the only collection can still change its row;
        // the test demands a difference.
        collection.sortOrder = 5;
        collection.createdAt = at(1);
        collection.updatedAt = at(1);
        seed(collection, SyncState::created);
        // With t already in the plan, removeFromPlan and clearPlan have an entry to take out,
        // while addToPlan brings in c1 and p, which aren't there.
        seed(plan("pl", {"t"}), SyncState::created);
    }

public:
    // Static and public because cases() calls it from outside the class, with no fixture object at
    // hand.
    static Plan plan(const char* id, std::vector<ID<TaskItem>> tasks = {}) {
        Plan item;
        item.id = ID<Plan>(id);
        item.name = QStringLiteral("Week");
        item.taskIds = std::move(tasks);
        item.createdAt = at(1);
        item.updatedAt = at(1);
        return item;
    }
};

// The seed's rows, then apply, undo, redo, undo, redo: every row, sync columns included, as before and
// after each time. The clock stands still so that stamps match.
TEST_P(MutationTableTest, AppliesUndoesAndRedoesOnAWorkspaceFile) {
    // The same moment that the seeded reminder, collection and plan are stamped with, so a fresh
    // stamp alone can't make the later dump of those rows differ.
    clock->set(at(1));
    seedWorkspace();
    const Mutation mutation = GetParam().make(*this, handler);
    // Ties the label to the payload. The coverage test further down looks only at names, so a row
    // with the wrong mutation under a right name would slip through without this line.
    EXPECT_EQ(mutation.caseName(), QString::fromUtf8(GetParam().name));
    // A series template's rule revision only ever rises, so that an undone rule still reaches the server;
    // for the cases that write a rule it is left out of the comparison.
    const bool writesRule = mutation.is<Mutation::EditRule>() || mutation.is<Mutation::StopSeries>() ||
                            mutation.is<Mutation::ResumeSeries>() || mutation.is<Mutation::DeleteSeries>() ||
                            mutation.is<Mutation::SkipSlot>() || mutation.is<Mutation::RestoreSlot>() ||
                            mutation.is<Mutation::ShiftSchedule>();
    // For a rule-writing case the whole task table is replaced by a dump without the two revision
    // columns. The other task columns and the other tables are still compared in full.
    const auto dump = [&] {
        return database->writer().write([&](Connection& db) {
            DatabaseDump result = dumpDatabase(db);
            if (writesRule)
                result[QStringLiteral("task")] = dumpTable(
                    db, QStringLiteral("task"), {QStringLiteral("ruleRev"), QStringLiteral("ruleAckedRev")});
            return result;
        });
    };
    // Drops the undo steps that make may have left. Without this, the trashing done ahead of
    // deleteProjectPermanently would still be undoable and the check for no undo would fail. The
    // dump taken next therefore shows the prepared state, for example a series already stopped for
    // resumeSeries.
    undo.removeAllActions();
    const DatabaseDump before = dump();
    handler.apply(mutation);
    const DatabaseDump after = dump();
    // A mutation that did nothing would pass the undo and redo checks trivially, so each case must
    // change at least one row.
    EXPECT_NE(after, before);
    // These two can't be taken back. They must leave the emptied undo stack empty, and there is
    // nothing to go round the loop with.
    if (mutation.is<Mutation::DeleteTasksPermanently>() ||
        mutation.is<Mutation::DeleteProjectPermanently>()) {
        EXPECT_FALSE(undo.canUndo());
        return;
    }
    // The first round undoes what apply did; the second undoes what redo did. A redo that restores
    // the rows but records a wrong step back shows up only in the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(undo.canUndo());
        undo.undo();
        EXPECT_TRUE(sameDump(dump(), before));
        undo.redo();
        // Redo must give the rows of the first apply exactly, including the ids of rows that the
        // mutation created.
        EXPECT_TRUE(sameDump(dump(), after));
    }
}

// For cases that need no preparation. The payload is captured by value, so the table can outlive
// the expression that built it, and each call makes a new Mutation from it.
template <class Case> std::function<Mutation(WriterFixture&, MutationHandler&)> just(Case payload) {
    return [payload](WriterFixture&, MutationHandler&) { return Mutation(payload); };
}

// The list is a local static, built on the first call, so both the parameterised suite and the
// coverage test can use it without depending on the order in which globals are initialised.
const std::vector<TableCase>& cases() {
    using M = Mutation;
    static const std::vector<TableCase> all{
        {"createTask", just(M::CreateTask{WriterFixture::task("n"), std::nullopt})},
        {"setCompleted", just(M::SetCompleted{{"t"}, true})},
        {"setCompletion", just(M::SetCompletion{{"t"}, 0.5})},
        {"setFlagged", just(M::SetFlagged{{"t"}, true})},
        {"setOptions",
         just(M::SetOptions{"parent", TaskOptions::fromJson(QStringLiteral(R"({"subtaskCompletion":true})"))})},
        {"renameTask", just(M::RenameTask{"t", QStringLiteral("Renamed")})},
        {"setNotes", just(M::SetNotes{"t", QStringLiteral("Notes")})},
        {"setDates", just(M::SetDates{{"t"}, FieldChange<DayDate>::set(DayDate{2024, 3, 20}), {}})},
        {"setTags", just(M::SetTags{{"t"}, {"g2"}})},
        {"createTag",
         just(M::CreateTag{Tag{ID<Tag>("g3"), QStringLiteral("Home"), std::nullopt, std::nullopt, std::nullopt,
                               std::nullopt, std::nullopt, at(1), at(1)}})},
        {"renameTag", just(M::RenameTag{"g", QStringLiteral("Office")})},
        {"setTagColor", just(M::SetTagColor{"g", TagColorChoice::customColor(QStringLiteral("#ff0000"))})},
        {"setTagShortcut", just(M::SetTagShortcut{"g", QStringLiteral("w")})},
        {"setTagParent", just(M::SetTagParent{"g2", std::nullopt})},
        {"deleteTag", just(M::DeleteTag{"g"})},
        {"nestTasks", just(M::NestTasks{{"t"}, "parent", RankPosition<ID<TaskItem>>::end()})},
        {"detachTasks", just(M::DetachTasks{{"c1"}, GtdStatus::anytime, std::nullopt})},
        {"reorderTasks", just(M::ReorderTasks{{"t"}, ContainerKey::project("p"),
                                              RankPosition<ID<TaskItem>>::start(), {}})},
        {"assignToProject", just(M::AssignToProject{{"t"}, "p"})},
        {"assignToArea", just(M::AssignToArea{{"t"}, "a"})},
        {"deleteTasks", just(M::DeleteTasks{{"t"}})},
        {"setStatus", just(M::SetStatus{{"c1"}, GtdStatus::inbox})},
        {"moveToStatusGroup", just(M::MoveToStatusGroup{{"t"}, StatusGroupID::someday})},
        {"deferToUpcomingGroup", just(M::DeferToUpcomingGroup{{"t"}, DayDate{2024, 3, 20}})},
        {"makeRepeat", just(M::MakeRepeat{"t", [] {
                                              RecurrenceRule rule;
                                              rule.rruleString = QStringLiteral("FREQ=WEEKLY");
                                              return rule;
                                          }()})},
        {"editRule", just(M::EditRule{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", [] {
                                          // INTERVAL=2 is what differs from the seeded daily rule;
                                          // the anchor is repeated unchanged.
                                          RecurrenceRule rule;
                                          rule.rruleString = QStringLiteral("FREQ=DAILY;INTERVAL=2");
                                          rule.dateAnchor = RecurrenceRule::DateAnchor::startDate;
                                          return rule;
                                      }()})},
        {"stopSeries", just(M::StopSeries{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"})},
        {"resumeSeries",
         [](WriterFixture&, MutationHandler& handler) {
             // The seeded series is running, so it has to be stopped before there is anything to
             // resume.
             handler.apply(M::StopSeries{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"});
             return Mutation(M::ResumeSeries{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"});
         }},
        {"deleteSeries", just(M::DeleteSeries{"o1", std::nullopt})},
        {"undoMakeRepeat",
         [](WriterFixture&, MutationHandler& handler) {
             RecurrenceRule rule;
             rule.rruleString = QStringLiteral("FREQ=WEEKLY");
             // The id of the new template is known only after the repeat was made, so it is read
             // from the result instead of being written as a literal.
             const auto pair = handler.apply(M::MakeRepeat{"t", rule}).templateAndSource();
             EXPECT_TRUE(pair);
             return Mutation(M::UndoMakeRepeat{pair->templateId, pair->source});
         }},
        {"trashTasks", just(M::TrashTasks{{"parent"}, TrashScope::thisTask, true, std::nullopt})},
        {"trashProject", just(M::TrashProject{"p", TrashContents::trash, std::nullopt})},
        {"restoreFromTrash", just(M::RestoreFromTrash{EntitySelection{{"gone"}, {}}})},
        {"deleteTasksPermanently", just(M::DeleteTasksPermanently{{"gone"}})},
        {"deleteProjectPermanently",
         [](WriterFixture&, MutationHandler& handler) {
             // Project p is seeded outside the trash. Trashing it first, contents included, sets
             // up the state from which it is deleted for good.
             handler.apply(M::TrashProject{"p", TrashContents::trash, std::nullopt});
             return Mutation(M::DeleteProjectPermanently{"p"});
         }},
        {"sweepToLogbook", just(M::SweepToLogbook{EntitySelection{{"done"}, {}}})},
        {"restoreFromLogbook",
         [](WriterFixture&, MutationHandler& handler) {
             // The seeded task is completed but not logged, so it must be swept before it can be
             // restored.
             handler.apply(M::SweepToLogbook{EntitySelection{{"done"}, {}}});
             return Mutation(M::RestoreFromLogbook{EntitySelection{{"done"}, {}}});
         }},
        {"createProject", just(M::CreateProject{WriterFixture::project("q")})},
        {"updateProject", just(M::UpdateProject{"p", ProjectPatch{QStringLiteral("Renamed")}})},
        {"completeProject", just(M::CompleteProject{"p", RemainingTasks::complete})},
        {"reopenProject",
         [](WriterFixture&, MutationHandler& handler) {
             // Project p is seeded open, and completing it also completes its remaining task, so
             // reopening starts from both changes.
             handler.apply(M::CompleteProject{"p", RemainingTasks::complete});
             return Mutation(M::ReopenProject{"p"});
         }},
        {"deleteProject", just(M::DeleteProject{"p", DeleteContents::keep})},
        {"reorderProjects", just(M::ReorderProjects{{"p"}, std::nullopt, RankPosition<ID<Project>>::start()})},
        {"moveProjects", just(M::MoveProjects{{"p"}, ID<Area>("a")})},
        {"createArea", just(M::CreateArea{WriterFixture::area("a2")})},
        {"renameArea", just(M::RenameArea{"a", QStringLiteral("Home")})},
        {"setAreaCue", just(M::SetAreaCue{"a", QStringLiteral("#FF0000")})},
        {"deleteArea", just(M::DeleteArea{"a", DeleteContents::keep})},
        {"reorderAreas", just(M::ReorderAreas{{"a"}, RankPosition<ID<Area>>::start()})},
        {"addReminder", just(M::AddReminder{WriterFixture::reminder("r2", "t")})},
        {"updateReminder", just(M::UpdateReminder{"r", at(21), QStringLiteral("Now")})},
        {"removeReminder", just(M::RemoveReminder{"r"})},
        {"markReminderSent", just(M::MarkReminderSent{"r"})},
        {"createCollection", just(M::CreateCollection{[] {
             TaskCollection collection;
             collection.id = ID<TaskCollection>("col2");
             collection.name = QStringLiteral("Calls");
             return collection;
         }()})},
        {"updateCollection", just(M::UpdateCollection{"col", CollectionPatch{QStringLiteral("Shopping")}})},
        {"deleteCollection", just(M::DeleteCollection{"col"})},
        {"reorderCollections", just(M::ReorderCollections{{"col"}})},
        {"createPlan", just(M::CreatePlan{MutationTableTest::plan("pl2")})},
        {"updatePlan", just(M::UpdatePlan{"pl", PlanPatch{QStringLiteral("Month")}})},
        {"deletePlan", just(M::DeletePlan{"pl"})},
        {"setActivePlan", just(M::SetActivePlan{ID<Plan>("pl")})},
        {"addToPlan", just(M::AddToPlan{"pl", {"c1"}, {"p"}})},
        {"removeFromPlan", just(M::RemoveFromPlan{"pl", {"t"}, {}})},
        {"clearPlan", just(M::ClearPlan{"pl"})},
        {"promoteTask", just(M::PromoteTask{"parent", std::nullopt, std::nullopt, "np", std::nullopt})},
        {"demoteProject", just(M::DemoteProject{"p", std::nullopt, {}, "nt", std::nullopt})},
        {"restore",
         [](WriterFixture&, MutationHandler& handler) {
             // The mutation under test is the inverse of a rename. The first dump therefore holds
             // the title Renamed and the second holds Task, and undoing the restore brings Renamed
             // back.
             return handler.apply(M::RenameTask{"t", QStringLiteral("Renamed")}).inverse();
         }},
        {"skipSlot", just(M::SkipSlot{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", DayDate{2024, 3, 5}})},
        {"restoreSlot",
         [](WriterFixture&, MutationHandler& handler) {
             // Uses the same day as the skip, since only a skipped slot can be given back.
             handler.apply(M::SkipSlot{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", DayDate{2024, 3, 5}});
             return Mutation(M::RestoreSlot{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", DayDate{2024, 3, 5}});
         }},
        {"materialiseEarly", just(M::MaterialiseEarly{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", DayDate{2024, 3, 10}, std::nullopt})},
        {"shiftSchedule", just(M::ShiftSchedule{"o1", DayDate{2024, 2, 27}})},
        {"applyToFuture",
         just(M::ApplyToFuture{"o1", {SeriesFutureField{SeriesFutureField::Title{QStringLiteral("Plants")}}}})},
    };
    return all;
}

// The generator names each instance after its case, so a failure reads as createTask or setTags
// instead of an index.
INSTANTIATE_TEST_SUITE_P(EveryCase, MutationTableTest, testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The count and the name lookup only work together. With three cases and the rows a, b, b the
// count fits but c is missing; with a, b, c, c each name is found but the count is four. Passing
// both leaves one row for each case.
TEST(MutationTable, CoversEveryCaseOnceAndEveryCaseIsRouted) {
    QSet<QString> names;
    for (const TableCase& entry : cases())
        names.insert(QString::fromUtf8(entry.name));
    EXPECT_EQ(cases().size(), size_t(Mutation::caseCount));
    for (int number = 0; number < Mutation::caseCount; ++number) {
        EXPECT_TRUE(names.contains(Mutation::caseNameOf(number))) << number;
        EXPECT_TRUE(MutationWriter::isRouted(number)) << Mutation::caseNameOf(number).toStdString();
    }
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

TEST(MutationHash, EqualMutationsHashEquallyAndKeyASet) {
    const Mutation flag = Mutation::SetFlagged{{"a", "b"}, true};
    EXPECT_EQ(qHash(flag), qHash(Mutation(Mutation::SetFlagged{{"a", "b"}, true})));
    // Different values may share a hash in general, so this holds for the chosen ids and isn't a
    // rule for all mutations. The next check keeps the ids and changes the case, so the case must
    // count in the hash as well.
    EXPECT_NE(qHash(flag), qHash(Mutation(Mutation::SetFlagged{{"a", "c"}, true})));
    EXPECT_NE(qHash(flag), qHash(Mutation(Mutation::DeleteTasks{{"a", "b"}})));
    // Five go in and four stay. The second equals flag and is dropped, the third differs only in
    // its value, and the last two share a series id but are different cases.
    const QSet<Mutation> set{flag, Mutation::SetFlagged{{"a", "b"}, true},
                             Mutation::SetFlagged{{"a", "b"}, false},
                             Mutation::StopSeries{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b"},
                             Mutation::SkipSlot{"6f1c2b3a-4d5e-4f60-8a7b-9c0d1e2f3a4b", DayDate{2024, 3, 5}}};
    EXPECT_EQ(set.size(), 4);
}

} // namespace
} // namespace vorlenk::test
