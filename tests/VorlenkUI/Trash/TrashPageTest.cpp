#include "VorlenkUI/Trash/TrashPage.h"

#include "VorlenkUI/Trash/TrashFixture.h"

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
