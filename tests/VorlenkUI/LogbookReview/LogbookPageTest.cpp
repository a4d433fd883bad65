#include "VorlenkUI/LogbookReview/LogbookPage.h"

#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkUI/LogbookReview/LogbookReviewFixture.h"
#include "VorlenkUI/LogbookReview/LogbookSidebarModel.h"
#include "support/Eventually.h"
#include "support/StoreCaughtUp.h"

#include <QEventLoop>
#include <QTimer>

namespace vorlenk::test {
namespace {

// The Logbook page's lines and sidebar over the logged work of the fixture.
class LogbookPageTest : public LogbookReviewFixture {
public:
    void seed() override {
        seedLoggedWork();
        // A logged parent with one logged subtask, and a task with where it came from.
        const auto logged = [&](const char* id, const QDateTime& when,
                                const std::function<void(TaskItem&)>& edit) {
            TaskItem t = loggedTask(id, when);
            edit(t);
            put(t);
        };
        logged("par", at(2024, 5, 31, 9), [](TaskItem& t) {
            t.title = QStringLiteral("Pack");
            t.rare.set(&TaskRareFields::loggedAreaName, QStringLiteral("Home"));
            t.rare.set(&TaskRareFields::loggedParentTitle, QStringLiteral("Move"));
        });
        logged("sub", at(2024, 4, 2), [](TaskItem& t) {
            t.title = QString();
            t.parentId = ID<TaskItem>("par");
        });
    }

    // Whether the Trash lists the task.
    bool trashed(const QString& id) const {
        for (const TrashRow& row : store.trashRows())
            if (row.id() == QStringLiteral("task:") + id)
                return true;
        return false;
    }

