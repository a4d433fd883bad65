#include "VorlenkUI/Shell/QuickEntryModel.h"

#include "VorlenkUI/Shell/ShellFixture.h"

namespace vorlenk::test {
namespace {

class QuickEntryModelTest : public ShellFixture {
public:
    std::unique_ptr<QuickEntryModel> model;

    void SetUp() override {
        ShellFixture::SetUp();
        model = std::make_unique<QuickEntryModel>(stores->actions());
    }
    std::optional<TaskItem> taskTitled(const QString& title) {
        for (const TaskItem& task : store.snapshot().tasks)
            if (task.title == title)
                return task;
        return std::nullopt;
    }
};

TEST_F(QuickEntryModelTest, TheDestinationTitleNamesWhereACaptureGoes) {
    const std::vector<std::tuple<const char*, CaptureDestination, const char*>> cases{
        {"", CaptureDestination::inbox(), "Inbox"},
        {"", CaptureDestination{std::nullopt, std::nullopt}, "Inbox"},
        {"", CaptureDestination{std::nullopt, CaptureBox::today}, "Today"},
        {"", CaptureDestination{CaptureLocation::project(garden, std::nullopt), std::nullopt}, "Garden"},
        {"", CaptureDestination{CaptureLocation::area(home), CaptureBox::someday}, "Home \u00b7 Someday"},
        {"",
         CaptureDestination{CaptureLocation::project(ID<Project>("gone"), std::nullopt), CaptureBox::waiting},
         "? \u00b7 Waiting For"},
        // The text's own "@" word overrides the seed's location and keeps its box.
        {"Plant tulips @Garden", CaptureDestination{CaptureLocation::inbox(), CaptureBox::anytime},
         "Garden \u00b7 Anytime"},
        // An outline goes to the seed whatever its lines say.
        {"One @Garden\nTwo", CaptureDestination::inbox(), "Inbox"},
    };
    for (const auto& [text, seed, title] : cases) {
        SCOPED_TRACE(text);
        model->open(seed, QString::fromUtf8(text), std::nullopt);
        EXPECT_EQ(model->destinationTitle(), QString::fromUtf8(title));
    }
}

TEST_F(QuickEntryModelTest, LinesCountOnlyWhenNotBlank) {
    const std::vector<std::tuple<const char*, bool, int>> cases{
        {"Buy milk", false, 0},
        {"\n  Buy milk \n\t\n", false, 0},
        {"Buy milk\nCall mum", true, 2},
        {"Trip\n  Book train\n  Pack\nReturn", true, 4},
        {"", false, 0}};
    for (const auto& [text, outline, count] : cases) {
        model->setText(QString::fromUtf8(text));
        EXPECT_EQ(model->isOutline(), outline) << text;
        EXPECT_EQ(model->outlineTaskCount(), count) << text;
    }
}

TEST_F(QuickEntryModelTest, ACaptureIsCreatedThroughTheCommandLayerAndSummarised) {
    model->open(CaptureDestination::inbox(), QStringLiteral("Plant tulips @Garden (by the fence)"),
                QStringLiteral("From the catalogue"));
    EXPECT_TRUE(model->canCommit());
    published([&] { EXPECT_TRUE(model->commit()); });
    const auto created = taskTitled(QStringLiteral("Plant tulips"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->projectId, garden);
    EXPECT_EQ(created->notes, QStringLiteral("From the catalogue\n\nby the fence"));
    EXPECT_EQ(model->lastCommitSummary(), QStringLiteral("Added Plant tulips to Garden"));
    EXPECT_EQ(model->text(), QString());
    EXPECT_FALSE(model->hasPrefillNotes());
    // The seed stays for the next capture of a panel kept open.
    EXPECT_EQ(model->seed(), CaptureDestination::inbox());
}

TEST_F(QuickEntryModelTest, TagsALinkCouldNotSpellAreAddedWithTheCapture) {
    model->open(CaptureDestination::inbox(), QStringLiteral("Buy milk #errands"), std::nullopt);
    model->setExtraTags({QStringLiteral("corner shop"), QStringLiteral("Errands")});
    published([&] { EXPECT_TRUE(model->commit()); });
    waitUntil([&] { return taskTitled(QStringLiteral("Buy milk")).has_value(); });
    const auto created = taskTitled(QStringLiteral("Buy milk"));
    ASSERT_TRUE(created);
    QStringList names;
    for (const ID<Tag>& id : created->tagIds)
        if (const auto tag = store.tag(id))
            names << tag->name;
    names.sort();
    EXPECT_EQ(names, (QStringList{"corner shop", "errands"}));
    EXPECT_TRUE(model->extraTags().isEmpty());
}

TEST_F(QuickEntryModelTest, AnOutlineBecomesSeveralTasksInTheSeed) {
    model->open(CaptureDestination{CaptureLocation::project(garden, std::nullopt), std::nullopt},
                QStringLiteral("Seeds\nCompost\n"), std::nullopt);
    published([&] { EXPECT_TRUE(model->commit(false)); });
    EXPECT_EQ(model->lastCommitSummary(), QStringLiteral("Added 2 tasks to Garden"));
    EXPECT_EQ(model->text(), QStringLiteral("Seeds\nCompost\n"));
    for (const char* title : {"Seeds", "Compost"}) {
        waitUntil([&] { return taskTitled(QString::fromLatin1(title)).has_value(); });
        const auto task = taskTitled(QString::fromLatin1(title));
        ASSERT_TRUE(task) << title;
        EXPECT_EQ(task->projectId, garden);
    }
}

TEST_F(QuickEntryModelTest, ACommitThatAddsNothingChangesNothing) {
    const qint64 before = store.snapshot().tasks.size();
    for (const char* text : {"", "   ", "#errands", "\n\n"}) {
        model->open(CaptureDestination::inbox(), QString::fromLatin1(text), QStringLiteral("kept"));
        EXPECT_FALSE(model->canCommit()) << text;
        EXPECT_FALSE(model->commit()) << text;
        EXPECT_EQ(model->text(), QString::fromLatin1(text));
        EXPECT_TRUE(model->hasPrefillNotes());
        EXPECT_EQ(model->lastCommitSummary(), QString());
    }
    settle(50);
    EXPECT_EQ(static_cast<qint64>(store.snapshot().tasks.size()), before);
}

TEST_F(QuickEntryModelTest, OpeningKeepsOnlyNotesThatAreNotBlank) {
    model->open(CaptureDestination::inbox(), std::nullopt, QStringLiteral(" \n\t"));
    EXPECT_FALSE(model->hasPrefillNotes());
    EXPECT_EQ(model->text(), QString());
    model->open(CaptureDestination::inbox(), QStringLiteral("Title"), QStringLiteral("  notes\n"));
    EXPECT_EQ(model->prefillNotes(), QStringLiteral("  notes\n"));
    model->reset();
    EXPECT_EQ(model->text(), QString());
    EXPECT_FALSE(model->hasPrefillNotes());
}

} // namespace
} // namespace vorlenk::test
