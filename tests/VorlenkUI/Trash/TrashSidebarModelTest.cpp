/*
 * Checks the trash sidebar's band rows, header texts and band stepping. A model reads the trashed
 * items from the store and the chosen band from navigation, and it writes a choice back to
 * navigation. The tests therefore act on the model, the navigation or the store, then read the
 * rows or the navigation to see the effect. The last test needs no model and compares static texts
 * alone.
 */
#include "VorlenkUI/Trash/TrashSidebarModel.h"

#include "VorlenkUI/Trash/TrashBandLabels.h"
#include "VorlenkUI/Trash/TrashFixture.h"

namespace vorlenk::test {
namespace {

using TrashSidebarModelTest = TrashFixture;

TEST_F(TrashSidebarModelTest, BandsCarryTitleSymbolIdentifierAndTheirCounts) {
    TrashSidebarModel sidebar(store, navigation, navigation);
    const KeyedRows& rows = sidebar.rows();
    ASSERT_EQ(rows.ids(), QStringList({"last_hour", "today", "this_week", "this_month", "older", "all"}));
    const struct {
        const char* id;
        const char* title;
        const char* glyph;
        qint64 count;
    } cases[] = {
        // Every trashed task counts by itself, also the subtasks folded into Pack boxes' row; the task
        // without a trash time counts as trashed now; the one past the retention does not count.
        {"last_hour", "Last Hour", "symbol:clock", 4},
        {"today", "Today", "symbol:calendar.badge.checkmark", 7},
        {"this_week", "This Week", "symbol:calendar.day.timeline.left", 7},
        {"this_month", "This Month", "symbol:calendar.badge.clock", 7},
        {"older", "Older", "symbol:archivebox", 1},
        {"all", "All", "symbol:calendar", 8},
    };
    // The bands overlap, so their counts must not be summed: the 7 of This Month and the 1 of
    // Older already make up the 8 of All.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QVariantMap values = line(rows, QString::fromUtf8(c.id));
        EXPECT_EQ(values.value("title").toString(), QString::fromUtf8(c.title));
        EXPECT_EQ(values.value("glyph").toString(), QString::fromUtf8(c.glyph));
        EXPECT_EQ(values.value("identifier").toString(),
                  QStringLiteral("trash-band-") + QString::fromUtf8(c.id));
        EXPECT_EQ(values.value("accessibleName").toString(),
                  QString::fromUtf8(c.title) + QStringLiteral(", ") + QString::number(c.count));
        const QVariantList pill = values.value("pill").toList();
        // The pill is a list with one entry for a counted band and none for an empty one, so its
        // size must hold before the first entry is read.
        ASSERT_EQ(pill.size(), 1);
        EXPECT_EQ(pill[0].toMap().value("text").toString(), QString::number(c.count));
        // Nothing has been chosen yet, so this also fixes All as the band shown at the start.
        EXPECT_EQ(values.value("selected").toBool(), QLatin1String(c.id) == QLatin1String("all"));
    }
    EXPECT_EQ(sidebar.countText(), QStringLiteral("8 items"));
    EXPECT_EQ(sidebar.retentionText(), QStringLiteral("Deleted tasks and projects stay here for 30 days."));
    EXPECT_EQ(sidebar.title(), QStringLiteral("Trash"));
}

TEST_F(TrashSidebarModelTest, ChoosingABandShowsItAndClearsTheRowSelection) {
    TrashSidebarModel sidebar(store, navigation, navigation);
    // The selection is filled first so that its clearing can be seen; it belongs to the rows of
    // the band being left.
    navigation.setSelectedTrashRowIds({QStringLiteral("task:par")});
    sidebar.choose(QStringLiteral("older"));
    EXPECT_EQ(navigation.trashBand(), TrashBand::older);
    EXPECT_TRUE(navigation.selectedTrashRowIds().isEmpty());
    EXPECT_TRUE(line(sidebar.rows(), "older").value("selected").toBool());
    EXPECT_FALSE(line(sidebar.rows(), "all").value("selected").toBool());

    // Choosing the band already shown keeps it; an unknown band changes nothing.
    navigation.setSelectedTrashRowIds({QStringLiteral("task:old")});
    sidebar.choose(QStringLiteral("older"));
    sidebar.choose(QStringLiteral("yesterday"));
    EXPECT_EQ(navigation.trashBand(), TrashBand::older);
    EXPECT_EQ(navigation.selectedTrashRowIds(), QSet<QString>{QStringLiteral("task:old")});

    // The keys step through the bands and stop at either end.
    const struct {
        int direction;
        TrashBand expected;
    } steps[] = {{1, TrashBand::all}, {1, TrashBand::all}, {-1, TrashBand::older}};
    // The steps build on one another. From Older, 1 leads to All, a second 1 stays at All because
    // nothing follows it, and -1 returns to Older.
    for (const auto& s : steps) {
        sidebar.move(s.direction);
        EXPECT_EQ(navigation.trashBand(), s.expected);
    }
    // The band is set directly on the navigation, and the model has to step from there, not from a
    // position of its own.
    navigation.setTrashBand(TrashBand::lastHour);
    sidebar.move(-1);
    EXPECT_EQ(navigation.trashBand(), TrashBand::lastHour);
}

TEST_F(TrashSidebarModelTest, TheHeaderFollowsTheTrash) {
    TrashSidebarModel sidebar(store, navigation, navigation);
    // The model is built before the restore, so the new texts show that it follows the store. The
    // restored task was the one item in Older, which takes All from 8 to 7 and Older from 1 to 0.
    published([&] {
        actions.perform(Mutation::RestoreFromTrash{EntitySelection{{ID<TaskItem>("old")}, {}}},
                        QStringLiteral("Restore"));
    });
    EXPECT_EQ(sidebar.countText(), QStringLiteral("7 items"));
    EXPECT_EQ(line(sidebar.rows(), "older").value("accessibleName").toString(), QStringLiteral("Older"))
        << "an empty band is read out by its title alone";
    EXPECT_TRUE(line(sidebar.rows(), "older").value("pill").toList().isEmpty());
}

TEST(TrashSidebarTexts, CountTextsAndBandLabels) {
    EXPECT_EQ(TrashSidebarModel::countText(0), QStringLiteral("0 items"));
    EXPECT_EQ(TrashSidebarModel::countText(1), QStringLiteral("1 item"));
    EXPECT_EQ(TrashSidebarModel::countText(2), QStringLiteral("2 items"));
    for (const TrashBand band : allTrashBands)
        EXPECT_EQ(TrashBandLabels::identifier(band), QStringLiteral("trash-band-") + toRaw(band));
}

} // namespace
} // namespace vorlenk::test