    static QVariantMap line(const KeyedRows& rows, const QString& id) {
        const int at = rows.indexOf(id);
        EXPECT_GE(at, 0) << id.toStdString();
        return at < 0 ? QVariantMap() : rows.lines()[size_t(at)].values;
    }
};

TEST_F(LogbookPageTest, LinesCarryTitlesWhereFromAndWhen) {
    LogbookPage page(logbook, actions, actions.trashing());
    const KeyedRows& rows = page.rows();
    const struct {
        const char* id;
        const char* kind;
        const char* title;
        const char* context;
        const char* spokenStart;
        bool unfoldable;
    } cases[] = {
        {"header-today", "header", "Today", nullptr, "Today, 2", false},
        {"task:ta", "task", "ta", "", "ta, completed ", false},
        {"task:par", "task", "Pack", "Home \u203A Move", "Pack, Home \u203A Move, completed ", true},
        {"project:pp", "project", "Moved house", "", "Moved house, completed ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QVariantMap values = line(rows, QString::fromUtf8(c.id));
        EXPECT_EQ(values.value("kind").toString(), QString::fromUtf8(c.kind));
        EXPECT_EQ(values.value("title").toString(), QString::fromUtf8(c.title));
        if (c.context) {
            EXPECT_EQ(values.value("context").toString(), QString::fromUtf8(c.context));
        }
        EXPECT_TRUE(values.value("accessibleName").toString().startsWith(QString::fromUtf8(c.spokenStart)))
            << values.value("accessibleName").toString().toStdString();
        if (QLatin1String(c.kind) != QLatin1String("header")) {
            EXPECT_EQ(values.value("unfoldable").toBool(), c.unfoldable);
        }
    }
    EXPECT_EQ(line(rows, "header-today").value("identifier"), QStringLiteral("logbook-bucket-today"));
    // Completed today: the time alone; on an earlier day: the date alone.
    const QString today = line(rows, "task:ta").value("time").toString();
    const QString earlier = line(rows, "task:tc").value("time").toString();
    EXPECT_TRUE(today.contains(u':')) << today.toStdString();
    EXPECT_FALSE(earlier.contains(u':')) << earlier.toStdString();
    EXPECT_FALSE(page.emptyShown());
}

TEST_F(LogbookPageTest, UnfoldingListsWhatARowInvolved) {
    LogbookPage page(logbook, actions, actions.trashing());
    EXPECT_TRUE(line(page.rows(), "project:pp").value("manifest").toList().isEmpty());
    EXPECT_EQ(line(page.rows(), "project:pp").value("foldLabel"), QStringLiteral("Show the project's tasks"));
    page.toggle(QStringLiteral("project:pp"));
    EXPECT_TRUE(logbook.isProjectExpanded(ID<Project>("pp")));
    const QVariantList projectTasks = line(page.rows(), "project:pp").value("manifest").toList();
    ASSERT_EQ(projectTasks.size(), 1);
    EXPECT_EQ(projectTasks[0].toMap().value("id"), QStringLiteral("pt"));
    EXPECT_FALSE(projectTasks[0].toMap().value("outOfRange").toBool());
    EXPECT_EQ(line(page.rows(), "project:pp").value("foldLabel"), QStringLiteral("Hide the project's tasks"));

    // In last month the parent's April subtask lies outside the period; untitled, it reads as nothing.
    logbook.setFilter(LogbookDateFilter::lastMonth);
    page.toggle(QStringLiteral("task:par"));
    const QVariantList subtasks = line(page.rows(), "task:par").value("manifest").toList();
    ASSERT_EQ(subtasks.size(), 1);
    EXPECT_EQ(subtasks[0].toMap().value("title"), QString());
    EXPECT_TRUE(subtasks[0].toMap().value("outOfRange").toBool());
    page.toggle(QStringLiteral("task:par"));
    EXPECT_TRUE(line(page.rows(), "task:par").value("manifest").toList().isEmpty());
}

TEST_F(LogbookPageTest, ClicksSelectRowsButNeverHeaders) {
    LogbookPage page(logbook, actions, actions.trashing());
    const struct {
        const char* name;
        const char* clicked;
        int modifiers;
        QSet<QString> selected;
    } steps[] = {
        {"plain", "task:tb", Qt::NoModifier, {"task:tb"}},
        {"a header", "header-today", Qt::NoModifier, {"task:tb"}},
        {"control adds", "project:pp", Qt::ControlModifier, {"task:tb", "project:pp"}},
        {"control removes", "task:tb", Qt::ControlModifier, {"project:pp"}},
        {"plain again", "task:ta", Qt::NoModifier, {"task:ta"}},
        // Shift: from the last chosen row, over the yesterday header, headers left out.
        {"shift", "task:par", Qt::ShiftModifier, {"task:ta", "task:tb", "task:tc", "task:par"}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        page.click(QString::fromUtf8(s.clicked), s.modifiers);
        EXPECT_EQ(logbook.selectedRowIds(), s.selected);
        for (const KeyedRows::Line& l : page.rows().lines())
            EXPECT_EQ(l.values.value("selected").toBool(), s.selected.contains(l.id)) << l.id.toStdString();
    }
}

// A changed selection restates the marks of the lines it changes, in place: the lines then equal those a
// page made afresh would show, and no other line is told of a change, shown or made off screen.
TEST_F(LogbookPageTest, ASelectionChangeRestatesOnlyTheLinesWhoseMarkChanges) {
    LogbookPage page(logbook, actions, actions.trashing());
    KeyedRows& rows = page.rows();
    QSet<QString> told;
    int reshaped = 0;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows,
                     [&](const QModelIndex& first, const QModelIndex& last) {
                         for (int at = first.row(); at <= last.row(); ++at)
                             told.insert(rows.lines()[size_t(at)].id);
                     });
    const auto reshape = [&] { ++reshaped; };
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &rows, reshape);
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &rows, reshape);
    QObject::connect(&rows, &QAbstractItemModel::rowsMoved, &rows, reshape);
    QObject::connect(&rows, &QAbstractItemModel::modelReset, &rows, reshape);
    QSet<QString> everyRow;
    for (const KeyedRows::Line& l : rows.lines())
        if (!l.id.startsWith(QLatin1String("header-")))
            everyRow.insert(l.id);
    const struct {
        const char* name;
        std::function<void()> act;
        QSet<QString> changed;
    } steps[] = {
        {"a click", [&] { page.click(QStringLiteral("task:tb"), Qt::NoModifier); }, {"task:tb"}},
        {"control adds",
         [&] { page.click(QStringLiteral("project:pp"), Qt::ControlModifier); },
         {"project:pp"}},
        {"a click elsewhere",
         [&] { page.click(QStringLiteral("task:ta"), Qt::NoModifier); },
         {"task:ta", "task:tb", "project:pp"}},
        {"shift extends",
         [&] { page.click(QStringLiteral("task:tc"), Qt::ShiftModifier); },
         {"task:tb", "task:tc"}},
        {"every row", [&] { logbook.setSelectedRowIds(everyRow); }, {}},
        {"none", [&] { logbook.setSelectedRowIds({}); }, everyRow},
        {"revealed", [&] { logbook.revealRows({QStringLiteral("task:par")}); }, {"task:par"}},
        {"the same again", [&] { logbook.revealRows({QStringLiteral("task:par")}); }, {}},
        {"while hidden",
         [&] {
             page.setShown(false);
             page.click(QStringLiteral("task:ta"), Qt::NoModifier);
             logbook.setSelectedRowIds({QStringLiteral("task:tc")});
             page.setShown(true);
         },
         {"task:par", "task:tc"}},
    };
    QSet<QString> before;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        told.clear();
        before = logbook.selectedRowIds();
        s.act();
        LogbookPage fresh(logbook, actions, actions.trashing());
        EXPECT_EQ(rows.lines(), fresh.rows().lines());
        if (QLatin1String(s.name) == QLatin1String("every row"))
            EXPECT_EQ(told, everyRow - before);
        else
            EXPECT_EQ(told, s.changed);
        EXPECT_EQ(reshaped, 0);
    }
}

