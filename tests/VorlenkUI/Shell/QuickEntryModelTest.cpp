#include "VorlenkUI/Shell/QuickEntry/QuickEntryModel.h"

#include "VorlenkUI/Shell/QuickEntry/QuickEntryDestinations.h"
#include "VorlenkUI/Shell/ShellFixture.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

class QuickEntryModelTest : public ShellFixture {
public:
    std::unique_ptr<QuickEntryModel> model;

    void SetUp() override {
        ShellFixture::SetUp();
        model = std::make_unique<QuickEntryModel>(stores->actions(), stores->actions().creation());
    }
    std::optional<TaskItem> taskTitled(const QString& title) {
        for (const TaskItem& task : store.snapshot().tasks)
            if (task.title == title)
                return task;
        return std::nullopt;
    }
    QStringList chipIds() const {
        QStringList ids;
        for (const CaptureChip& chip : model->chips())
            ids << chip.id();
        return ids;
    }
    // Adds loose projects under these names and waits until the store lists them.
    void addProjects(const QStringList& names) {
        int n = 10;
        for (const QString& name : names) {
            Project made =
                project(QStringLiteral("6b0f4c1e-0000-4000-8000-0000000000%1").arg(n).toUtf8().constData());
            made.name = name;
            made.order = vorlenk::test::rank(QStringLiteral("0|c%1").arg(n++).toUtf8().constData());
            put(made);
        }
        ASSERT_TRUE(
            waitUntil([&] { return store.projects(std::nullopt).size() == 1 + size_t(names.size()); }));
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
        // A to-do copied from the peer program, notes, tags and day included, is one task.
        {"Buy milk\nAsk about coupons\n\nTags: errand, shop\nWhen: tomorrow", true, 1},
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

// The panel takes as much of a line and its notes as every other way in: a thousand characters of title
// and no character of more than 32 units, twenty thousand of notes.
TEST_F(QuickEntryModelTest, ACaptureIsBoundedAsEveryTitleAndNotesAre) {
    const QString marks(100000, QChar(0x0301));
    model->open(CaptureDestination::inbox(), QStringLiteral("Pile") + marks, QString(25000, u'n'));
    published([&] { EXPECT_TRUE(model->commit()); });
    const QString title = QStringLiteral("Pile") + marks.left(31);
    ASSERT_TRUE(waitUntil([&] { return taskTitled(title).has_value(); }));
    EXPECT_EQ(taskTitled(title)->notes, QString(20000, u'n'));

    model->open(CaptureDestination::inbox(), QString(1500, u'w'), std::nullopt);
    published([&] { EXPECT_TRUE(model->commit()); });
    EXPECT_TRUE(waitUntil([&] { return taskTitled(QString(1000, u'w')).has_value(); }));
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
    ASSERT_TRUE(storeCaughtUp(store, *database));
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

TEST_F(QuickEntryModelTest, ChipsSayWhatACommitWouldDo) {
    struct Case {
        const char* text;
        std::optional<const char*> notes;
        QStringList ids;
    };
    const std::vector<Case> cases{
        {"", std::nullopt, {"destination-Inbox-false"}},
        // Prefilled notes give a notes chip even when the line has none; the chip is its symbol alone.
        {"", "From the catalogue", {"destination-Inbox-false", "notes--false"}},
        {"Plant tulips #Yard #shed (by the fence)",
         std::nullopt,
         {"destination-Inbox-false", "tag-Yard-false", "tag-shed-false", "notes--false"}},
        // Typed notes that are empty give no notes chip.
        {"Plant tulips ()", std::nullopt, {"destination-Inbox-false"}},
        // Replaced places follow the place a commit uses, struck, before the tags.
        {"Plant tulips @Garden @Kitchen #yard",
         std::nullopt,
         {"destination-Kitchen-false", "destination-Garden-true", "tag-yard-false"}},
        {"Plant tulips @today @someday",
         std::nullopt,
         {"destination-Someday-false", "destination-Today-true"}},
        // Dates of this year show day and month; another year adds the year.
        {"Prune d:3 june 20 june",
         std::nullopt,
         {"destination-Inbox-false", "when-Jun 3-false", "deadline-Jun 20-false"}},
        {"Prune 2 march 2025", std::nullopt, {"destination-Inbox-false", "deadline-Mar 2, 2025-false"}},
        // Today reads as the task's row will read it.
        {"Prune 1 june", std::nullopt, {"destination-Inbox-false", "deadline-Today-false"}},
        // Two or more lines are an outline, whatever the lines say.
        {"One @Garden #yard\n\n  Two tomorrow",
         std::nullopt,
         {"destination-Inbox-false", "outline-2 tasks-false"}},
        // The line and the notes make three tasks: offered as a split.
        {"Trip",
         "Book train\nPack",
         {"destination-Inbox-false", "notes--false", "split-Split into 3 tasks-false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        model->open(CaptureDestination::inbox(), QString::fromUtf8(c.text),
                    c.notes ? std::optional(QString::fromUtf8(*c.notes)) : std::nullopt);
        QStringList expected;
        for (const QString& id : c.ids)
            expected << id;
        EXPECT_EQ(chipIds(), expected);
    }
}

TEST_F(QuickEntryModelTest, ChipsCarryTheirWordsForAssistiveTechnology) {
    model->open(CaptureDestination::inbox(),
                QStringLiteral("Plant @Garden @Kitchen #yard d:3 june 20 june (x)"), std::nullopt);
    QStringList labels;
    QStringList symbols;
    for (const CaptureChip& chip : model->chips()) {
        labels << chip.accessibilityLabel;
        symbols << chip.symbol;
    }
    EXPECT_EQ(labels, (QStringList{"Destination Kitchen", "Garden, replaced", "Tag yard",
                                   "Deferred until Jun 3", "Due Jun 20", "Has notes"}));
    EXPECT_EQ(symbols, (QStringList{"tray", "tray", "tag", "sunrise", "target", "note.text"}));
    const QVariantMap struck = model->chipList().at(1).toMap();
    EXPECT_EQ(struck.value("identifier").toString(), QStringLiteral("quick-entry-chip-destination"));
    EXPECT_TRUE(struck.value("struck").toBool());
    EXPECT_DOUBLE_EQ(struck.value("fillOpacity").toDouble(), 0.05);
    EXPECT_EQ(model->chipList().at(3).toMap().value("tint").toString(), QStringLiteral("green"));
}

TEST_F(QuickEntryModelTest, AnAmbiguousPlaceWordIsHinted) {
    addProjects({"Anniversary party", "Annual review", "Ant farm"});
    const std::vector<std::pair<const char*, std::optional<const char*>>> cases{
        // Three projects and a list word begin with "an": the first three are named, as stored.
        {"Plan @AN", "@an could be Anniversary party, Annual review, Ant farm"},
        {"Plan @ann", "@ann could be Anniversary party, Annual review"},
        // A word one name begins with is resolved by the grammar: no hint.
        {"Plan @anni", std::nullopt},
        {"Plan @kitchen", std::nullopt},
        // Not a mention: inside a word, or "@" before a space.
        {"mail@an", std::nullopt},
        {"Plan @ an", std::nullopt},
        // The first ambiguous mention is the one reported.
        {"@k @ann @an", "@ann could be Anniversary party, Annual review"},
        // An outline has no hint.
        {"Plan @an\nMore", std::nullopt},
    };
    for (const auto& [text, hint] : cases) {
        SCOPED_TRACE(text);
        model->setText(QString::fromUtf8(text));
        EXPECT_EQ(model->ambiguityHint(), hint ? std::optional(QString::fromUtf8(*hint)) : std::nullopt);
        EXPECT_EQ(model->chips().back().kind == CaptureChip::Kind::hint, hint.has_value());
    }
    // A list word and a project: the project comes first.
    addProjects({"Anniversary party", "Annual review", "Ant farm", "Somewhere"});
    model->setText(QStringLiteral("Plan @som"));
    EXPECT_EQ(model->ambiguityHint(), QStringLiteral("@som could be Somewhere, someday"));
}

TEST_F(QuickEntryModelTest, MentionsAreFoundInUtf16Offsets) {
    const auto mentions =
        QuickEntryModel::targetMentions(QStringLiteral("\u00e9t\u00e9 @Caf\u00e9 x@no @(y) @a#b"));
    ASSERT_EQ(mentions.size(), 2u);
    EXPECT_EQ(mentions[0], (QuickEntryModel::Mention{QStringLiteral("@Caf\u00e9"), 4, 9}));
    EXPECT_EQ(mentions[1], (QuickEntryModel::Mention{QStringLiteral("@a"), 20, 22}));

    // Any white space parts words: a no-break space, an ideographic space, a line separator.
    struct Case {
        QString text;
        std::vector<QuickEntryModel::Mention> mentions;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("Milk\u00a0@Home"), {{QStringLiteral("@Home"), 5, 10}}},
        {QStringLiteral("Milk\u3000@Home\u3000soon"), {{QStringLiteral("@Home"), 5, 10}}},
        {QStringLiteral("@Home\u00a0@Work"),
         {{QStringLiteral("@Home"), 0, 5}, {QStringLiteral("@Work"), 6, 11}}},
        {QStringLiteral("a\u2028@b\u202fc"), {{QStringLiteral("@b"), 2, 4}}},
        {QStringLiteral("mail\u00e9@Home"), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuickEntryModel::targetMentions(c.text), c.mentions) << c.text.toStdString();
    }
}

TEST_F(QuickEntryModelTest, PrefilledNotesSplitIntoAnOutline) {
    model->open(CaptureDestination::inbox(), QStringLiteral("  Trip \n"), QStringLiteral("Book train\nPack"));
    EXPECT_EQ(model->splitCount(), 3);
    model->splitPrefill();
    EXPECT_EQ(model->text(), QStringLiteral("Trip\nBook train\nPack"));
    EXPECT_FALSE(model->hasPrefillNotes());
    EXPECT_EQ(model->splitCount(), 0);
    EXPECT_EQ(model->outlineTaskCount(), 3);

    // One task in all: nothing to split.
    model->open(CaptureDestination::inbox(), QString(), QStringLiteral("Just this"));
    EXPECT_EQ(model->splitCount(), 1);
    model->splitPrefill();
    EXPECT_EQ(model->text(), QString());
    EXPECT_TRUE(model->hasPrefillNotes());
    // Once the text is an outline itself the notes are not offered.
    model->open(CaptureDestination::inbox(), QStringLiteral("A\nB"), QStringLiteral("C\nD"));
    EXPECT_EQ(model->splitCount(), 0);
}

TEST_F(QuickEntryModelTest, APickedDestinationReplacesTheSeedUntilTheNextOpening) {
    model->open(CaptureDestination::inbox(), QStringLiteral("Plant tulips"), std::nullopt);
    const int focus = model->focusToken();
    model->pickDestinationValue(QStringLiteral("project:") + kitchen.rawValue.toString());
    EXPECT_EQ(model->pickedDestination(),
              (CaptureDestination{CaptureLocation::project(kitchen, home), std::nullopt}));
    EXPECT_EQ(model->focusToken(), focus + 1);
    // Picking the same place again changes nothing but still gives the field the focus back.
    model->pickDestinationValue(QStringLiteral("project:") + kitchen.rawValue.toString());
    EXPECT_EQ(model->focusToken(), focus + 2);
    // A heading or an unknown value picks nothing.
    model->pickDestinationValue(QStringLiteral("heading:") + home.rawValue.toString());
    model->pickDestinationValue(QStringLiteral("box:scheduled"));
    EXPECT_EQ(model->focusToken(), focus + 2);
    EXPECT_EQ(model->destinationTitle(), QStringLiteral("Kitchen"));
    // A box picked later replaces the whole choice; the text's own words go over it, each on its own.
    model->pickDestinationValue(QStringLiteral("box:someday"));
    model->setText(QStringLiteral("Plant tulips @Garden"));
    EXPECT_EQ(model->destinationTitle(), QStringLiteral("Garden \u00b7 Someday"));
    published([&] { EXPECT_TRUE(model->commit()); });
    const auto created = taskTitled(QStringLiteral("Plant tulips"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->projectId, garden);
    EXPECT_EQ(model->lastCommitSummary(), QStringLiteral("Added Plant tulips to Garden \u00b7 Someday"));
    // The choice stays for the next capture of a panel kept open, and an outline goes there too.
    model->setText(QStringLiteral("Seeds\nCompost"));
    EXPECT_EQ(model->destinationTitle(), QStringLiteral("Someday"));
    EXPECT_EQ(chipIds().front(), QStringLiteral("destination-Someday-false"));
    model->open(CaptureDestination::inbox(), std::nullopt, std::nullopt);
    EXPECT_FALSE(model->pickedDestination());
}

TEST_F(QuickEntryModelTest, ThePickerOffersListsAreasAndProjects) {
    const auto titles = [&] {
        QStringList shown;
        for (const PickerListEntry& entry : QuickEntryDestinations::entries(store))
            shown << (entry.isHeading
                          ? QStringLiteral("[") + entry.title + u']'
                          : QString(entry.indent, u' ') +
                                (entry.startsGroup ? QStringLiteral("| ") : QString()) + entry.title);
        return shown;
    };
    EXPECT_EQ(titles(), (QStringList{"Inbox", "Today", "Anytime", "Someday", "Waiting For", "Delegated",
                                     "| Home", "| Garden", "[Home]", " Kitchen"}));
    const std::vector<PickerListEntry> entries = QuickEntryDestinations::entries(store);
    EXPECT_EQ(entries[0].symbol, QStringLiteral("tray"));
    EXPECT_EQ(entries[5].symbol, QStringLiteral("person"));
    // Every entry but the heading names a destination.
    const std::vector<std::pair<QString, std::optional<CaptureDestination>>> values{
        {entries[0].value.toString(), CaptureDestination::inbox()},
        {entries[2].value.toString(), CaptureDestination{std::nullopt, CaptureBox::anytime}},
        {entries[4].value.toString(), CaptureDestination{std::nullopt, CaptureBox::waiting}},
        {entries[6].value.toString(), CaptureDestination{CaptureLocation::area(home), std::nullopt}},
        {entries[7].value.toString(),
         CaptureDestination{CaptureLocation::project(garden, std::nullopt), std::nullopt}},
        {entries[8].value.toString(), std::nullopt},
        {entries[9].value.toString(),
         CaptureDestination{CaptureLocation::project(kitchen, home), std::nullopt}},
    };
    for (const auto& [value, destination] : values)
        EXPECT_EQ(QuickEntryDestinations::destination(value, store), destination) << value.toStdString();
    // A completed project leaves the menu, and its area's section with it.
    published([&] { handler.apply(Mutation::CompleteProject{kitchen}); });
    EXPECT_EQ(titles(), (QStringList{"Inbox", "Today", "Anytime", "Someday", "Waiting For", "Delegated",
                                     "| Home", "| Garden"}));
}

} // namespace
} // namespace vorlenk::test
