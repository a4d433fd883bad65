/*
 * Drives the panel model over the fixture's store and checks what a view would read from it: its
 * lines, the text shown when there are none, and the signals that announce a change. A text goes
 * in through the model, the search gives hits, and the lines are those hits with a heading ahead
 * of each section. Line numbers therefore run ahead of hit indexes, and the keyboard has to step
 * over the headings. A Qt model tester stays attached to the model in each test.
 */
#include "VorlenkUI/QuickFind/QuickFindPanelModel.h"

#include "VorlenkUI/QuickFind/QuickFindFixture.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

class QuickFindPanelModelTest : public QuickFindFixture {
public:
    // The model is built on the fixture's store by reference, so it has to be gone before the
    // store is.
    std::unique_ptr<QuickFindPanelModel> panel;
    // Watches the model while a test runs, and is declared after it so that it is also destroyed
    // first by default.
    std::unique_ptr<QAbstractItemModelTester> contract;

    // The base goes first because the next step dereferences its store.
    void SetUp() override {
        QuickFindFixture::SetUp();
        panel = std::make_unique<QuickFindPanelModel>(*quickFind);
        contract = checkContract(panel.get());
    }
    // Takes things down in the reverse order of their making: the tester before the model it
    // watches, and the model before the fixture it was built on.
    void TearDown() override {
        contract.reset();
        panel.reset();
        QuickFindFixture::TearDown();
    }
    // Reads the ids through index and data, as a view would, so one list shows headings and hits
    // in their displayed order.
    QStringList lineIds() const {
        QStringList out;
        for (int row = 0; row < panel->rowCount(); ++row)
            out << panel->data(panel->index(row), QuickFindPanelModel::idRole).toString();
        return out;
    }
};

// A text of blanks counts as no text and gets the start message, while a real text without hits
// gets its own message. Once there are lines, title and hint are both empty. The line count
// includes headings: "bank" has three hits in two sections, which makes 5, and "lamp" has one hit
// under one heading, which makes 2.
TEST_F(QuickFindPanelModelTest, TheTextChoosesTheStartTheResultsOrNoResults) {
    const struct {
        const char* query;
        bool results;
        const char* title;
        const char* hint;
        int lines;
    } cases[] = {
        {"", false, "Start typing to search", "Tasks, projects, areas, tags and lists", 0},
        {"   ", false, "Start typing to search", "Tasks, projects, areas, tags and lists", 0},
        {"zzz", false, "No results", "Try a different search term", 0},
        {"bank", true, "", "", 5},
        {"lamp", true, "", "", 2},
    };
    // The cases share one panel, so each text must also replace what the one before left: "bank"
    // has to remove the message that "zzz" put up.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        panel->setQuery(QString::fromUtf8(c.query));
        EXPECT_EQ(panel->query(), QString::fromUtf8(c.query));
        EXPECT_EQ(panel->showsResults(), c.results);
        EXPECT_EQ(panel->stateTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(panel->stateHint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(panel->rowCount(), c.lines);
    }
    EXPECT_EQ(QuickFindPanelModel::placeholder(),
              QStringLiteral("Search tasks, projects, areas, tags and lists"));
    EXPECT_EQ(QuickFindPanelModel::fieldLabel(), QStringLiteral("Quick Find"));
}

// Checks each role on headings and hits alike. A heading is named by its title alone, while a
// hit's accessible name joins title and section, as in "Garden, Projects". Only the trashed
// project has a badge, and only the first hit is selected.
TEST_F(QuickFindPanelModelTest, EachLineCarriesWhatItsRowShows) {
    panel->setQuery(QStringLiteral("garden"));
    const struct {
        QString id;
        bool header;
        QString title;
        QString subtitle;
        QString glyph;
        bool struck;
        QString badge;
        bool selected;
        QString name;
        QString identifier;
    } cases[] = {
        {"header-projects", true, "Projects", "", "", false, "", false, "Projects",
         "quick-find-header-projects"},
        {QStringLiteral("project:") + garden.rawValue.toString(), false, "Garden", "", "symbol:folder", false,
         "", true, "Garden, Projects",
         QStringLiteral("quick-find-row-project:") + garden.rawValue.toString()},
        {"header-trash", true, "Trash", "", "", false, "", false, "Trash", "quick-find-header-trash"},
        {QStringLiteral("trashed-project:") + oldPlan.rawValue.toString(), false, "Old garden plan", "",
         "symbol:trash", false, "Trashed", false, "Old garden plan, Trash",
         QStringLiteral("quick-find-row-trashed-project:") + oldPlan.rawValue.toString()},
    };
    // This must stop the test when it fails, because the loop uses the line number as an index
    // into the table and a further line would read past its end.
    ASSERT_EQ(panel->rowCount(), int(std::size(cases)));
    for (int row = 0; row < panel->rowCount(); ++row) {
        const auto& c = cases[row];
        SCOPED_TRACE(c.id.toStdString());
        const QModelIndex at = panel->index(row);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::idRole).toString(), c.id);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::isHeaderRole).toBool(), c.header);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::titleRole).toString(), c.title);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::subtitleRole).toString(), c.subtitle);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::glyphRole).toString(), c.glyph);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::struckRole).toBool(), c.struck);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::badgeRole).toString(), c.badge);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::selectedRole).toBool(), c.selected);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::accessibleNameRole).toString(), c.name);
        EXPECT_EQ(panel->data(at, QuickFindPanelModel::identifierRole).toString(), c.identifier);
    }
    EXPECT_EQ(panel->selectedRow(), 1);
    panel->moveDown();
    EXPECT_EQ(panel->selectedRow(), 3);
}

