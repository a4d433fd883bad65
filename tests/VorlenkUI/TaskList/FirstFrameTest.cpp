#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/ListModel/FirstFrameGate.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QEventLoop>
#include <QTimer>

namespace vorlenk::test {
namespace {

// Sections of so many rows each (negative: collapsed), each row a task of its own.
std::vector<ListModel::Section> sectionsOf(std::initializer_list<int> sizes) {
    std::vector<ListModel::Section> sections;
    int serial = 0;
    for (int size : sizes) {
        ListModel::Section section;
        section.id = QStringLiteral("s%1").arg(sections.size());
        section.isCollapsed = size < 0;
        for (int i = 0; i < std::abs(size); ++i) {
            TaskItem task;
            task.id = ID<TaskItem>(QStringLiteral("t%1").arg(serial++));
            section.rows.push_back(ListRow::task(task));
        }
        sections.push_back(std::move(section));
    }
    return sections;
}

std::vector<int> sizesOf(const std::vector<ListModel::Section>& sections) {
    std::vector<int> sizes;
    for (const ListModel::Section& section : sections)
        sizes.push_back(section.isCollapsed ? -int(section.rows.size()) : int(section.rows.size()));
    return sizes;
}

TEST(FirstFrameGateTest, OnlyTheFirstShowingOfALongListIsCutAndMarkingReportsIt) {
    struct Case {
        const char* name;
        std::vector<ListModel::Section> sections;
        bool shownBefore;
        std::vector<int> firstFrame;
        bool marksCut;
    };
    const Case cases[] = {
        {"one section of 80", sectionsOf({80}), false, {80}, false},
        {"one section of 81", sectionsOf({81}), false, {80}, true},
        {"50 and 40", sectionsOf({50, 40}), false, {50, 30}, true},
        {"80, then an empty section", sectionsOf({80, 0}), false, {80}, true},
        {"80, then a collapsed section", sectionsOf({80, -5}), false, {80}, true},
        {"a collapsed 200 before 10", sectionsOf({-200, 10}), false, {-200, 10}, false},
        {"short", sectionsOf({3}), false, {3}, false},
        {"long, shown before", sectionsOf({200}), true, {200}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstFrameGate gate;
        if (c.shownBefore)
            gate.markShown(QStringLiteral("list(inbox)"));
        const std::vector<ListModel::Section> kept = gate.cut(c.sections, QStringLiteral("list(inbox)"));
        EXPECT_EQ(sizesOf(kept), c.firstFrame);
        // What is kept of each section is its leading rows, in their order.
        for (size_t at = 0; at < kept.size(); ++at)
            for (size_t row = 0; row < kept[at].rows.size(); ++row)
                EXPECT_EQ(kept[at].rows[row].id(), c.sections[at].rows[row].id());
        EXPECT_EQ(gate.markShown(QStringLiteral("list(inbox)")), c.marksCut);
        // Marked once: never cut again, and marking again reports nothing.
        EXPECT_EQ(sizesOf(gate.cut(c.sections, QStringLiteral("list(inbox)"))), sizesOf(c.sections));
        EXPECT_FALSE(gate.markShown(QStringLiteral("list(inbox)")));
        EXPECT_TRUE(gate.wasShown(QStringLiteral("list(inbox)")));
    }
}

TEST(FirstFrameGateTest, OnlyTheLastPageMarkedShownPassesWhole) {
    FirstFrameGate gate;
    const std::vector<ListModel::Section> long_ = sectionsOf({120});
    EXPECT_EQ(sizesOf(gate.cut(long_, QStringLiteral("a"))), std::vector<int>{80});
    EXPECT_TRUE(gate.markShown(QStringLiteral("a")));
    // B never needed a cut: marking it reports nothing but still records it.
    EXPECT_EQ(sizesOf(gate.cut(sectionsOf({3}), QStringLiteral("b"))), std::vector<int>{3});
    EXPECT_FALSE(gate.markShown(QStringLiteral("b")));
    EXPECT_EQ(gate.shown(), QStringLiteral("b"));
    // Back to A: its first frame is cut again.
    EXPECT_EQ(sizesOf(gate.cut(long_, QStringLiteral("a"))), std::vector<int>{80});
    EXPECT_EQ(gate.cutFrame(), QStringLiteral("a"));
    // A pending cut stays recorded while another page is marked.
    EXPECT_FALSE(gate.markShown(QStringLiteral("b")));
    EXPECT_EQ(gate.cutFrame(), QStringLiteral("a"));
}

TEST(FirstFrameGateTest, AgendaItemsKeepTheirEventsAndFlatListsCutAtEighty) {
    std::vector<AgendaSectionItem> items;
    for (const ListModel::Section& section : sectionsOf({70, 30, 5})) {
        AgendaSectionItem item{section};
        item.events.resize(2);
        item.showsDay = true;
        items.push_back(std::move(item));
    }
    FirstFrameGate gate;
    const std::vector<AgendaSectionItem> kept = gate.cut(items, QStringLiteral("0"));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].section->rows.size(), 70u);
    EXPECT_EQ(kept[1].section->rows.size(), 10u);
    EXPECT_EQ(kept[1].section->rows.front().id(), items[1].section->rows.front().id());
    EXPECT_EQ(kept[1].section->rows.back().id(), items[1].section->rows[9].id());
    EXPECT_EQ(kept[1].events.size(), 2u);
    EXPECT_TRUE(kept[1].showsDay);
    EXPECT_TRUE(gate.markShown(QStringLiteral("0")));