// A change elsewhere in the workspace leaves the Logbook's lines as they are, untold; a change of a logged
// row shows in its line alone.
TEST_F(LogbookPageTest, AChangeElsewhereLeavesTheLinesAsTheyAre) {
    LogbookPage page(logbook, actions, actions.trashing());
    KeyedRows& rows = page.rows();
    QStringList told;
    const auto tell = [&] { told << QStringLiteral("reshaped"); };
    QObject::connect(&rows, &QAbstractItemModel::dataChanged, &rows,
                     [&](const QModelIndex& first) { told << rows.lines()[size_t(first.row())].id; });
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &rows, tell);
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &rows, tell);
    QObject::connect(&rows, &QAbstractItemModel::modelReset, &rows, tell);
    published([&] {
        TaskItem live = *store.task(ID<TaskItem>("live"));
        live.title = QStringLiteral("Renamed");
        put(live);
    });
    EXPECT_EQ(told, QStringList());
    published([&] {
        // As the fixture logged it, renamed.
        TaskItem logged = loggedTask("tc", at(2024, 5, 31));
        logged.title = QStringLiteral("Filed the taxes");
        put(logged);
    });
    EXPECT_EQ(told, QStringList{"task:tc"});
    EXPECT_EQ(line(rows, "task:tc").value("title"), QStringLiteral("Filed the taxes"));
    LogbookPage fresh(logbook, actions, actions.trashing());
    EXPECT_EQ(rows.lines(), fresh.rows().lines());
}

