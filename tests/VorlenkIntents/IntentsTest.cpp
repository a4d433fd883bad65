/*
 * Runs the add, complete and show-list intents and the task and project queries against the
 * fixture's command layer. The intents and queries are built without a workspace; they reach one
 * through IntentHost, where SetUp installs the command layer, a presenter and a callback run after
 * writes. An intent answers with a value or throws IntentError, while a query with nothing to
 * offer answers with an empty list. Writes show in the store's snapshot after pump(), so the tests
 * pump before they look at stored tasks. TearDown empties IntentHost again, because it is shared
 * between tests.
 */
#include "VorlenkIntents/AddTaskIntent.h"
#include "VorlenkIntents/CompleteTaskIntent.h"
#include "VorlenkIntents/GtdListAppEnum.h"
#include "VorlenkIntents/IntentError.h"
#include "VorlenkIntents/IntentHost.h"
#include "VorlenkIntents/ProjectEntityQuery.h"
#include "VorlenkIntents/ShowListIntent.h"
#include "VorlenkIntents/TaskEntityQuery.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "support/FullDiskFiles.h"

namespace vorlenk::test {
namespace {

struct CountingPresenter : MainWindowPresenting {
    // Mutable because presentMainWindow() is const in the interface.
    mutable int presented = 0;
    void presentMainWindow() const override { ++presented; }
};

// The intents and queries against a window's command layer over a real workspace file (the common
// commands workspace, plus a completed task, a header, a template, a trashed task, an accented title
// and closed projects).
class Intents : public CommandsFixture {
protected:
    std::shared_ptr<CountingPresenter> presenter = std::make_shared<CountingPresenter>();
    // Counts the runs of the callback given to IntentHost, not the rows written. It has to stay at
    // 0 when an intent is refused.
    int writes = 0;

    // The common workspace is seeded first, since the header below is put into its project "p".
    void seed() override {
        CommandsFixture::seed();
        for (const TaskItem& t : {
                 with("done",
                      [](TaskItem& t) { t.isInInbox = true, t.isCompleted = true, t.completion = 1; }),
                 with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }),
                 with("tpl", [](TaskItem& t) { t.isTemplate = true; }),
                 with("gone", [](TaskItem& t) { t.isInInbox = true, t.isTrashed = true; }),
                 with("cafe",
                      [](TaskItem& t) { t.isInInbox = true, t.title = QStringLiteral("Café order"); }),
                 // As another computer stored it: one emoji under 100,000 combining marks.
                 with("piled",
                      [](TaskItem& t) {
                          t.isInInbox = true;
                          t.title = QString::fromUtf8("\xF0\x9F\x98\x80") + QString(100000, QChar(0x0301));
                      }),
             })
            put(t);
        putProject("closed", "Closed plans", std::nullopt, [](Project& p) { p.isCompleted = true; });
        // The area goes in before the project that names it.
        putArea("home", "Home");
        putProject("q", "Quiet house", ID<Area>("home"));
    }

    void SetUp() override {
        CommandsFixture::SetUp();
        // The pointer shares ownership with an empty shared_ptr<void>, so it refers to actions
        // without ever deleting it; the fixture keeps ownership. The callback holds the fixture
        // itself by this, so neither may be left installed once the test is over.
        IntentHost::install(std::shared_ptr<IntentPerforming>(std::shared_ptr<void>(), &actions), presenter,
                            [this] { ++writes; });
    }
    // Without this, IntentHost would keep a pointer to actions and a callback into a fixture that
    // no longer exists.
    void TearDown() override { IntentHost::install(nullptr, nullptr, {}); }

    // Returns the case an intent was refused with. When nothing is thrown, ADD_FAILURE has already
    // failed the test, so the value returned after it just completes the function, even where the
    // caller expects that very case.
    static IntentError::Case refusal(const std::function<void()>& perform) {
        try {
            perform();
        } catch (const IntentError& error) {
            return error.which();
        }
        ADD_FAILURE() << "no IntentError";
        return IntentError::Case::workspaceUnavailable;
    }

