#include "ListModelFixture.h"
#include "support/EventLoop.h"

namespace vorlenk {
namespace {

class ListModelStabilityTest : public test::ListModelFixture {
protected:
    // Every row id of a page, "section/row".
    static QStringList ids(const ListModel& model) {
        QStringList result;
        for (const ListModel::Section& section : model.sections)
            for (const ListRow& row : section.rows)
                result << section.id + u'/' + row.id();
        return result;
    }

    // Writes through the database and waits until the store shows the write: delivery is queued, never
    // at once, and a delivery may come before the one holding the write.
    void commit(const std::function<void()>& write, const std::function<bool()>& shown) {
        write();
        ASSERT_TRUE(test::waitUntil(shown));
    }
};

TEST_F(ListModelStabilityTest, RowIdsSurviveARebuildAfterAChange) {
    store.start();
    ASSERT_TRUE(test::waitUntil([&] { return store.isObserving(); }));
    struct Case {
        const char* name;
        SidebarItem page;
        ListModel::ViewState state;
    };
    const std::vector<Case> cases = {
        {"inbox", SidebarItem::list(GtdList::inbox), {}},
        {"today", SidebarItem::list(GtdList::today), {}},
        {"upcoming", SidebarItem::list(GtdList::upcoming), {}},
        {"anytime", SidebarItem::list(GtdList::anytime), {}},
        {"project", SidebarItem::project(ID<Project>("p-home")), {}},
        {"grouped project", SidebarItem::project(ID<Project>("p-home")), grouped()},
        {"area", SidebarItem::area(ID<Area>("home")), {}},
        {"tag", SidebarItem::tag(ID<Tag>("t1")), {}},
        {"collection", SidebarItem::collection(ID<TaskCollection>("c-flag")), {}},
        {"plan", SidebarItem::plan(ID<Plan>("pl-1")), {}},
    };
    std::vector<QStringList> before;
    for (const Case& c : cases)
        before.push_back(ids(page(c.page, c.state)));

    // Retitle and flag tasks on every page: the rows change, their ids do not.
    const ListModel anytimeBefore = page(SidebarItem::list(GtdList::anytime));
    commit(
        [&] {
            for (const char* id : {"in1", "par", "sub2", "any-home", "today1", "up1", "in2"}) {
                TaskItem t = written.at(QString::fromUtf8(id));
                t.title += QStringLiteral(" (edited)");
                put(t);
            }
        },
        [&] { return store.task(ID<TaskItem>("in2"))->title.endsWith(QLatin1String("(edited)")); });
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        EXPECT_EQ(ids(page(cases[index].page, cases[index].state)), before[index]);
    }
    EXPECT_NE(page(SidebarItem::list(GtdList::anytime)), anytimeBefore);

    // A new task adds its row; every other row keeps its id and order.
    commit([&] { put(with("in3", [](TaskItem& t) { t.isInInbox = true; })); },
           [&] { return store.task(ID<TaskItem>("in3")).has_value(); });
    QStringList inbox = before[0];
    inbox << QStringLiteral("main/in3");
    EXPECT_EQ(ids(page(SidebarItem::list(GtdList::inbox))), inbox);
    store.stop();
}

// Pages read the snapshot's own task rows rather than copies, and a page built before a change keeps
// reading the tasks as they were when the store has moved on.
TEST_F(ListModelStabilityTest, RowsShareTheSnapshotTasksAndOutliveIt) {
    const std::vector<std::pair<const char*, SidebarItem>> pages = {
        {"inbox", SidebarItem::list(GtdList::inbox)},
        {"today", SidebarItem::list(GtdList::today)},
        {"anytime", SidebarItem::list(GtdList::anytime)},
        {"project", SidebarItem::project(ID<Project>("p-home"))},
        {"area", SidebarItem::area(ID<Area>("home"))},
        {"plan", SidebarItem::plan(ID<Plan>("pl-1"))},
    };
    std::vector<ListModel> built;
    for (const auto& [name, item] : pages) {
        SCOPED_TRACE(name);
        built.push_back(page(item));
        qsizetype shared = 0;
        for (const ListModel::Section& section : built.back().sections)
            for (const ListRow& row : section.rows)
                if (const TaskItem* task = row.taskItem()) {
                    EXPECT_EQ(task, store.indexes().task(task->id)) << row.id().toStdString();
                    ++shared;
                }
        EXPECT_GT(shared, 0);
    }

    const QString title = store.task(ID<TaskItem>("any-home"))->title;
    store.start();
    ASSERT_TRUE(test::waitUntil([&] { return store.isObserving(); }));
    commit(
        [&] {
            TaskItem t = written.at(QStringLiteral("any-home"));
            t.title = QStringLiteral("Renamed");
            put(t);
        },
        [&] { return store.task(ID<TaskItem>("any-home"))->title == QLatin1String("Renamed"); });
    store.stop();
    const auto titleIn = [](const ListModel& model) {
        for (const ListModel::Section& section : model.sections)
            for (const ListRow& row : section.rows)
                if (const TaskItem* task = row.taskItem(); task && task->id == ID<TaskItem>("any-home"))
                    return task->title;
        return QString();
    };
    EXPECT_EQ(titleIn(built[2]), title);
    EXPECT_EQ(titleIn(page(SidebarItem::list(GtdList::anytime))), QStringLiteral("Renamed"));
}

} // namespace
} // namespace vorlenk
