#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "WriterFixture.h"

#include <functional>

namespace vorlenk::test {
namespace {

// Each case seeds never-synced rows and applies its mutations with the clock standing still, so that
// undo and redo must give back every row, sync columns included, exactly as it was.
struct UndoCase {
    const char* name;
    std::function<void(WriterFixture&)> seed;
    std::vector<Mutation> mutations;
};

class UndoRedoTest : public WriterFixture, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoRedoTest, RestoresEveryRow) {
    clock->set(at(1));
    GetParam().seed(*this);
    for (const Mutation& mutation : GetParam().mutations) {
        SCOPED_TRACE(mutation.caseName().toStdString());
        const DatabaseDump before = dump();
        const ChangeSet changes = handler.apply(mutation);
        expectStamped(changes, at(1));
        const DatabaseDump after = dump();
        EXPECT_NE(after, before);
        // Twice round, so nothing is lost across apply, undo, redo, undo.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            undo.undo();
            EXPECT_EQ(dump(), before);
            undo.redo();
            EXPECT_EQ(dump(), after);
        }
    }
}

void family(WriterFixture& f, const char* parentOptions = nullptr) {
    f.seed(WriterFixture::project("p"), SyncState::created);
    TaskItem parent = WriterFixture::task("parent", "Parent");
    if (parentOptions)
        parent.rare.set(&TaskRareFields::optionsJSON, QString::fromUtf8(parentOptions));
    f.seed(parent, SyncState::created);
    f.seed(WriterFixture::subtask("c1", "parent"), SyncState::created);
    f.seed(WriterFixture::subtask("c2", "parent"), SyncState::created);
    f.seed(Reminder{"r", "c1", at(20), std::nullopt, false, at(1), at(1)}, SyncState::created);
}

const char* followUp = R"({"onComplete":[{"gtd":"today","title":"Next: {title}","type":"createTask"}]})";

INSTANTIATE_TEST_SUITE_P(
    Writers, UndoRedoTest,
    testing::Values(
        UndoCase{"creation",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::CreateTask{WriterFixture::task("n"), std::nullopt},
                  Mutation::CreateTask{WriterFixture::subtask("c3", "parent"), std::nullopt}}},
        UndoCase{"completionWithSubtasksAndParent",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::SetCompleted{{"parent"}, true}, Mutation::SetCompleted{{"c1"}, false},
                  Mutation::SetCompletion{{"c2"}, 0.5}}},
        UndoCase{"completionPropagatingToParent",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::SetCompleted{{"c1", "c2"}, true}}},
        UndoCase{"movesWithSubtaskAlignment",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::AssignToProject{{"c1"}, "p"}, Mutation::AssignToArea{{"parent"}, "x"}}},
        UndoCase{"deletionOfNeverSyncedTask",
                 [](WriterFixture& f) {
                     family(f);
                     f.seedAttachment("a-local", "c1", SyncState::created);
                     f.seedAttachment("a-uploaded", "c1");
                 },
                 {Mutation::DeleteTasks{{"c1"}}}},
        UndoCase{"trash",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::TrashTasks{{"parent"}, TrashScope::thisTask, true, std::nullopt},
                  Mutation::TrashProject{"p", TrashContents::trash, std::nullopt}}},
        UndoCase{"followUpCreationAndTakeBack",
                 [](WriterFixture& f) { family(f, followUp); },
                 {Mutation::SetCompleted{{"parent"}, true}, Mutation::SetCompleted{{"parent"}, false}}},
        UndoCase{"projects",
                 [](WriterFixture& f) { family(f); },
                 {Mutation::CreateProject{WriterFixture::project("q")},
                  Mutation::CompleteProject{"p", RemainingTasks::complete},
                  Mutation::ReorderProjects{{"p"}, std::nullopt, RankPosition<ID<Project>>::start()},
                  Mutation::DeleteProject{"p", DeleteContents::keep}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorlenk::test