    // Pumps first, so that the write has arrived by the time the task is looked up by the entity's
    // identifier.
    TaskItem added(const TaskEntity& entity) {
        pump();
        return stored(entity.id.toUtf8().constData());
    }
};

TEST_F(Intents, BeforeInstallationEveryIntentIsRefusedAndEveryQueryIsEmpty) {
    // Undoes what SetUp installed, which leaves the host as it is before a workspace has been
    // opened.
    IntentHost::install(nullptr, nullptr, {});
    const qint64 before = store.snapshot().tasks.size();
    for (const auto& perform : std::vector<std::function<void()>>{
             [] {
                 AddTaskIntent{QStringLiteral("Buy milk"), {}, {}, {}}.perform();
             },
             [] {
                 CompleteTaskIntent{{QStringLiteral("a"), QStringLiteral("a")}}.perform();
             },
             [] { ShowListIntent{GtdListAppEnum::today}.perform(); }}) {
        EXPECT_EQ(refusal(perform), IntentError::Case::workspaceUnavailable);
    }
    EXPECT_EQ(IntentError::text(IntentError::Case::workspaceUnavailable),
              QStringLiteral("Vorlenk could not open your workspace."));
    // Queries have no refusal of their own to report here: without a host they answer with nothing
    // instead of throwing.
    EXPECT_TRUE(TaskEntityQuery{}.entitiesMatching({}).empty());
    EXPECT_TRUE(TaskEntityQuery{}.entities({QStringLiteral("a")}).empty());
    EXPECT_TRUE(TaskEntityQuery{}.suggestedEntities().empty());
    EXPECT_TRUE(ProjectEntityQuery{}.entitiesMatching({}).empty());
    // Lets a write that was queued by mistake arrive before the tasks are counted.
    pump();
    EXPECT_EQ(qint64(store.snapshot().tasks.size()), before);
    EXPECT_EQ(writes, 0);
}

TEST_F(Intents, AddingReadsTheTitleWithTheCaptureGrammarAndAnswersTheCleanedTitle) {
    // "#errands" is read as a tag and taken out of the title, so both the answer and the stored
    // task say "Buy milk". Without a list or project the task goes to the inbox.
    const TaskEntity entity = AddTaskIntent{QStringLiteral("Buy milk #errands"), {}, {}, {}}.perform();
    EXPECT_EQ(entity.title, QStringLiteral("Buy milk"));
    const TaskItem task = added(entity);
    EXPECT_EQ(task.title, QStringLiteral("Buy milk"));
    EXPECT_EQ(task.tagIds.size(), 1u);
    EXPECT_TRUE(task.isInInbox);
    // One add counts as one write, although it brings a new tag along with the task.
    EXPECT_EQ(writes, 1);
}

TEST_F(Intents, AddingOnlyATagIsNothingToAddAndWritesNothing) {
    const size_t before = store.snapshot().tasks.size();
    // Once the tag is taken out no title is left, and the add is refused before the tag or a task
    // is stored.
    EXPECT_EQ(refusal([] {
                  AddTaskIntent{QStringLiteral("#errands"), {}, {}, {}}.perform();
              }),
              IntentError::Case::nothingToAdd);
    EXPECT_EQ(IntentError::text(IntentError::Case::nothingToAdd),
              QStringLiteral("The title has no text to add."));
    pump();
    EXPECT_EQ(store.snapshot().tasks.size(), before);
    EXPECT_EQ(writes, 0);
}

// The files of the workspace go through a layer that can fail every write as a full disk does.
struct OnFullDiskFiles {
    FullDiskFiles files{FullDiskFiles::Use::byDefault, FullDiskFiles::Failure::full};
};