// The keyboard walks the Logbook as any list: the arrows to the neighbouring row over the date headers,
// Home and End to either end, the page keys a page of rows on, Shift extending from the row chosen last;
// each answers the row reached for the view to scroll to.
TEST_F(LogbookPageTest, KeysMoveAndExtendTheSelectionOverTheHeaders) {
    LogbookPage page(logbook, actions, actions.trashing());
    QStringList lines;
    for (const KeyedRows::Line& l : page.rows().lines())
        if (l.values.value("kind").toString() != QLatin1String("header"))
            lines << l.id;
    ASSERT_GE(lines.size(), 4) << page.rows().ids().join(u' ').toStdString();
    const QString last = lines.last();
    const struct {
        const char* name;
        int key;
        int modifiers;
        QSet<QString> selected;
    } steps[] = {
        {"down from nothing", Qt::Key_Down, Qt::NoModifier, {lines[0]}},
        {"down", Qt::Key_Down, Qt::NoModifier, {lines[1]}},
        {"shift down", Qt::Key_Down, Qt::ShiftModifier, {lines[1], lines[2]}},
        {"shift up past the anchor", Qt::Key_Up, Qt::ShiftModifier, {lines[1]}},
        {"up", Qt::Key_Up, Qt::NoModifier, {lines[0]}},
        {"up at the top stays", Qt::Key_Up, Qt::NoModifier, {lines[0]}},
        {"end", Qt::Key_End, Qt::NoModifier, {last}},
        {"down at the end stays", Qt::Key_Down, Qt::NoModifier, {last}},
        {"home", Qt::Key_Home, Qt::NoModifier, {lines[0]}},
        {"page down", Qt::Key_PageDown, Qt::NoModifier, {lines[2]}},
        {"page up", Qt::Key_PageUp, Qt::NoModifier, {lines[0]}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        const int reached = page.moveByKey(s.key, s.modifiers, 2);
        ASSERT_GE(reached, 0);
        EXPECT_TRUE(s.selected.contains(page.rows().ids()[reached]));
        EXPECT_EQ(logbook.selectedRowIds(), s.selected);
    }
    EXPECT_EQ(page.moveByKey(Qt::Key_A, Qt::NoModifier, 2), -1);
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{lines[0]});
    // A click moves where the keys go on from.
    page.click(lines[2], Qt::NoModifier);
    page.moveByKey(Qt::Key_Down, Qt::NoModifier, 2);
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{lines[3]});
}

TEST_F(LogbookPageTest, DeleteMovesTheSelectionToTheTrashAndSelectsTheNextRow) {
    LogbookPage page(logbook, actions, actions.trashing());
    // Shown: ta, tb, tc, par, pp, then last year's.
    const QStringList order = LogbookStore::rowIds(logbook.rows());
    ASSERT_EQ(order.indexOf("task:tb") + 1, order.indexOf("task:tc"));
    const QString afterTc = order.at(order.indexOf("task:tc") + 1);
    logbook.setSelectedRowIds({"task:tb", "task:tc"});
    published([&] { page.deleteSelection(); });
    EXPECT_TRUE(trashed("tb"));
    EXPECT_TRUE(trashed("tc"));
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{afterTc});

    // The keys' request: consumed at once, reset before acting. The last row: the one before it follows.
    const QStringList shown = LogbookStore::rowIds(logbook.rows());
    ASSERT_GE(shown.size(), 2);
    logbook.setSelectedRowIds({shown.last()});
    published([&] { logbook.requestDelete(); });
    EXPECT_FALSE(logbook.deleteRequested());
    EXPECT_TRUE(trashed(shown.last().mid(5)));
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{shown.at(shown.size() - 2)});

    // Nothing selected: nothing happens.
    logbook.clearSelection();
    const qint64 version = store.snapshotVersion();
    page.deleteSelection();
    logbook.requestDelete();
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.snapshotVersion(), version);
}

TEST_F(LogbookPageTest, AnEmptyPeriodSaysWhyItIsEmpty) {
    LogbookPage page(logbook, actions, actions.trashing());
    logbook.setFilter(LogbookDateFilter::older);
    EXPECT_TRUE(page.emptyShown());
    EXPECT_EQ(page.rows().count(), 0);
    EXPECT_EQ(page.emptyTitle(), QStringLiteral("Nothing Logged"));
    EXPECT_EQ(page.emptyHint(), QStringLiteral("Nothing was completed in this period."));
    logbook.setFilter(LogbookDateFilter::all);
    EXPECT_FALSE(page.emptyShown());
    EXPECT_EQ(page.emptyHint(), QStringLiteral("Completed work you sweep to the Logbook appears here."));
}