    FirstFrameGate flat;
    EXPECT_EQ(flat.cutFlat(std::vector<int>(80, 1), QStringLiteral("0")).size(), 80u);
    EXPECT_FALSE(flat.cutFrame());
    EXPECT_EQ(flat.cutFlat(std::vector<int>(81, 1), QStringLiteral("0")).size(), 80u);
    EXPECT_TRUE(flat.markShown(QStringLiteral("0")));
    EXPECT_EQ(flat.cutFlat(std::vector<int>(81, 1), QStringLiteral("0")).size(), 81u);
}

// Items read a shared model's own sections: a first frame cut short gives the cut item a section of its
// own, every field but the rows the model's, and leaves the model's sections whole for the page shown
// in full afterwards.
TEST(FirstFrameGateTest, CuttingItemsOfASharedModelLeavesTheModelWhole) {
    ListModel built;
    built.sections = sectionsOf({70, 30, 5});
    ListModel::Section& second = built.sections[1];
    second.kind = ListModel::SectionKind::todayDue();
    second.containerKey = ContainerKey::dateGroup(1);
    second.showsRowContext = true;
    second.viewList = GtdList::today;
    second.statusGroup = StatusGroupID::active;
    second.acceptsGroupDrops = false;
    second.matchingCount = 12;
    const auto model = std::make_shared<const ListModel>(built);
    const std::vector<AgendaSectionItem> items = AgendaSectionItem::plain(model);
    ASSERT_EQ(items, AgendaSectionItem::plain(built.sections));
    EXPECT_EQ(&*items[1].section, &model->sections[1]);

    FirstFrameGate gate;
    const std::vector<AgendaSectionItem> kept = gate.cut(items, QStringLiteral("0"));
    EXPECT_EQ(*model, built);
    EXPECT_EQ(sizesOf(model->sections), (std::vector<int>{70, 30, 5}));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(&*kept[0].section, &model->sections[0]);
    ListModel::Section leading = built.sections[1];
    leading.rows.resize(10);
    EXPECT_EQ(*kept[1].section, leading);
}

// Runs the loop until it has gone idle once: the first frame is out then.
void settleFrame() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
    loop.exec();
}

// An Inbox of 120 tasks.
class FirstFrameTest : public CommandsFixture {
public:
    void seed() override {
        for (int i = 0; i < 120; ++i) {
            const QByteArray id = QStringLiteral("in-%1").arg(i, 3, 10, QLatin1Char('0')).toUtf8();
            put(with(id.constData(), [](TaskItem& t) { t.isInInbox = true; }));
        }
    }
};