// The order of the bases matters. Bases are built from left to right and destroyed in reverse, so
// the failing file layer is in place before the fixture is built and goes away after it.
class IntentsOnARefusingWorkspace : public OnFullDiskFiles, public Intents {
protected:
    // The workspace file stops taking writes while open, as one that can only be read does.
    void setQueryOnly(bool only) {
        database->writer().writeWithoutTransaction([&](Connection& db) {
            db.execute(only ? QStringLiteral("PRAGMA query_only = ON")
                            : QStringLiteral("PRAGMA query_only = OFF"));
        });
    }
};

TEST_F(IntentsOnARefusingWorkspace, AWriteTheWorkspaceRefusesSaysWhyAndChangesNothing) {
    const struct {
        const char* name;
        // Called with true to start the refusal and with false to lift it, so each case can clean
        // up before the next one runs.
        std::function<void(bool)> refuse;
        QString text;
    } cases[] = {
        {"full disk", [](bool refuse) { FullDiskFiles::armed = refuse; },
         QStringLiteral("The task could not be saved: the disk is full.")},
        {"read-only file", [this](bool refuse) { setQueryOnly(refuse); },
         QStringLiteral("The task could not be saved: the workspace can only be read.")},
    };
    const size_t before = store.snapshot().tasks.size();
    // Gives the text of the refusal. If the write goes through, the failure is recorded and the
    // empty text does not match the expected one either.
    const auto refusedWith = [](const std::function<void()>& perform) -> QString {
        try {
            perform();
        } catch (const IntentError& error) {
            EXPECT_EQ(error.which(), IntentError::Case::writeFailed);
            return error.text();
        }
        ADD_FAILURE() << "written";
        return {};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refuse(true);
        // The add is tried with a generated identifier and with a chosen one; both have to fail
        // with the same text.
        for (const std::optional<QString>& id :
             {std::optional<QString>(), std::optional<QString>(QStringLiteral("keyed"))})
            EXPECT_EQ(refusedWith([&] {
                          AddTaskIntent intent{QStringLiteral("Buy milk #errands"), {}, {}, {}};
                          intent.id = id;
                          intent.perform();
                      }),
                      c.text);
        EXPECT_EQ(refusedWith([] {
                      CompleteTaskIntent{{QStringLiteral("a"), QStringLiteral("a")}}.perform();
                  }),
                  c.text);
        // The refusal is lifted before the checks, so a write that was merely held back would now
        // get through and be noticed.
        c.refuse(false);
        pump();
        EXPECT_EQ(store.snapshot().tasks.size(), before);
        // The title names a tag that does not exist yet. A refused add must not leave that tag
        // behind without its task.
        EXPECT_TRUE(store.snapshot().tags.empty());
        EXPECT_FALSE(stored("a").isCompleted);
        EXPECT_EQ(writes, 0);
    }
    // Once the workspace takes writes again, so does the add, under the identifier asked for.
    AddTaskIntent intent{QStringLiteral("Buy milk"), {}, {}, {}};
    // The identifier was used by the refused adds above. It can be taken now because they stored
    // nothing under it.
    intent.id = QStringLiteral("keyed");
    EXPECT_EQ(added(intent.perform()).id, ID<TaskItem>("keyed"));
}

TEST_F(Intents, ALongTitleIsCutToItsFirstThousandCharacters) {
    // The title has no spaces or marks, so 1200 characters are 1200 code units and the cut leaves
    // exactly 1000.
    const TaskEntity entity = AddTaskIntent{QString(1200, u'x'), {}, {}, {}}.perform();
    EXPECT_EQ(added(entity).title.size(), 1000);
    // Characters are what a reader sees: a letter with its combining accent counts once.
    const QString accented = QString(1000, u'e') + QChar(0x0301) + QStringLiteral("f");
    // The title has 1002 code units but 1001 characters: 999 plain letters, one letter with its
    // accent, and the "f". Just the "f" is cut, which leaves 1001 code units; counting units would
    // have cut the accent off its letter.
    EXPECT_EQ(added(AddTaskIntent{accented, {}, {}, {}}.perform()).title, accented.chopped(1));
}