TEST_F(LogbookPageTest, TheSidebarListsEveryPeriodWithItsCount) {
    LogbookSidebarModel sidebar(logbook);
    const std::map<LogbookDateFilter, qint64>& counts = logbook.counts();
    QStringList ids;
    for (const KeyedRows::Line& l : sidebar.rows().lines()) {
        ids << l.id;
        const LogbookDateFilter filter = *logbookDateFilterFromRaw(l.id);
        const qint64 count = counts.at(filter);
        const QString title = l.values.value("title").toString();
        EXPECT_EQ(l.values.value("accessibleName").toString(),
                  count < 1 ? title : title + QStringLiteral(", ") + QString::number(count))
            << l.id.toStdString();
        EXPECT_EQ(l.values.value("pill").toList().isEmpty(), count < 1) << l.id.toStdString();
        EXPECT_EQ(l.values.value("identifier").toString(), QStringLiteral("logbook-filter-") + l.id);
    }
    EXPECT_EQ(ids,
              (QStringList{"all", "thisWeek", "thisMonth", "lastMonth", "yearSoFar", "lastYear", "older"}));
    EXPECT_EQ(sidebar.rows().lines()[0].values.value("title"), QStringLiteral("All Time"));

    logbook.setSelectedRowIds({"task:ta", "task:td"});
    sidebar.choose(QStringLiteral("lastYear"));
    EXPECT_EQ(navigation.logbookDateFilter(), LogbookDateFilter::lastYear);
    EXPECT_EQ(logbook.selectedRowIds(), QSet<QString>{"task:td"});
    for (const KeyedRows::Line& l : sidebar.rows().lines())
        EXPECT_EQ(l.values.value("selected").toBool(), l.id == QLatin1String("lastYear"));
    sidebar.move(1);
    EXPECT_EQ(navigation.logbookDateFilter(), LogbookDateFilter::older);
    sidebar.move(1);
    EXPECT_EQ(navigation.logbookDateFilter(), LogbookDateFilter::older) << "no step past the end";
    sidebar.choose(QStringLiteral("no such period"));
    EXPECT_EQ(navigation.logbookDateFilter(), LogbookDateFilter::older);
}

// Behind another view the sidebar does not count the logbook after every change; shown again, it
// catches up, and while shown it follows each change.
TEST_F(LogbookPageTest, TheSidebarCountsOnlyWhileTheLogbookIsShown) {
    navigation.show(AppView::logbook);
    LogbookSidebarModel sidebar(logbook);
    const auto allTime = [&] { return sidebar.rows().lines()[0].values.value("accessibleName").toString(); };
    const QString before = allTime();
    navigation.show(AppView::lists);
    published([&] { actions.perform(Mutation::TrashTasks{{ID<TaskItem>("ta")}}, QStringLiteral("Trash")); });
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(allTime(), before);
    navigation.show(AppView::logbook);
    const QString caughtUp = allTime();
    EXPECT_NE(caughtUp, before);
    published([&] { actions.perform(Mutation::TrashTasks{{ID<TaskItem>("td")}}, QStringLiteral("Trash")); });
    EXPECT_TRUE(waitUntil([&] { return allTime() != caughtUp; }));
}

// A Logbook longer than one first frame.
class LongLogbookPageTest : public LogbookReviewFixture {
public:
    void seed() override {
        for (int i = 0; i < 150; ++i)
            put(numberedLoggedTask(i, at(2024, 5, 1 + i % 28, 9)));
    }
};

TEST_F(LongLogbookPageTest, ItsFirstShowingDrawsEightyLinesThenTheRestAndWhileHiddenItWaits) {
    LogbookPage page(logbook, actions, actions.trashing());
    const int all = int(logbook.items().size());
    ASSERT_GT(all, 150);
    EXPECT_EQ(page.rows().count(), 80);
    // The rest comes once the event loop has nothing left to do for that frame and waits: a loop that
    // waits between its looks at the lines, as the application's does, runs until they are all there.
    QEventLoop idle;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &idle, [&] {
        if (page.rows().count() == all)
            idle.quit();
    });
    look.start(5);
    QTimer::singleShot(120000, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(page.rows().count(), all);

    // Off screen it leaves its lines as they were and catches up when shown, in full at once.
    page.setShown(false);
    logbook.setFilter(LogbookDateFilter::older);
    EXPECT_EQ(page.rows().count(), all);
    logbook.setFilter(LogbookDateFilter::all);
    page.setShown(true);
    EXPECT_EQ(page.rows().count(), all);
    page.setShown(false);
    logbook.setFilter(LogbookDateFilter::older);
    page.setShown(true);
    EXPECT_EQ(page.rows().count(), 0);
    EXPECT_TRUE(page.emptyShown());
}