// A reset would make a view drop what it holds for the lines, so a change of text has to arrive as
// insertions and removals that leave the shared lines alone.
TEST_F(QuickFindPanelModelTest, LinesKeepTheirIdentityAsTheTextChanges) {
    // The counters are attached before the first text, so filling the empty panel is counted too.
    SignalCount resets(panel.get(), &QAbstractItemModel::modelReset);
    SignalCount removed(panel.get(), &QAbstractItemModel::rowsRemoved);
    SignalCount inserted(panel.get(), &QAbstractItemModel::rowsInserted);
    const struct {
        const char* query;
        QStringList lines;
    } steps[] = {
        {"ban",
         {"header-tasks", QStringLiteral("task:") + bank.rawValue.toString(), "header-tags",
          QStringLiteral("tag:") + bankTag.rawValue.toString(),
          QStringLiteral("tag:") + holiday.rawValue.toString()}},
        {"bank ", {"header-tags", QStringLiteral("tag:") + holiday.rawValue.toString()}},
        {"bank",
         {"header-tasks", QStringLiteral("task:") + bank.rawValue.toString(), "header-tags",
          QStringLiteral("tag:") + bankTag.rawValue.toString(),
          QStringLiteral("tag:") + holiday.rawValue.toString()}},
        {"", {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.query);
        panel->setQuery(QString::fromUtf8(step.query));
        EXPECT_EQ(lineIds(), step.lines);
    }
    EXPECT_EQ(resets.count(), 0);
    // "ban" to "bank " only drops lines; back to "bank" only adds them.
    EXPECT_GE(removed.count(), 1);
    // One insertion comes from filling the empty panel and at least one more from the return to
    // "bank".
    EXPECT_GE(inserted.count(), 2);
}

// A hit renamed while the panel shows it keeps its line, which tells the view to read it again: the line
// shows the new title.
TEST_F(QuickFindPanelModelTest, AHitRenamedUnderTheSameTextKeepsItsLineAndShowsTheNewTitle) {
    panel->setQuery(QStringLiteral("bank"));
    const QString line = QStringLiteral("task:") + bank.rawValue.toString();
    const qsizetype row = lineIds().indexOf(line);
    ASSERT_GE(row, 0);
    // Attached after the first fill, so that only signals from the rename are counted.
    SignalCount changed(panel.get(), &QAbstractItemModel::dataChanged);
    SignalCount resets(panel.get(), &QAbstractItemModel::modelReset);
    // The checks come straight after this call, so the write must have reached the panel by the
    // time it returns.
    published([&] {
        std::optional<TaskItem> renamed = store.task(bank);
        ASSERT_TRUE(renamed.has_value());
        // The new title still contains "bank", so the task stays a hit for the unchanged text.
        renamed->title = QStringLiteral("Call the bank manager");
        put(*renamed);
    });
    EXPECT_EQ(lineIds().indexOf(line), row);
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(panel->data(panel->index(int(row)), QuickFindPanelModel::titleRole).toString(),
              QStringLiteral("Call the bank manager"));
}

TEST_F(QuickFindPanelModelTest, TheKeyboardMovesTheSelectionAndTheListFollowsIt) {
    std::vector<int> moved;
    QObject::connect(panel.get(), &QuickFindPanelModel::selectionMoved, panel.get(),
                     [&](int row) { moved.push_back(row); });
    panel->setQuery(QStringLiteral("bank"));
    const struct {
        const char* name;
        void (QuickFindPanelModel::*key)();
        int row;
        bool scrolls;
    } steps[] = {
        {"down", &QuickFindPanelModel::moveDown, 3, true},
        {"down", &QuickFindPanelModel::moveDown, 4, true},
        {"down on the last hit", &QuickFindPanelModel::moveDown, 4, false},
        {"up", &QuickFindPanelModel::moveUp, 3, true},
        {"up", &QuickFindPanelModel::moveUp, 1, true},
        {"up on the first hit", &QuickFindPanelModel::moveUp, 1, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Drops the signals of the step before, and before the first step any that setting the
        // text caused.
        moved.clear();
        (panel.get()->*step.key)();
        EXPECT_EQ(panel->selectedRow(), step.row);
        EXPECT_EQ(moved, step.scrolls ? std::vector<int>{step.row} : std::vector<int>{});
    }
}

TEST_F(QuickFindPanelModelTest, AClickOpensAHitAndAHeadingDoesNothing) {
    quickFind->open();
    panel->setQuery(QStringLiteral("bank"));
    panel->activateRow(0);
    panel->activateRow(-1);
    panel->activateRow(99);
    EXPECT_TRUE(quickFind->isPresented());
    EXPECT_EQ(panel->rowCount(), 5);
    panel->activateRow(3);
    EXPECT_FALSE(quickFind->isPresented());
    // Opening a hit closes the panel, which clears the text and with it all lines.
    EXPECT_EQ(panel->rowCount(), 0);
    EXPECT_EQ(stores->navigation().shownView(), AppView::tags);
    EXPECT_EQ(stores->navigation().selectedTagId(), bankTag);
}

// With no hits there is nothing to select, so both arrows and Return leave the panel, its text and
// the view behind it alone. Closing is what clears the text and brings the start message back.
TEST_F(QuickFindPanelModelTest, ReturnWithoutResultsNeitherOpensNorCloses) {
    quickFind->open();
    panel->setQuery(QStringLiteral("zzz"));
    const AppView shown = stores->navigation().shownView();
    panel->moveDown();
    panel->moveUp();
    panel->activateSelected();
    EXPECT_TRUE(panel->presented());
    EXPECT_EQ(panel->query(), QStringLiteral("zzz"));
    EXPECT_EQ(stores->navigation().shownView(), shown);
    panel->close();
    EXPECT_FALSE(panel->presented());
    EXPECT_EQ(panel->query(), QString());
    EXPECT_EQ(panel->stateTitle(), QStringLiteral("Start typing to search"));
}

} // namespace
} // namespace vorlenk::test