TEST_F(Intents, NotesGivenReplaceTheTitlesNotesUnlessTheyAreBlank) {
    const TaskEntity kept =
        AddTaskIntent{QStringLiteral("Call (ask about dates)"), QStringLiteral("  \n "), {}, {}}.perform();
    // The part of the title in brackets becomes the notes. Notes made of nothing but spaces and
    // line breaks count as not given, so they do not erase it.
    EXPECT_EQ(added(kept).notes, QStringLiteral("ask about dates"));
    const TaskEntity replaced =
        AddTaskIntent{QStringLiteral("Write (old)"), QStringLiteral("  new notes \n"), {}, {}}.perform();
    // Given notes replace "old" instead of being joined to it, and are trimmed at both ends.
    EXPECT_EQ(added(replaced).notes, QStringLiteral("new notes"));
}

TEST_F(Intents, TheListAndProjectParametersOverrideWhatTheTitleSays) {
    // Taken from the query, as a caller would pick a project; at(0) throws if the project is not
    // offered.
    const ProjectEntity quiet = ProjectEntityQuery{}.entities({QStringLiteral("q")}).at(0);
    struct Case {
        QString title;
        std::optional<GtdListAppEnum> list;
        std::optional<ProjectEntity> project;
        std::optional<QString> projectId;
        bool inInbox;
        bool inToday;
    };
    const std::vector<Case> cases{
        // Inbox with a project: into the project, no box.
        {QStringLiteral("One"), GtdListAppEnum::inbox, quiet, QStringLiteral("q"), false, false},
        // Inbox without a project: the project the title names is dropped.
        {QStringLiteral("Two @Plans"), GtdListAppEnum::inbox, std::nullopt, std::nullopt, true, false},
        // Today wins over the box the title names.
        {QStringLiteral("Three @someday"), GtdListAppEnum::today, std::nullopt, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        const TaskEntity entity = AddTaskIntent{c.title, {}, c.list, c.project}.perform();
        const TaskItem task = added(entity);
        // Turns the stored identifier into plain text, so that a task without a project compares
        // equal to an absent expectation.
        EXPECT_EQ(task.projectId ? std::optional<QString>(task.projectId->rawValue) : std::nullopt,
                  c.projectId)
            << c.title.toStdString();
        EXPECT_EQ(task.isInInbox, c.inInbox) << c.title.toStdString();
        EXPECT_EQ(task.isInToday, c.inToday) << c.title.toStdString();
        // Matters most for the third case, whose title asks for someday while the list parameter
        // says today.
        EXPECT_FALSE(task.isInSomedayMaybe) << c.title.toStdString();
    }
}

TEST_F(Intents, CompletingAnswersWithTheEntitysTitleAndCallsAfterWriteOnlyForARealCompletion) {
    const QString answer =
        CompleteTaskIntent{{QStringLiteral("a"), QStringLiteral("Picked title")}}.perform();
    // The answer repeats the title the entity carries, not the one in the workspace, so it speaks
    // of the task as the caller picked it.
    EXPECT_EQ(answer, QStringLiteral("Completed “Picked title”."));
    pump();
    EXPECT_TRUE(stored("a").isCompleted);
    EXPECT_EQ(writes, 1);

    // Completing a task a second time is no error: it answers with another sentence, and the write
    // count stays at 1.
    const QString again = CompleteTaskIntent{{QStringLiteral("a"), QStringLiteral("Picked title")}}.perform();
    EXPECT_EQ(again, QStringLiteral("“Picked title” is already completed."));
    EXPECT_EQ(writes, 1);

    // An identifier that matches no task is refused, unlike a task that is merely completed
    // already.
    EXPECT_EQ(refusal([] {
                  CompleteTaskIntent{{QStringLiteral("nowhere"), QStringLiteral("x")}}.perform();
              }),
              IntentError::Case::taskVanished);
    EXPECT_EQ(IntentError::text(IntentError::Case::taskVanished),
              QStringLiteral("That task no longer exists."));
}

TEST_F(Intents, CompletingATaskWithOpenSubtasksAsksNothing) {
    // perform() goes straight through without a confirmation step. The parent's own state is what
    // is checked here, not what becomes of its subtasks.
    CompleteTaskIntent{{QStringLiteral("par"), QStringLiteral("par")}}.perform();
    pump();
    EXPECT_TRUE(stored("par").isCompleted);
}

TEST_F(Intents, ShowingAListSelectsItAndBringsTheWindowForwardWhenItCan) {
    ShowListIntent{GtdListAppEnum::waiting}.perform();
    EXPECT_EQ(navigation.selections.value(AppView::lists), SidebarItem::list(GtdList::waitingFor));
    EXPECT_EQ(presenter->presented, 1);

    // Without a presenter the list is still selected; just bringing the window forward is skipped,
    // so the count stays at 1.
    IntentHost::setPresenter(nullptr);
    ShowListIntent{GtdListAppEnum::today}.perform();
    EXPECT_EQ(navigation.selections.value(AppView::lists), SidebarItem::list(GtdList::today));
    EXPECT_EQ(presenter->presented, 1);
    // Showing a list changes the navigation, not the workspace, so the callback after writes does
    // not run.
    EXPECT_EQ(writes, 0);
}

TEST_F(Intents, TaskQueriesOfferOnlyOpenTasks) {
    const QStringList closed{QStringLiteral("done"), QStringLiteral("hd"), QStringLiteral("tpl"),
                             QStringLiteral("gone")};
    // A completed task, a header, a template and a trashed task, each asked for by its identifier:
    // even an exact request does not bring them back.
    EXPECT_TRUE(TaskEntityQuery{}.entities(closed).empty());
    const std::vector<TaskEntity> asked =
        TaskEntityQuery{}.entities({QStringLiteral("b"), QStringLiteral("b")});
    // An identifier asked for twice is answered twice; duplicates are not folded together.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].id, QStringLiteral("b"));

    QStringList blank;
    // Text made of spaces filters nothing out, so open tasks are offered, still without the closed
    // ones.
    for (const TaskEntity& entity : TaskEntityQuery{}.entitiesMatching(QStringLiteral("   ")))
        blank << entity.id;
    for (const QString& id : closed)
        EXPECT_FALSE(blank.contains(id)) << id.toStdString();
    EXPECT_TRUE(blank.contains(QStringLiteral("a")));

    CompleteTaskIntent{{QStringLiteral("a"), QStringLiteral("a")}}.perform();
    pump();
    EXPECT_TRUE(TaskEntityQuery{}.entities({QStringLiteral("a")}).empty());
}

// A task is named by no more of its title than a title holds, however long another computer stored it:
// `vorlenk tasks` prints a line, not megabytes.
TEST_F(Intents, ATaskIsNamedByNoMoreOfItsTitleThanATitleHolds) {
    const std::vector<TaskEntity> named = TaskEntityQuery{}.entities({QStringLiteral("piled")});
    ASSERT_EQ(named.size(), 1u);
    // The stored title is 100,002 code units long, the emoji taking two of them. The name holds at
    // most 32, and it still begins with the whole emoji, so the cut does not split its pair.
    EXPECT_LE(named[0].title.size(), 32);
    EXPECT_TRUE(named[0].title.startsWith(QString::fromUtf8("\xF0\x9F\x98\x80")));
    // A task without a title gives an empty name.
    EXPECT_EQ(TaskEntity::from(TaskItem{}).title, QString());
}

TEST_F(Intents, TaskSearchIgnoresCaseButNotAccentsAndStopsAtTwenty) {
    // "CAFÉ" finds "Café order" because just the case differs; the plain "cafe" on the next line
    // does not.
    EXPECT_EQ(TaskEntityQuery{}.entitiesMatching(QStringLiteral("CAFÉ")).size(), 1u);
    EXPECT_TRUE(TaskEntityQuery{}.entitiesMatching(QStringLiteral("cafe")).empty());
    // An accent typed as a letter and a combining mark is the same letter, written either way, as quick
    // find reads it.
    EXPECT_EQ(TaskEntityQuery{}.entitiesMatching(QStringLiteral("cafe\u0301")).size(), 1u);
    AddTaskIntent{QStringLiteral("Cre\u0300me order"), {}, {}, {}}.perform();
    pump();
    // The other way round: here the stored title has the separate combining mark and the search
    // has the single letter.
    EXPECT_EQ(TaskEntityQuery{}.allMatching(QStringLiteral("CRÈME")).size(), 1u);
    for (int index = 0; index < 25; ++index)
        AddTaskIntent{QStringLiteral("Errand %1").arg(index), {}, {}, {}}.perform();
    pump();
    // Of the 25 tasks just added, entitiesMatching() gives the first 20, while allMatching() has
    // no such limit and gives all 25.
    EXPECT_EQ(TaskEntityQuery{}.entitiesMatching(QStringLiteral("errand")).size(), 20u);
    EXPECT_EQ(TaskEntityQuery{}.allMatching(QStringLiteral("errand")).size(), 25u);
}

TEST_F(Intents, TodaysSuggestionsComeFromTheTodayList) {
    const std::vector<TaskEntity> suggested = TaskEntityQuery{}.suggestedEntities();
    ASSERT_FALSE(suggested.empty());
    EXPECT_EQ(suggested.front().id, QStringLiteral("t1"));
}

TEST_F(Intents, ProjectQueriesOfferOpenProjectsWithTheirArea) {
    EXPECT_TRUE(ProjectEntityQuery{}.entities({QStringLiteral("closed")}).empty());
    const std::vector<ProjectEntity> found = ProjectEntityQuery{}.entitiesMatching(QStringLiteral("QUIET"));
    ASSERT_EQ(found.size(), 1u);
    // The area is given by its identifier, not by its name. A project outside an area has none, as
    // "p" shows below.
    EXPECT_EQ(found[0].areaId, QStringLiteral("home"));
    const std::vector<ProjectEntity> plans = ProjectEntityQuery{}.entities({QStringLiteral("p")});
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].areaId, std::nullopt);
    QStringList all;
    for (const ProjectEntity& project : ProjectEntityQuery{}.suggestedEntities())
        all << project.id;
    // The completed project is missing, and the comparison also fixes the order.
    EXPECT_EQ(all, (QStringList{QStringLiteral("p"), QStringLiteral("q")}));
}

TEST(GtdListAppEnum, NamesItsListsByPositionWithTheirOwnRawValues) {
    // The raw value is "waiting", although the list it stands for is called waitingFor in GtdList;
    // the longer word is not accepted as another spelling.
    EXPECT_EQ(gtdListAppEnumFromRaw(QStringLiteral("waitingFor")), std::nullopt);
    EXPECT_EQ(gtdListAppEnumFromRaw(QStringLiteral("waiting")), GtdListAppEnum::waiting);
    EXPECT_EQ(gtdList(GtdListAppEnum::waiting), GtdList::waitingFor);
    EXPECT_EQ(gtdList(GtdListAppEnum::upcoming), GtdList::upcoming);
    EXPECT_EQ(displayName(GtdListAppEnum::waiting), QStringLiteral("Waiting For"));
    // Going to the raw text and back must give the same list, so two lists sharing one raw value
    // would fail here.
    for (const GtdListAppEnum list : allGtdListAppEnums)
        EXPECT_EQ(gtdListAppEnumFromRaw(toRaw(list)), list);
}

} // namespace
} // namespace vorlenk::test