// A Logbook of thousands of rows, written in one transaction.
class VeryLongLogbookPageTest : public LogbookReviewFixture {
public:
    static constexpr int rowCount = 12000;
    void seed() override {
        database->writer().write([&](Connection& db) {
            for (int i = 0; i < rowCount; ++i)
                TableRows::save(
                    db, Synced<TaskItem>{numberedLoggedTask(i, at(2024, 5, 31, 9).addSecs(-qint64(i) * 3600)),
                                         SyncMeta{SyncState::synced, {}, {}, {}, 0, {}}});
        });
    }

    QStringList itemIdsNow() const { return itemIds(logbook.items()); }
};

// Past its first frame a long Logbook lists the rest a share a turn, each share one insertion at its end,
// so that the window answers between them; a click and a change of the workspace meanwhile end as a page
// made once everything is in would show them.
TEST_F(VeryLongLogbookPageTest, ListsItsLinesAShareATurnAndEndsAsAFreshPage) {
    LogbookPage page(logbook, actions, actions.trashing());
    KeyedRows& rows = page.rows();
    const qsizetype all = qsizetype(logbook.items().size());
    ASSERT_GT(all, qsizetype(rowCount));
    EXPECT_EQ(rows.count(), 80);
    QList<std::pair<int, int>> inserted;
    QObject::connect(&rows, &QAbstractItemModel::rowsInserted, &rows,
                     [&](const QModelIndex&, int first, int last) {
                         inserted.append({first, last});
                     });
    int reshaped = 0;
    QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, &rows, [&] { ++reshaped; });
    QObject::connect(&rows, &QAbstractItemModel::modelReset, &rows, [&] { ++reshaped; });

    // The first share, then a click on a listed row while the rest is still to come.
    ASSERT_TRUE(runLoopUntil([&] { return rows.count() > 80; }));
    ASSERT_LT(rows.count(), all);
    const QString clicked = rows.lines()[10].id;
    page.click(clicked, Qt::NoModifier);
    published([&] {
        TaskItem t = loggedTask("7e000000-0000-4000-8000-999999999999", at(2024, 6, 1, 9, 30));
        t.title = QStringLiteral("Logged last");
        put(t);
    });
    const auto allListed = [&] { return rows.count() == qsizetype(logbook.items().size()); };
    ASSERT_TRUE(runLoopUntil(allListed));
    // Each share came at the end of the lines, and no share held more than its turn's; the new row came in
    // with its day's header at the top, and no listed line left.
    ASSERT_GE(inserted.size(), 3);
    int shares = 0;
    int listed = 80;
    for (const auto& [first, last] : inserted) {
        EXPECT_LE(last - first + 1, 5000);
        if (first == listed) {
            ++shares;
        } else {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(last, 1);
        }
        listed += last - first + 1;
    }
    EXPECT_GE(shares, 2);
    EXPECT_EQ(reshaped, 0);
    EXPECT_EQ(rows.ids(), itemIdsNow());
    for (const KeyedRows::Line& l : rows.lines())
        ASSERT_EQ(l.values.value("selected").toBool(), l.id == clicked) << l.id.toStdString();

    // Hidden and shown again, the page ends as one made afresh.
    page.setShown(false);
    page.setShown(true);
    LogbookPage fresh(logbook, actions, actions.trashing());
    ASSERT_TRUE(runLoopUntil([&] { return fresh.rows().count() == qsizetype(logbook.items().size()); }));
    EXPECT_EQ(rows.lines(), fresh.rows().lines());
}

} // namespace
} // namespace vorlenk::test
