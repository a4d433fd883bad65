#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Design/ReadingFont.h"
#include "VorlenkUI/TaskList/FirstFrameGate.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QEventLoop>
#include <QTimer>

namespace vorlenk::test {
namespace {

TEST(FirstFrameGateTest, OnlyTheFirstShowingOfALongListIsCutAndSettlingReportsIt) {
    struct Case {
        const char* name;
        int lines;
        bool shownBefore;
        size_t kept;
        bool settlesCut;
    };
    const Case cases[] = {
        {"long, first showing", 200, false, 80, true},
        {"exactly the cut", 80, false, 80, false},
        {"short", 3, false, 3, false},
        {"long, shown before", 200, true, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirstFrameGate gate;
        if (c.shownBefore)
            gate.settle(QStringLiteral("list(inbox)"));
        const std::vector<int> kept =
            gate.cut(std::vector<int>(size_t(c.lines), 7), QStringLiteral("list(inbox)"));
        EXPECT_EQ(kept.size(), c.kept);
        EXPECT_FALSE(gate.settle(QStringLiteral("list(today)")));
        EXPECT_EQ(gate.settle(QStringLiteral("list(inbox)")), c.settlesCut);
        // Settled once, never again.
        EXPECT_FALSE(gate.settle(QStringLiteral("list(inbox)")));
        EXPECT_TRUE(gate.wasShown(QStringLiteral("list(inbox)")));
    }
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
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
    loop.exec();
    ASSERT_EQ(list.rows().count(), 120);
    EXPECT_EQ(list.rows().entries().back().id, QStringLiteral("in-119"));
    // Released for good: later builds stay whole.
    list.refresh();
    EXPECT_EQ(list.rows().count(), 120);
}

TEST_F(FirstFrameTest, SwitchingTheReadingFontMakesAnotherListCutAgainInTheNewFace) {
    const ViewPage inbox{AppView::lists, SidebarItem::list(GtdList::inbox)};
    navigation.selections.insert(AppView::lists, *inbox.pin);
    TaskListViewModel list(inbox, actions);
    const auto settleFrame = [] {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { QTimer::singleShot(1, &loop, &QEventLoop::quit); });
        loop.exec();
    };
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
        // Back in the system font it is the list shown before, which is not cut again.
        EXPECT_EQ(list.rows().count(), c.font == ReadingFont::openDyslexic ? 80 : 120);
        const TaskListEntry& first = list.rows().entries().front();
        EXPECT_EQ(first.titleFont.face.value_or(QString()), c.face);
        EXPECT_EQ(first.titleFont.pointSize, c.size);
        settleFrame();
        EXPECT_EQ(list.rows().count(), 120);
    }
}

} // namespace
} // namespace vorlenk::test
