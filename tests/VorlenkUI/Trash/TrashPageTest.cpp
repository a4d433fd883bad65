#include "VorlenkUI/Trash/TrashPage.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Trash/TrashFixture.h"

#include <QSignalBlocker>
#include <random>

namespace vorlenk::test {
namespace {

class TrashPageTest : public TrashFixture {
public:
    TrashPage page{actions, actions.trashView(), navigation, navigation};

    static QVariantList parts(const KeyedRows& rows, const QString& id) {
        return line(rows, id).value("parts").toList();
    }
    std::optional<PendingDialog> pending() const { return navigation.presentation().pendingDialog(); }
};

TEST_F(TrashPageTest, RowsComeNewestFirstWithTheUndatedLast) {
    EXPECT_EQ(page.rows().ids(),
              QStringList({"task:par", "project:xp", "task:xt", "task:xu", "task:old", "task:nodate"}))
        << "equal times by identifier; the task past its retention is not listed";
    EXPECT_EQ(page.emptyState(), QString());
    EXPECT_EQ(line(page.rows(), "task:par").value("identifier").toString(), QStringLiteral("trash-row"));
}

TEST_F(TrashPageTest, EachPartSaysWhatItIsWhereItLivedAndWhenItGoes) {
    const struct {
        const char* row;
        int part;
        const char* id;
        const char* symbol;
        const char* title;
        bool struck;
        bool logged;
        const char* breadcrumb;
        double opacity;
        const char* metaEnd;
        double indent;
    } cases[] = {
        {"task:par", 0, "task:par", "circle", "Pack boxes", false, false, "", 1, "purges in 30 days", 0},
        // The folded subtasks, newest first, indented under their parent.
        {"task:par", 1, "task:k1", "checkmark.circle.fill", "Tape", true, false, "", 1, "purges in 30 days",
         28},
        {"task:par", 2, "task:k2", "circle", "Labels", false, false, "", 1, "purges in 30 days", 28},
        {"project:xp", 0, "project:xp", "circle.circle", "Shed", false, false, "Home", 1, "purges in 30 days",
         0},
        // Trashed together with its project: the project's name, dimmed.
        {"task:xt", 0, "task:xt", "circle", "Paint", false, false, "Shed", 0.45, "purges in 30 days", 0},
        // From the Logbook, of a live project: the name fully opaque; 20 May + 30 days is 17.6 days away.
        {"task:old", 0, "task:old", "checkmark.circle.fill", "Old note", true, true, "Garden", 1,
         "purges in 18 days", 0},
        // Untitled, in an area, without a trash time: the area's name and no meta caption.
        {"task:nodate", 0, "task:nodate", "circle", "New Task", false, false, "Home", 1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.part));
        const QVariantList list = parts(page.rows(), QString::fromUtf8(c.row));
        ASSERT_GT(list.size(), c.part);
        const QVariantMap part = list[c.part].toMap();
        EXPECT_EQ(part.value("id").toString(), QString::fromUtf8(c.id));
        EXPECT_EQ(part.value("symbol").toString(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(part.value("title").toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(part.value("struck").toBool(), c.struck);
        EXPECT_EQ(part.value("logged").toBool(), c.logged);
        EXPECT_EQ(part.value("breadcrumb").toString(), QString::fromUtf8(c.breadcrumb));
        EXPECT_DOUBLE_EQ(part.value("breadcrumbOpacity").toDouble(), c.opacity);
        EXPECT_DOUBLE_EQ(part.value("indent").toDouble(), c.indent);
        const QString meta = part.value("meta").toString();
        if (QLatin1String(c.metaEnd).isEmpty()) {
            EXPECT_EQ(meta, QString());
        } else {
            EXPECT_TRUE(meta.startsWith(QStringLiteral("Trashed "))) << meta.toStdString();
            EXPECT_TRUE(meta.endsWith(QStringLiteral(" \u00B7 ") + QString::fromUtf8(c.metaEnd)))
                << meta.toStdString();
        }
    }
    EXPECT_EQ(parts(page.rows(), "task:par").size(), 3);
    EXPECT_EQ(page.loggedPill(), QStringLiteral("Logbook"));
}

TEST_F(TrashPageTest, ClicksSelectRowsAndTheBarShowsWhileRowsAreSelectedSideBySide) {
    EXPECT_FALSE(page.barShown());
    EXPECT_FALSE(page.bulkEnabled());
    const struct {
        const char* row;
        int modifiers;
        QSet<QString> expected;
    } clicks[] = {
        {"task:xt", 0, {"task:xt"}},
        {"task:old", Qt::ShiftModifier, {"task:xt", "task:xu", "task:old"}},
        {"task:xu", Qt::ControlModifier, {"task:xt", "task:old"}},
        {"project:xp", 0, {"project:xp"}},
        {"task:missing", 0, {"project:xp"}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.row);
        page.click(QString::fromUtf8(c.row), c.modifiers);
        EXPECT_EQ(navigation.selectedTrashRowIds(), c.expected);
    }
    EXPECT_TRUE(line(page.rows(), "project:xp").value("selected").toBool());
    EXPECT_TRUE(page.barShown());
    EXPECT_TRUE(page.bulkEnabled());
    EXPECT_EQ(page.selectedCountText(), QStringLiteral("1 selected"));
    EXPECT_EQ(TrashPage::selectedCountText(3), QStringLiteral("3 selected"));
    navigation.setCollapsesColumns(true);
    EXPECT_FALSE(page.barShown()) << "no bar in the one-column layout";
}

TEST_F(TrashPageTest, DeleteAsksForEverythingTheSelectionTakesAlong) {
    page.deleteSelection();
    EXPECT_FALSE(pending()) << "nothing selected, nothing asked";
    // The project brings its two tasks of the same batch.
    page.click(QStringLiteral("project:xp"), 0);
    page.deleteSelection();
    EXPECT_EQ(pending(), PendingDialog{PendingDialog::DeletePermanently{3}});
    navigation.presentation().setPendingDialog(std::nullopt);
    // The parent's row brings its folded subtasks.
    page.click(QStringLiteral("task:par"), 0);
    page.deleteSelection();
    EXPECT_EQ(pending(), PendingDialog{PendingDialog::DeletePermanently{3}});
}

TEST_F(TrashPageTest, TheContextMenuActsOnItsRowOrOnTheSelectionThatHoldsIt) {
    navigation.setSelectedTrashRowIds({QStringLiteral("task:xt"), QStringLiteral("task:xu")});
    page.deleteRow(QStringLiteral("task:old"));
    EXPECT_EQ(navigation.selectedTrashRowIds(), QSet<QString>{QStringLiteral("task:old")});
    EXPECT_EQ(pending(), PendingDialog{PendingDialog::DeletePermanently{1}});
    navigation.presentation().setPendingDialog(std::nullopt);

    navigation.setSelectedTrashRowIds({QStringLiteral("task:xt"), QStringLiteral("task:xu")});
    page.deleteRow(QStringLiteral("task:xu"));
    EXPECT_EQ(navigation.selectedTrashRowIds(), (QSet<QString>{"task:xt", "task:xu"}));
    EXPECT_EQ(pending(), PendingDialog{PendingDialog::DeletePermanently{2}});
    navigation.presentation().setPendingDialog(std::nullopt);

    // Restore from the menu of an unselected row restores that row alone and selects the row after it.
    published([&] { page.restoreRow(QStringLiteral("task:par")); });
    EXPECT_EQ(navigation.selectedTrashRowIds(), QSet<QString>{QStringLiteral("project:xp")});
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Restore"));
    EXPECT_EQ(page.rows().ids(),
              QStringList({"project:xp", "task:xt", "task:xu", "task:old", "task:nodate"}));
    EXPECT_FALSE(inTrash("par"));
    EXPECT_FALSE(inTrash("k1")) << "with the subtasks folded into its row";
}

TEST_F(TrashPageTest, TheBarsRestoreAndCancelEndTheSelection) {
    navigation.setSelecting(true);
    page.click(QStringLiteral("task:old"), 0);
    published([&] { page.restoreSelection(); });
    EXPECT_TRUE(navigation.selectedTrashRowIds().isEmpty());
    EXPECT_FALSE(navigation.isSelecting());
    EXPECT_FALSE(page.barShown());
    EXPECT_FALSE(inTrash("old"));

    navigation.setSelecting(true);
    page.click(QStringLiteral("task:par"), 0);
    page.cancelSelection();
    EXPECT_TRUE(navigation.selectedTrashRowIds().isEmpty());
    EXPECT_FALSE(navigation.isSelecting());
    EXPECT_TRUE(inTrash("par"));
}

TEST_F(TrashPageTest, StepsMoveTheSelectionWithoutWrapping) {
    const struct {
        int direction;
        const char* expected;
    } steps[] = {{1, "task:par"}, {-1, "task:par"}, {1, "project:xp"}, {1, "task:xt"}};
    for (const auto& s : steps) {
        page.step(s.direction);
        EXPECT_EQ(navigation.selectedTrashRowIds(), QSet<QString>{QString::fromUtf8(s.expected)});
    }
    navigation.setSelectedTrashRowIds({QStringLiteral("task:nodate")});
    page.step(1);
    EXPECT_EQ(navigation.selectedTrashRowIds(), QSet<QString>{QStringLiteral("task:nodate")});
}

TEST_F(TrashPageTest, ABandShowsOnlyItsRows) {
    navigation.setTrashBand(TrashBand::older);
    EXPECT_EQ(page.rows().ids(), QStringList({"task:old"}));
    navigation.setTrashBand(TrashBand::lastHour);
    EXPECT_EQ(page.rows().ids(), QStringList({"task:par", "task:nodate"}));
}

// Hidden, the Trash makes its lines when it is shown again or read, not at every change.
TEST_F(TrashPageTest, AHiddenTrashCatchesUpWhenShownOrRead) {
    navigation.show(AppView::lists);
    const auto& shownRows = *static_cast<KeyedRows*>(page.rowsObject());
    const QStringList before = shownRows.ids();
    published([&] { handler.apply(Mutation::RestoreFromTrash{EntitySelection{{ID<TaskItem>("xt")}, {}}}); });
    EXPECT_EQ(shownRows.ids(), before) << "the hidden lines followed the change";
    navigation.show(AppView::trash);
    EXPECT_FALSE(shownRows.ids().contains(QStringLiteral("task:xt")));
    navigation.show(AppView::lists);
    published([&] { undo.undo(); });
    EXPECT_TRUE(page.rows().ids().contains(QStringLiteral("task:xt"))) << "a reading got stale lines";
}

// The standard trash beside live tasks, for changes that leave the Trash alone.
class TrashPageFollowingTest : public TrashPageTest {
public:
    void seed() override {
        seedStandardTrash();
        for (const char* id : {"l1", "l2", "l3"})
            put(with(id, [](TaskItem& t) { t.isInInbox = true; }));
    }
};

// The page follows selections and commits by patching its lines; whatever the mix, they equal the lines
// of a page made afresh over the same workspace and selection.
TEST_F(TrashPageFollowingTest, FollowedLinesEqualLinesMadeAfresh) {
    navigation.show(AppView::trash);
    std::mt19937 random(118);
    const auto pick = [&](int size) { return int(std::uniform_int_distribution<int>(0, size - 1)(random)); };
    const char* const live[] = {"l1", "l2", "l3"};
    const TrashBand bands[] = {TrashBand::all, TrashBand::lastHour, TrashBand::older};
    int renames = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QStringList ids = page.rows().ids();
        switch (pick(7)) {
        case 0: // Restores a listed row, subtasks and contents included.
            if (!ids.isEmpty())
                published([&] {
                    handler.apply(Mutation::RestoreFromTrash{
                        TrashRow::selection({ids[pick(int(ids.size()))]}, store.trashRows())});
                });
            break;
        case 1: // Trashes a live task, or takes back the last step.
            if (const char* id = live[pick(3)]; store.task(ID<TaskItem>(id)))
                published([&] { handler.apply(Mutation::TrashTasks{{ID<TaskItem>(id)}}); });
            else if (undo.canUndo())
                published([&] { undo.undo(); });
            break;
        case 2: // A change elsewhere, or of a name a breadcrumb shows.
            if (pick(2) == 0) {
                if (const char* id = live[pick(3)]; store.task(ID<TaskItem>(id)))
                    published([&] {
                        handler.apply(Mutation::RenameTask{ID<TaskItem>(id), QString::number(++renames)});
                    });
            } else {
                published([&] {
                    handler.apply(Mutation::UpdateProject{ID<Project>(pick(2) ? "pg" : "xp"),
                                                          {.name = QString::number(++renames)}});
                });
            }
            break;
        case 3: { // A selection of any rows, and of a row that is not listed.
            QSet<QString> chosen;
            for (const QString& id : ids)
                if (pick(2))
                    chosen.insert(id);
            if (pick(4) == 0)
                chosen.insert(QStringLiteral("task:k1"));
            navigation.setSelectedTrashRowIds(chosen);
            break;
        }
        case 4:
            if (!ids.isEmpty())
                page.click(ids[pick(int(ids.size()))], pick(3) == 0 ? int(Qt::ShiftModifier) : 0);
            break;
        case 5:
            navigation.setTrashBand(bands[pick(3)]);
            break;
        case 6: // Hidden for a change, then shown again.
            navigation.show(AppView::lists);
            if (undo.canUndo())
                published([&] { undo.undo(); });
            navigation.show(AppView::trash);
            break;
        }
        TrashPage fresh(actions, actions.trashView(), navigation, navigation);
        ASSERT_EQ(page.rows().lines(), fresh.rows().lines());
        EXPECT_EQ(page.emptyState(), fresh.emptyState());
        EXPECT_EQ(page.selectedCountText(), fresh.selectedCountText());
    }
}

// A change elsewhere leaves the lines as they were; a change of the Trash names the times anew.
TEST_F(TrashPageFollowingTest, OnlyAChangeOfTheTrashRenamesItsTimes) {
    navigation.show(AppView::trash);
    const auto meta = [&] { return parts(page.rows(), "task:par").front().toMap().value("meta").toString(); };
    const QString before = meta();
    clock->advance(3 * 3600 * 1000);
    published([&] { handler.apply(Mutation::RenameTask{ID<TaskItem>("l1"), QStringLiteral("Elsewhere")}); });
    EXPECT_EQ(meta(), before);
    published([&] { handler.apply(Mutation::TrashTasks{{ID<TaskItem>("l2")}}); });
    EXPECT_NE(meta(), before);
    TrashPage fresh(actions, actions.trashView(), navigation, navigation);
    EXPECT_EQ(page.rows().lines(), fresh.rows().lines());
}

// What the page has not heard of yet when Restore is chosen: the store changed, or the time moved, since the
// page listed its rows.
enum class Unheard { nothing, trashedBeside, restoredElsewhere, retentionRanOut, timeWentBack };

struct RestoreCase {
    const char* name;
    Unheard unheard;
    TrashBand band;
    // Every row the page lists, and these.
    bool everyRow;
    std::vector<const char*> selected;
};

// What a restore did: the trashed tasks and projects left, past their retention or not, the selection
// after, the step it made and the toast.
struct RestoreOutcome {
    QSet<QString> trashed;
    QSet<QString> selectedAfter;
    QString step;
    std::optional<QString> toast;
    bool operator==(const RestoreOutcome&) const = default;
};

void PrintTo(const RestoreCase& c, std::ostream* out) {
    *out << c.name;
}

class TrashPageRestoreTest : public TrashPageFollowingTest,
                             public ::testing::WithParamInterface<RestoreCase> {
public:
    QSet<QString> trashed() const {
        QSet<QString> ids;
        for (const TaskItem& t : store.snapshot().trashedTasks)
            ids.insert(QStringLiteral("task:") + t.id.rawValue);
        for (const Project& p : store.snapshot().projects)
            if (p.isTrashed)
                ids.insert(QStringLiteral("project:") + p.id.rawValue);
        return ids;
    }

    // Restores the selection through the command, and waits until the store shows what it wrote.
    RestoreOutcome restore(const QSet<QString>& selected) {
        navigation.setSelectedTrashRowIds(selected);
        const quint64 step = undo.undoStepSerial();
        actions.trashView().restoreFromTrash();
        EXPECT_TRUE(waitUntil([&] {
            return store.snapshot() ==
                   database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
        }));
        std::optional<QString> toast;
        if (actions.undoToast())
            toast = actions.undoToast()->actionName;
        else if (actions.statusToast())
            toast = actions.statusToast()->text;
        return {trashed(), navigation.selectedTrashRowIds(),
                undo.undoStepSerial() != step ? undo.undoActionName() : QString(), toast};
    }
};

// The command acts on the rows the page lists while a fresh read would list the same; whatever changed
// in between, it restores what a fresh read would, selects the same row after and says the same.
TEST_P(TrashPageRestoreTest, ARestoreOfTheListedRowsDoesWhatAFreshReadWould) {
    const RestoreCase& c = GetParam();
    navigation.show(AppView::trash);
    navigation.setTrashBand(c.band);
    if (c.unheard == Unheard::timeWentBack) {
        // Listed once "old", trashed on 20 May, ran out of its 30 days.
        clock->set(at(2024, 6, 19, 0, 1));
        page.refresh();
    }
    const QStringList listed = page.rows().ids();
    {
        // The page hears nothing of the store meanwhile.
        const QSignalBlocker blind(&store);
        switch (c.unheard) {
        case Unheard::nothing:
            break;
        case Unheard::trashedBeside:
            published([&] { handler.apply(Mutation::TrashTasks{{ID<TaskItem>("l1")}}); });
            break;
        case Unheard::restoredElsewhere:
            published([&] {
                handler.apply(Mutation::RestoreFromTrash{EntitySelection{{ID<TaskItem>("par")}, {}}});
            });
            break;
        case Unheard::retentionRanOut: // "old" was trashed on 20 May.
            clock->set(at(2024, 6, 19, 0, 1));
            break;
        case Unheard::timeWentBack:
            clock->set(at(2024, 6, 18, 23, 59));
            break;
        }
    }
    ASSERT_EQ(page.rows().ids(), listed) << "the page heard of the change";
    QSet<QString> selected;
    if (c.everyRow)
        selected = QSet<QString>(listed.begin(), listed.end());
    for (const char* id : c.selected)
        selected.insert(QString::fromUtf8(id));
    const QSet<QString> before = trashed();

    const RestoreOutcome fromPage = restore(selected);
    if (!fromPage.step.isEmpty())
        published([&] { undo.undo(); });
    ASSERT_EQ(trashed(), before);
    // Without the page's rows the command reads the Trash afresh.
    actions.trashView().followListing({});
    const RestoreOutcome fresh = restore(selected);
    EXPECT_EQ(fromPage, fresh);
    EXPECT_NE(fresh.trashed, before) << "the case restores nothing";
    EXPECT_EQ(fresh.step, QStringLiteral("Restore"));
}

const RestoreCase restoreCases[] = {
    {"EveryRow", Unheard::nothing, TrashBand::all, true, {}},
    {"ARunInTheMiddle", Unheard::nothing, TrashBand::all, false, {"project:xp", "task:xt"}},
    {"TheLastRow", Unheard::nothing, TrashBand::all, false, {"task:nodate"}},
    {"ASubtaskAlone", Unheard::nothing, TrashBand::all, false, {"task:k1"}},
    {"ARowAndAParentsSubtask", Unheard::nothing, TrashBand::all, false, {"task:old", "task:k2"}},
    {"ARowAndOneNotListed", Unheard::nothing, TrashBand::all, false, {"task:xu", "task:missing"}},
    {"ARowOfABand", Unheard::nothing, TrashBand::lastHour, false, {"task:par"}},
    {"ATaskTrashedBeside", Unheard::trashedBeside, TrashBand::all, true, {"task:l1"}},
    {"ARowRestoredElsewhere", Unheard::restoredElsewhere, TrashBand::all, false, {"task:par", "task:nodate"}},
    {"ARowWhoseRetentionRanOut", Unheard::retentionRanOut, TrashBand::all, false, {"task:old", "task:xu"}},
    {"ARowBackInItsRetention", Unheard::timeWentBack, TrashBand::all, false, {"task:old", "task:nodate"}},
    {"EveryRowOfABandAndATaskTrashedBeside", Unheard::trashedBeside, TrashBand::lastHour, true, {"task:l1"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TrashPageRestoreTest, ::testing::ValuesIn(restoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only an item trashed three days ago.
class TrashPageEmptyBandTest : public TrashFixture {
public:
    void seed() override { trashedTask("t3", "Three days", at(2024, 5, 29, 10)); }
};

TEST_F(TrashPageEmptyBandTest, ABandWithoutItsItemsSaysSoButAllNeverDoes) {
    TrashPage page(actions, actions.trashView(), navigation, navigation);
    EXPECT_EQ(page.emptyState(), QString());
    navigation.setTrashBand(TrashBand::lastHour);
    EXPECT_EQ(page.emptyState(), QStringLiteral("band"));
    EXPECT_EQ(page.emptyIdentifier(), QStringLiteral("trash-band-empty"));
    EXPECT_EQ(page.emptyTitle(), QStringLiteral("Nothing in Trash from this period"));
    EXPECT_EQ(page.emptyDescription(), QStringLiteral("Choose All to see everything in Trash."));
    EXPECT_EQ(page.emptyGlyph(), QStringLiteral("symbol:clock"));
    // 29 May is of the week (from Monday 27 May) but not of June.
    navigation.setTrashBand(TrashBand::thisWeek);
    EXPECT_EQ(page.emptyState(), QString());
    navigation.setTrashBand(TrashBand::thisMonth);
    EXPECT_EQ(page.emptyGlyph(), QStringLiteral("symbol:calendar.badge.clock"));

    // Once the last item is gone even a band says the Trash is empty.
    published([&] {
        actions.perform(Mutation::RestoreFromTrash{EntitySelection{{ID<TaskItem>("t3")}, {}}},
                        QStringLiteral("Restore"));
    });
    EXPECT_EQ(page.emptyState(), QStringLiteral("trash"));
    navigation.setTrashBand(TrashBand::all);
    EXPECT_EQ(page.emptyState(), QStringLiteral("trash"));
    EXPECT_EQ(page.emptyIdentifier(), QStringLiteral("trash-empty"));
    EXPECT_EQ(page.emptyTitle(), QStringLiteral("Trash is empty."));
    EXPECT_EQ(page.emptyGlyph(), QStringLiteral("symbol:trash"));
    EXPECT_EQ(page.emptyDescription(), QStringLiteral("Deleted tasks and projects stay here for 30 days."));
}

// An empty trash in a workspace whose server announced a retention of one day.
class TrashPageRetentionTest : public TrashFixture {
public:
    void seed() override {
        database->updateWorkspace([](WorkspaceRecord& record) { record.trashRetentionDays = 1; });
    }
};

TEST_F(TrashPageRetentionTest, TheEmptyTrashExplainsTheAnnouncedRetention) {
    TrashPage page(actions, actions.trashView(), navigation, navigation);
    EXPECT_EQ(page.emptyState(), QStringLiteral("trash"));
    EXPECT_EQ(page.emptyDescription(), QStringLiteral("Deleted tasks and projects stay here for 1 day."));
}

} // namespace
} // namespace vorlenk::test