TEST_F(FirstFrameTest, ALongListDrawsItsLeadingRowsFirstAndTheRestAfterThatFrame) {
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    navigation.selections.insert(AppView::lists, *inbox.pin);
    TaskListViewModel list(inbox, actions);
    EXPECT_EQ(list.rows().count(), 80);
    EXPECT_EQ(list.rows().entries().front().id, QStringLiteral("in-000"));
    // The loop goes idle once the first frame is out: the rest follows then.
    settleFrame();
    ASSERT_EQ(list.rows().count(), 120);
    EXPECT_EQ(list.rows().entries().back().id, QStringLiteral("in-119"));
    // Released for good: later builds stay whole.
    list.refresh();
    EXPECT_EQ(list.rows().count(), 120);
}

// A page built ahead off screen holds only its first frame until it is shown; on screen it shows that
// frame again, then the whole list, and keeps it when it goes off screen again.
TEST_F(FirstFrameTest, AListOffScreenKeepsItsFirstFrameUntilItIsShown) {
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    navigation.selections.insert(AppView::lists, *inbox.pin);
    TaskListViewModel list(inbox, actions);
    list.setActive(false);
    settleFrame();
    EXPECT_EQ(list.rows().count(), 80);
    settleFrame();
    EXPECT_EQ(list.rows().count(), 80);
    list.setActive(true);
    EXPECT_EQ(list.rows().count(), 80);
    EXPECT_EQ(list.rows().entries().front().id, QStringLiteral("in-000"));
    settleFrame();
    ASSERT_EQ(list.rows().count(), 120);
    EXPECT_EQ(list.rows().entries().back().id, QStringLiteral("in-119"));
    list.setActive(false);
    list.refresh();
    EXPECT_EQ(list.rows().count(), 120);
}

// The same Inbox, its list made before the workspace is read, as a start makes the window's page.
class FirstFrameBeforeReadTest : public FirstFrameTest {
public:
    void SetUp() override { seed(); }
};

TEST_F(FirstFrameBeforeReadTest, AListShownBeforeTheReadCutsTheFirstFrameThatShowsTheWorkspace) {
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    navigation.selections.insert(AppView::lists, *inbox.pin);
    TaskListViewModel list(inbox, actions);
    EXPECT_EQ(list.rows().count(), 0);
    // The empty page's frame is out before the read ends.
    settleFrame();
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() >= 1; }));
    // As the window's page follows the store.
    list.refresh();
    EXPECT_EQ(list.rows().count(), 80);
    EXPECT_EQ(list.rows().entries().front().id, QStringLiteral("in-000"));
    settleFrame();
    ASSERT_EQ(list.rows().count(), 120);
    EXPECT_EQ(list.rows().entries().back().id, QStringLiteral("in-119"));
}

TEST_F(FirstFrameTest, SwitchingTheReadingFontMakesAnotherListCutAgainInTheNewFace) {
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    navigation.selections.insert(AppView::lists, *inbox.pin);
    TaskListViewModel list(inbox, actions);
    settleFrame();
    ASSERT_EQ(list.rows().count(), 120);
    struct Case {
        ReadingFont font;
        QString face;
        double size;
    };
    const Case cases[] = {
        {ReadingFont::openDyslexic, QStringLiteral("OpenDyslexic-Regular"), 13},
        {ReadingFont::system, QString(), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toRaw(c.font).toStdString());
        setCurrentReadingFont(c.font);
        // The switch alone rebuilds the rows: a long list shows its first frame again, then all of it.
        // Back in the system font it is another list than the one shown last, so it is cut again too.
        EXPECT_EQ(list.rows().count(), 80);
        const TaskListEntry& first = list.rows().entries().front();
        EXPECT_EQ(first.titleFont.face.value_or(QString()), c.face);
        EXPECT_EQ(first.titleFont.pointSize, c.size);
        settleFrame();
        EXPECT_EQ(list.rows().count(), 120);
    }
}

} // namespace
} // namespace vorlenk::test
