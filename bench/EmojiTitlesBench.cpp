// A page of titles that are costly to draw: 20 Inbox rows whose titles are 1,000 characters of letters and
// emoji in turn, and one row whose title a pull stored as it came, one emoji under 100,000 combining marks.
// The list view's first frame on the offscreen platform, from making the page's list view model to the
// first frame the window swaps, with the colour emoji face the machine has (a run without one says so in
// its `colourFace` counter, and draws every title as plain text).
#include "ListViewWindow.h"
#include "Platform/Clock/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Design/Type/EmojiText.h"
#include "VorlenkUI/Design/ViewModules.h"
#include "VorlenkUI/Navigation/NavigationStore.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimeZone>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr int emojiRows = 20;
constexpr int titlePairs = 500;
constexpr int marks = 100000;
const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
const SyncMeta synced{SyncState::synced, now, now, {}, 0, {}};

// Letters and emoji in turn, each row's own: a grinning face, a cat, a rocket, ...
QString emojiTitle(int row) {
    QString title;
    title.reserve(titlePairs * 3);
    for (int i = 0; i < titlePairs; ++i) {
        title += QChar(u'a' + (i + row) % 26);
        title += QString::fromUcs4(std::u32string(1, char32_t(0x1F600 + (i + row) % 64)).c_str(), 1);
    }
    return title;
}

struct Workspace {
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(now);
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    std::unique_ptr<WorkspaceStore> store;

    Workspace() {
        database = AppDatabase::atPath(dir.filePath(QStringLiteral("bench.sqlite")), APIEnvironment::prod);
        database->writer().write([&](Connection& db) {
            auto put = [&](int i, const QString& title, bool inbox = true) {
                TaskItem task;
                task.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i, 5, 10, QLatin1Char('0')));
                task.title = title;
                task.isInInbox = inbox;
                task.isInToday = !inbox;
                task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(i + 1, 6, 36, QLatin1Char('0')));
                task.createdAt = task.updatedAt = now;
                // Written as a pull writes the server's rows: synced, and the title as it came.
                TableRows::insert(db, Synced<TaskItem>{task, synced});
            };
            for (int i = 0; i < emojiRows; ++i)
                put(i, emojiTitle(i));
            put(emojiRows, QString::fromUtf8("\xF0\x9F\x98\x80") + QString(marks, QChar(0x0301)));
            // Today's one row, plain, whose page loads the list's view types before the timed frames.
            put(emojiRows + 1, QString::fromUtf8("Water the plants \xE2\x98\x95"), false);
        });
        store = std::make_unique<WorkspaceStore>(database, calendar, clock);
        store->sweepTrashAndLoad();
        defaults = UserDefaults::atPath(dir.filePath(QStringLiteral("defaults.json")));
        navigation = std::make_unique<NavigationStore>(defaults);
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock);
        actions =
            std::make_unique<WorkspaceActions>(*store, *navigation, *handler, *handler, calendar, clock);
    }
    std::shared_ptr<UserDefaults> defaults;
    std::unique_ptr<NavigationStore> navigation;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<WorkspaceActions> actions;
};

Workspace& workspace() {
    static Workspace shared;
    return shared;
}

// From making the page's list view model to the window's first swapped frame (-1 when none came within
// ten minutes).
bench::ListViewFrame firstFrame(Workspace& space, QQmlComponent& component, GtdList page = GtdList::inbox) {
    return bench::firstListViewFrame(*space.actions, component, page, 600000);
}

// The page's first frame, after the first frame of Today's one plain row has loaded the list's view types.
void BM_EmojiTitlesFirstFrame(benchmark::State& state) {
    Workspace& space = workspace();
    QQmlEngine engine;
    ViewModules::prepare(engine);
    QQmlComponent component(&engine);
    component.setData(bench::listViewWindow, QUrl(QStringLiteral("qrc:/qt/qml/EmojiTitlesBenchWindow.qml")));
    if (component.isError()) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    if (!firstFrame(space, component, GtdList::today).made) {
        state.SkipWithError("the list window could not be made");
        return;
    }
    bench::ListViewFrame frame;
    for (auto _ : state) {
        frame = firstFrame(space, component);
        if (!frame.made) {
            state.SkipWithError("the list window could not be made");
            break;
        }
        if (frame.nanoseconds < 0) {
            state.SkipWithError("the list view drew no frame");
            break;
        }
        state.SetIterationTime(double(frame.nanoseconds) / 1e9);
    }
    state.counters["delegates"] = frame.delegates;
    state.counters["colourFace"] = EmojiText::colourFamily().isEmpty() ? 0 : 1;
}
BENCHMARK(BM_EmojiTitlesFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return vorlenk::bench::runListViewBenchmarks(argc, argv);
}
