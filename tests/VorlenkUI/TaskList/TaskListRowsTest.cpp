#include "VorlenkUI/TaskList/TaskListRows.h"

#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "support/ModelContract.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>

namespace vorlenk::test {
namespace {

std::vector<TaskListEntry> lines(const QStringList& ids, const QString& title = {}) {
    std::vector<TaskListEntry> entries;
    for (const QString& id : ids) {
        TaskListEntry entry;
        entry.id = id;
        entry.row.title = title.isEmpty() ? id : title;
        entries.push_back(entry);
    }
    return entries;
}

// The line of task `id`, titled `title` or else its id.
TaskListEntry taskLine(const QString& id, bool selected = false, const QString& title = {}) {
    TaskListEntry entry;
    entry.id = id;
    entry.taskId = ID<TaskItem>(id);
    entry.selected = selected;
    entry.row.title = title.isEmpty() ? id : title;
    return entry;
}

QStringList idsOf(const TaskListRows& rows) {
    QStringList ids;
    for (const TaskListEntry& entry : rows.entries())
        ids << entry.id;
    return ids;
}

// Counts what a model told its views, and checks each announced move against a shadow copy of the ids,
// so a wrong notification fails even when the final order is right.
struct Recorder {
    TaskListRows& rows;
    QStringList shadow;
    int inserted = 0, removed = 0, moved = 0, changed = 0, resets = 0;

    explicit Recorder(TaskListRows& model) : rows(model), shadow(idsOf(model)) {
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             for (int i = first; i <= last; ++i)
                                 shadow.insert(i, rows.entries()[size_t(i)].id);
                             inserted += last - first + 1;
                         });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             shadow.remove(first, last - first + 1);
                             removed += last - first + 1;
                         });
        QObject::connect(
            &rows, &QAbstractItemModel::rowsMoved,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                const QStringList run = shadow.mid(first, last - first + 1);
                shadow.remove(first, run.size());
                const int at = destination > first ? destination - int(run.size()) : destination;
                for (int i = 0; i < run.size(); ++i)
                    shadow.insert(at + i, run[i]);
                moved += last - first + 1;
            });
        QObject::connect(&rows, &QAbstractItemModel::dataChanged, [this] { ++changed; });
        QObject::connect(&rows, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
};

TEST(TaskListRowsTest, NewLinesArriveAsInsertsRemovesAndMovesNeverAsAReset) {
    struct Case {
        const char* name;
        QStringList before, after;
        int inserted, removed, moved;
    };
    const Case cases[] = {
        {"first fill", {}, {"a", "b", "c"}, 3, 0, 0},
        {"unchanged", {"a", "b", "c"}, {"a", "b", "c"}, 0, 0, 0},
        {"one removed", {"a", "b", "c"}, {"a", "c"}, 0, 1, 0},
        {"run removed", {"a", "b", "c", "d"}, {"a", "d"}, 0, 2, 0},
        {"one inserted", {"a", "c"}, {"a", "b", "c"}, 1, 0, 0},
        {"runs inserted", {"a", "d"}, {"x", "a", "b", "c", "d", "e", "f"}, 5, 0, 0},
        {"run inserted before a swap", {"a", "b", "c"}, {"a", "x", "y", "c", "b"}, 2, 0, 1},
        {"first moved to the end", {"a", "b", "c", "d", "e"}, {"b", "c", "d", "e", "a"}, 0, 0, 1},
        {"last moved to the top", {"a", "b", "c", "d", "e"}, {"e", "a", "b", "c", "d"}, 0, 0, 1},
        {"one moved down a little", {"a", "b", "c", "d", "e"}, {"a", "c", "d", "b", "e"}, 0, 0, 1},
        {"swap", {"a", "b"}, {"b", "a"}, 0, 0, 1},
        {"everything", {"a", "b", "c", "d"}, {"d", "x", "b", "a"}, 1, 1, 2},
        {"emptied", {"a", "b"}, {}, 0, 2, 0},
        {"reversed", {"a", "b", "c", "d"}, {"d", "c", "b", "a"}, 0, 0, 3},
        {"a short run behind a long one",
         {"a", "b", "c", "d", "e", "f"},
         {"c", "d", "e", "f", "a", "b"},
         0,
         0,
         2},
        {"a long run behind a short one",
         {"a", "b", "c", "d", "e", "f"},
         {"f", "a", "b", "c", "d", "e"},
         0,
         0,
         1},
        {"two lines trade places far apart",
         {"a", "b", "c", "d", "e", "f"},
         {"a", "e", "c", "d", "b", "f"},
         0,
         0,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskListRows rows;
        const auto contract = checkContract(&rows);
        rows.apply(lines(c.before));
        Recorder recorder(rows);
        int counted = 0;
        QObject::connect(&rows, &TaskListRows::countChanged, [&] { ++counted; });
        rows.apply(lines(c.after));
        EXPECT_EQ(idsOf(rows), c.after);
        EXPECT_EQ(recorder.shadow, c.after);
        EXPECT_EQ(recorder.resets, 0);
        EXPECT_EQ(recorder.inserted, c.inserted);
        EXPECT_EQ(recorder.removed, c.removed);
        EXPECT_EQ(recorder.moved, c.moved);
        EXPECT_EQ(recorder.changed, 0);
        EXPECT_EQ(counted, c.before.size() == c.after.size() ? 0 : 1);
    }
}

// Random changes of order, with lines arriving and leaving: the model ends in the wanted order, tells its
// views each step truly, and moves no more lines than those outside the longest run already in order.
TEST(TaskListRowsTest, AnyNewOrderIsReachedWithTheFewestMoves) {
    std::mt19937 random(61);
    const auto pick = [&](int count) {
        return int(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        QStringList before;
        for (int i = 0, count = pick(30); i < count; ++i)
            before << QStringLiteral("l%1").arg(i);
        QStringList after;
        for (const QString& id : before)
            if (pick(5) != 0)
                after << id;
        // A few lines taken out and put back elsewhere, sometimes as a run.
        for (int shuffle = pick(4); shuffle > 0 && !after.isEmpty(); --shuffle) {
            const int from = pick(int(after.size()));
            const int length = std::min(int(after.size()) - from, 1 + pick(4));
            const QStringList run = after.mid(from, length);
            after.remove(from, length);
            const int to = pick(int(after.size()) + 1);
            for (int i = 0; i < run.size(); ++i)
                after.insert(to + i, run[i]);
        }
        for (int fresh = pick(3); fresh > 0; --fresh)
            after.insert(pick(int(after.size()) + 1), QStringLiteral("n%1").arg(fresh));
        // The longest run of kept lines already in their old order, by a plain quadratic count.
        std::vector<int> places;
        for (const QString& id : after)
            if (before.contains(id))
                places.push_back(int(before.indexOf(id)));
        std::vector<int> longest(places.size(), 1);
        int inOrder = 0;
        for (size_t i = 0; i < places.size(); ++i) {
            for (size_t j = 0; j < i; ++j)
                if (places[j] < places[i])
                    longest[i] = std::max(longest[i], longest[j] + 1);
            inOrder = std::max(inOrder, longest[i]);
        }
        TaskListRows rows;
        const auto contract = checkContract(&rows);
        rows.apply(lines(before));
        Recorder recorder(rows);
        rows.apply(lines(after));
        EXPECT_EQ(idsOf(rows), after);
        EXPECT_EQ(recorder.shadow, after);
        EXPECT_EQ(recorder.moved, int(places.size()) - inOrder);
        EXPECT_EQ(recorder.changed, 0);
    }
}

// Lines kept one after another named as one run bring the list to the same lines, told by the same
// removals, moves, insertions and changes, as the same lines named one by one.
TEST(TaskListRowsTest, KeptLinesNamedAsRunsAreTakenAsTheLinesOneByOne) {
    std::mt19937 random(83);
    const auto pick = [&](int count) {
        return int(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    int runs = 0;
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        QStringList before;
        for (int i = 0, count = 1 + pick(40); i < count; ++i)
            before << QStringLiteral("l%1").arg(i);
        QStringList after;
        for (const QString& id : before)
            if (pick(6) != 0)
                after << id;
        for (int shuffle = pick(3); shuffle > 0 && !after.isEmpty(); --shuffle) {
            const int from = pick(int(after.size()));
            const int length = std::min(int(after.size()) - from, 1 + pick(5));
            const QStringList run = after.mid(from, length);
            after.remove(from, length);
            const int to = pick(int(after.size()) + 1);
            for (int i = 0; i < run.size(); ++i)
                after.insert(to + i, run[i]);
        }
        for (int fresh = pick(4); fresh > 0; --fresh)
            after.insert(pick(int(after.size()) + 1), QStringLiteral("n%1").arg(fresh));
        // Each line of the next set: kept as it is, kept with new content, or arriving.
        std::vector<TaskListRows::Next> oneByOne;
        for (const QString& id : std::as_const(after)) {
            const int current = int(before.indexOf(id));
            const bool renamed = current < 0 || pick(8) == 0;
            oneByOne.push_back(
                {current, renamed ? TaskListLines::make(
                                        lines({id}, QStringLiteral("%1 in round %2").arg(id).arg(round))[0])
                                  : nullptr});
        }
        std::vector<TaskListRows::Next> asRuns;
        for (const TaskListRows::Next& line : oneByOne) {
            TaskListRows::Next* last = asRuns.empty() ? nullptr : &asRuns.back();
            if (!line.fresh && line.current >= 0 && last && !last->fresh && last->current >= 0 &&
                last->current + last->count == line.current) {
                ++last->count;
                ++runs;
            } else {
                asRuns.push_back(line);
            }
        }
        TaskListRows single;
        TaskListRows inRuns;
        const auto singleContract = checkContract(&single);
        const auto runsContract = checkContract(&inRuns);
        single.apply(lines(before));
        inRuns.apply(lines(before));
        Recorder singleTold(single);
        Recorder runsTold(inRuns);
        single.patch(std::move(oneByOne));
        inRuns.patch(std::move(asRuns));
        EXPECT_EQ(idsOf(single), after);
        EXPECT_EQ(idsOf(inRuns), after);
        EXPECT_EQ(runsTold.shadow, after);
        for (size_t at = 0; at < single.entries().size() && at < inRuns.entries().size(); ++at)
            EXPECT_TRUE(single.entries()[at] == inRuns.entries()[at]) << at;
        EXPECT_EQ(runsTold.inserted, singleTold.inserted);
        EXPECT_EQ(runsTold.removed, singleTold.removed);
        EXPECT_EQ(runsTold.moved, singleTold.moved);
        EXPECT_EQ(runsTold.changed, singleTold.changed);
        EXPECT_EQ(inRuns.count(), int(after.size()));
        for (const QString& id : std::as_const(after))
            EXPECT_EQ(inRuns.indexOf(id), int(after.indexOf(id))) << id.toStdString();
    }
    EXPECT_GT(runs, 0);
}

// A line is found at its place however the lines before it came, went or moved since it was last
// placed or found, over a run of changes to the same list (some taking most of its lines away), and a
// line gone is found nowhere; the lines drawn selected and the tasks shown follow the lines.
TEST(TaskListRowsTest, EveryLineIsFoundAtItsPlaceAfterAnyRunOfChanges) {
    std::mt19937 random(97);
    const auto pick = [&](int count) {
        return int(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        TaskListRows rows;
        QStringList shown;
        QStringList gone;
        int made = 0;
        for (int step = 0; step < 12; ++step) {
            SCOPED_TRACE(step);
            QStringList next;
            // Some steps take most lines away, as a long page moved to the Trash does.
            const bool most = pick(4) == 0;
            for (const QString& id : std::as_const(shown))
                if (most ? pick(5) == 0 : pick(6) != 0)
                    next << id;
                else
                    gone << id;
            for (int shuffle = pick(3); shuffle > 0 && next.size() > 1; --shuffle)
                next.move(pick(int(next.size())), pick(int(next.size())));
            for (int fresh = pick(6); fresh > 0; --fresh)
                next.insert(pick(int(next.size()) + 1), QStringLiteral("l%1").arg(made++));
            // Some steps only give lines new content where they stand. Every line shows a task, and
            // every third is drawn selected.
            std::vector<TaskListEntry> entries =
                lines(next, pick(3) == 0 ? QStringLiteral("step %1").arg(step) : QString());
            QSet<QString> selected;
            for (TaskListEntry& entry : entries) {
                entry.taskId = ID<TaskItem>(entry.id);
                entry.selected = qHash(entry.id) % 3 == 0;
                if (entry.selected)
                    selected.insert(entry.id);
            }
            rows.apply(std::move(entries));
            shown = next;
            EXPECT_EQ(rows.selectedIds(), selected);
            // Looked up in an order of their own, so each lookup starts from another line's last place.
            QStringList asked = shown;
            std::shuffle(asked.begin(), asked.end(), random);
            for (const QString& id : std::as_const(asked))
                EXPECT_EQ(rows.indexOf(id), int(shown.indexOf(id))) << id.toStdString();
            // Ids are never given twice, so a line gone stays gone.
            for (const QString& id : std::as_const(gone)) {
                EXPECT_EQ(rows.indexOf(id), -1) << id.toStdString();
                EXPECT_FALSE(rows.showsTask(ID<TaskItem>(id))) << id.toStdString();
            }
            for (const QString& id : std::as_const(shown))
                EXPECT_EQ(rows.linesShowing(ID<TaskItem>(id)), 1) << id.toStdString();
        }
    }
}

// Lines given another selection mark where they stand, as a long selection made, cleared or cut down
// gives them: from a few lines to every line, on lines whose last known place is right and on lines
// that many lines arriving above left out of date, handed over as marked copies or as marks alone (some
// of those lines held by a view), each line is found at its place as the line the list holds, the lines
// drawn selected are those marked, only the lines that changed are told, and a line a view holds stays
// the value the view has.
TEST(TaskListRowsTest, LinesMarkedInPlaceAreFoundAndToldAsTheLinesTheListHolds) {
    struct Case {
        const char* name;
        // Lines arriving above the others first, which leaves the places the list knew out of date.
        int arriving;
        // Which lines the next marks select, by their place and the marks they have.
        std::function<bool(int at, bool selected)> select;
    };
    const std::vector<Case> cases{
        {"every line selected", 0, [](int, bool) { return true; }},
        {"every line selected, places out of date", 40, [](int, bool) { return true; }},
        {"all but one cleared", 0, [](int at, bool) { return at == 1234; }},
        {"all but one cleared, places out of date", 40, [](int at, bool) { return at == 1234; }},
        {"every other line toggled", 40,
         [](int at, bool selected) { return at % 2 == 0 ? !selected : selected; }},
        {"a few lines toggled", 0,
         [](int at, bool selected) { return at % 500 == 7 ? !selected : selected; }},
        {"a few lines toggled, places out of date", 40,
         [](int at, bool selected) { return at % 500 == 7 ? !selected : selected; }},
    };
    constexpr int count = 3000;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const auto& [first, way] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}) {
            SCOPED_TRACE(first);
            // 0: marked copies, 1: marks alone, 2: marks alone with every seventh line held by a view.
            SCOPED_TRACE(way);
            TaskListRows rows;
            const auto contract = checkContract(&rows);
            QStringList ids;
            for (int n = 0; n < count; ++n)
                ids << QStringLiteral("t%1").arg(n);
            std::vector<TaskListEntry> entries = lines(ids);
            // The list starts with none selected, or with every third line selected.
            for (int n = 0; n < count; ++n) {
                entries[size_t(n)].taskId = ID<TaskItem>(ids[n]);
                entries[size_t(n)].selected = first == 1 && n % 3 == 0;
            }
            rows.apply(std::move(entries));
            if (test.arriving > 0) {
                std::vector<TaskListRows::Next> next;
                for (int n = 0; n < test.arriving; ++n) {
                    const QString id = QStringLiteral("new%1").arg(n);
                    next.push_back({-1, TaskListLines::make(lines({id})[0])});
                    ids.insert(n, id);
                }
                next.push_back({0, nullptr, count});
                rows.patch(std::move(next));
            }
            std::map<int, TaskListEntryView> held;
            if (way == 2)
                for (int at = 0; at < int(rows.entries().size()); at += 7)
                    held.emplace(
                        at, rows.data(rows.index(at), TaskListRows::entryRole).value<TaskListEntryView>());
            std::vector<TaskListRows::Change> changes;
            QSet<QString> selected;
            int told = 0;
            for (int at = 0; at < int(rows.entries().size()); ++at) {
                const TaskListEntry& line = rows.entries()[size_t(at)];
                const bool mark = line.taskId && test.select(at, line.selected);
                if (mark)
                    selected.insert(line.id);
                if (mark == line.selected)
                    continue;
                if (way == 0) {
                    auto marked = std::make_shared<TaskListEntry>(line);
                    marked->selected = mark;
                    changes.push_back({at, std::move(marked), true});
                } else {
                    changes.push_back({at, nullptr, true, mark});
                }
                ++told;
            }
            // What each held line's view read before the marks.
            std::map<int, bool> heldMarks;
            for (const auto& [at, view] : held)
                heldMarks[at] = view.selected();
            std::vector<int> changed;
            QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                             [&](const QModelIndex& from, const QModelIndex& to) {
                                 for (int at = from.row(); at <= to.row(); ++at)
                                     changed.push_back(at);
                             });
            rows.replace(std::move(changes));
            EXPECT_EQ(int(changed.size()), told);
            EXPECT_EQ(idsOf(rows), ids);
            EXPECT_EQ(rows.selectedIds(), selected);
            for (int at = 0; at < int(ids.size()); ++at) {
                EXPECT_EQ(rows.indexOf(ids[at]), at) << ids[at].toStdString();
                EXPECT_EQ(rows.find(ids[at]), &rows.entries()[size_t(at)]) << ids[at].toStdString();
                EXPECT_EQ(rows.entries()[size_t(at)].selected, selected.contains(ids[at]));
            }
            for (const auto& [at, view] : held) {
                EXPECT_EQ(view.selected(), heldMarks[at]) << at;
                const auto now =
                    rows.data(rows.index(at), TaskListRows::entryRole).value<TaskListEntryView>();
                EXPECT_EQ(now.selected(), selected.contains(ids[at])) << at;
                EXPECT_EQ(now == view, now.selected() == view.selected()) << at;
            }
        }
    }
}

TEST(TaskListRowsTest, AChangedLineIsUpdatedInPlaceAndOnlyThatLine) {
    TaskListRows rows;
    const auto contract = checkContract(&rows);
    rows.apply(lines({"a", "b", "c"}));
    Recorder recorder(rows);
    std::vector<int> changed;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex&) { changed.push_back(first.row()); });
    std::vector<TaskListEntry> next = lines({"a", "b", "c"});
    next[1].row.title = QStringLiteral("Bought milk");
    next[1].ring.state = RingState::done;
    rows.apply(next);
    EXPECT_EQ(changed, std::vector<int>{1});
    const auto changedLine = rows.data(rows.index(1), TaskListRows::entryRole).value<TaskListEntryView>();
    EXPECT_EQ(changedLine.title(), QStringLiteral("Bought milk"));
    EXPECT_TRUE(changedLine.ringDone());
    EXPECT_EQ(recorder.moved + recorder.inserted + recorder.removed + recorder.resets, 0);
}

TEST(TaskListRowsTest, AMovedLineThatAlsoChangedIsMovedThenUpdated) {
    TaskListRows rows;
    const auto contract = checkContract(&rows);
    rows.apply(lines({"a", "b", "c"}));
    Recorder recorder(rows);
    std::vector<TaskListEntry> next = lines({"b", "c", "a"});
    next[2].row.struck = true;
    rows.apply(next);
    EXPECT_EQ(idsOf(rows), QStringList({"b", "c", "a"}));
    EXPECT_EQ(recorder.moved, 1);
    EXPECT_EQ(recorder.changed, 1);
    EXPECT_TRUE(rows.entries()[2].row.struck);
    EXPECT_EQ(rows.indexOf(QStringLiteral("c")), 1);
    EXPECT_EQ(rows.indexOf(QStringLiteral("zz")), -1);
}

TEST(TaskListRowsTest, APatchKeepsTheLinesItNamesAndTellsOnlyWhatChanged) {
    // Lines of tasks "a".."e", "b" and "d" selected.
    const auto made = [](const QString& id, bool selected = false, const QString& title = {}) {
        return TaskListLines::make(taskLine(id, selected, title));
    };
    TaskListRows rows;
    rows.patch(
        {{-1, made("a")}, {-1, made("b", true)}, {-1, made("c")}, {-1, made("d", true)}, {-1, made("e")}});
    Recorder recorder(rows);
    std::vector<int> changed;
    QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex& first, const QModelIndex&) { changed.push_back(first.row()); });
    // "a" kept as it is, "b" given equal content, "c" renamed, "d" gone, "e" moved to the top, "f" new.
    rows.patch({{4, nullptr},
                {0, nullptr},
                {1, made("b", true)},
                {2, made("c", false, QStringLiteral("Call the bank"))},
                {-1, made("f", true)}});
    EXPECT_EQ(idsOf(rows), QStringList({"e", "a", "b", "c", "f"}));
    EXPECT_EQ(recorder.shadow, idsOf(rows));
    EXPECT_EQ(recorder.moved, 1);
    EXPECT_EQ(recorder.removed, 1);
    EXPECT_EQ(recorder.inserted, 1);
    EXPECT_EQ(recorder.resets, 0);
    EXPECT_EQ(changed, std::vector<int>{3});
    EXPECT_EQ(rows.entries()[3].row.title, QStringLiteral("Call the bank"));
    // What the list keeps beside its lines follows them: the tasks shown and the lines selected.
    EXPECT_TRUE(rows.showsTask(ID<TaskItem>("f")));
    EXPECT_FALSE(rows.showsTask(ID<TaskItem>("d")));
    EXPECT_EQ(rows.selectedIds(), (QSet<QString>{"b", "f"}));
    rows.apply({});
    EXPECT_FALSE(rows.showsTask(ID<TaskItem>("a")));
    EXPECT_TRUE(rows.selectedIds().isEmpty());
}

TEST(TaskListRowsTest, NextLinesWorkedOutAheadAreTakenAsTheListWouldTakeThemAtOnce) {
    // Lines of tasks "a".."f", "b" and "e" selected; the same list is brought to the next lines at once
    // and by lines worked out against its lines ahead, as a worker works them out.
    const std::vector<TaskListEntry> first{taskLine("a"), taskLine("b", true), taskLine("c"),
                                           taskLine("d"), taskLine("e", true), taskLine("f")};
    struct Case {
        const char* name;
        std::vector<TaskListEntry> next;
    };
    const std::vector<Case> cases{
        {"every line the same", first},
        {"every line renamed",
         {taskLine("a", false, "A"), taskLine("b", true, "B"), taskLine("c", false, "C"),
          taskLine("d", false, "D"), taskLine("e", true, "E"), taskLine("f", false, "F")}},
        {"marks alone change",
         {taskLine("a", true), taskLine("b"), taskLine("c", true), taskLine("d"), taskLine("e"),
          taskLine("f", true)}},
        {"renamed, moved, gone and new",
         {taskLine("f"), taskLine("a"), taskLine("b", true, "Bought milk"), taskLine("g", true),
          taskLine("d", false, "D"), taskLine("e", true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TaskListRows atOnce;
        TaskListRows ahead;
        atOnce.apply(first);
        ahead.apply(first);
        const TaskListLines held = ahead.entries();
        std::vector<TaskListRows::Next> next = TaskListRows::nextOf(held, c.next);
        // Only a kept line that reads otherwise is named as differing.
        for (size_t at = 0; at < next.size(); ++at) {
            const TaskListRows::Next& line = next[at];
            const bool reads = line.current >= 0 && held[size_t(line.current)] == c.next[at];
            EXPECT_EQ(line.differs, line.current >= 0 && !reads) << c.next[at].id.toStdString();
            EXPECT_EQ(line.fresh == nullptr, reads) << c.next[at].id.toStdString();
        }
        Recorder toldAtOnce(atOnce);
        Recorder toldAhead(ahead);
        std::vector<QString> changedAtOnce;
        std::vector<QString> changedAhead;
        const auto changedInto = [](TaskListRows& rows, std::vector<QString>& into) {
            return QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                                    [&rows, &into](const QModelIndex& from, const QModelIndex& to) {
                                        for (int row = from.row(); row <= to.row(); ++row)
                                            into.push_back(rows.entries()[size_t(row)].id);
                                    });
        };
        changedInto(atOnce, changedAtOnce);
        changedInto(ahead, changedAhead);
        atOnce.apply(c.next);
        ahead.patch(std::move(next));
        EXPECT_EQ(idsOf(ahead), idsOf(atOnce));
        EXPECT_TRUE(ahead.entries() == atOnce.entries());
        EXPECT_EQ(toldAhead.shadow, idsOf(ahead));
        EXPECT_EQ(changedAhead, changedAtOnce);
        EXPECT_EQ(toldAhead.inserted, toldAtOnce.inserted);
        EXPECT_EQ(toldAhead.removed, toldAtOnce.removed);
        EXPECT_EQ(toldAhead.moved, toldAtOnce.moved);
        EXPECT_EQ(toldAhead.resets, 0);
        EXPECT_EQ(ahead.selectedIds(), atOnce.selectedIds());
        // A line that reads the same is the very line the list held, and every line is found at its place.
        for (size_t at = 0; at < ahead.entries().size(); ++at) {
            const QString& id = ahead.entries()[at].id;
            EXPECT_EQ(ahead.indexOf(id), int(at));
            EXPECT_EQ(ahead.find(id), &ahead.entries()[at]);
            const auto was =
                std::ranges::find_if(held.lines(), [&](const auto& line) { return line->id == id; });
            if (was != held.lines().end() && **was == ahead.entries()[at]) {
                EXPECT_EQ(ahead.entries().line(at), *was) << id.toStdString();
            }
        }
    }
}

TEST(TaskListRowsTest, RolesNameTheLineItsKindAndItsEntry) {
    TaskListRows rows;
    const auto contract = checkContract(&rows);
    std::vector<TaskListEntry> next = lines({"section:main", "a"});
    next[0].kind = TaskListEntry::Kind::section;
    next[0].sectionTitle = QStringLiteral("Garden");
    rows.apply(next);
    const QHash<int, QByteArray> roles = rows.roleNames();
    EXPECT_EQ(roles.value(TaskListRows::idRole), "rowId");
    EXPECT_EQ(roles.value(TaskListRows::kindRole), "kind");
    EXPECT_EQ(roles.value(TaskListRows::entryRole), "entry");
    EXPECT_EQ(rows.data(rows.index(0), TaskListRows::kindRole), QStringLiteral("section"));
    const auto section = rows.data(rows.index(0), TaskListRows::entryRole).value<TaskListEntryView>();
    EXPECT_EQ(section.title(), QStringLiteral("Garden"));
    EXPECT_EQ(section.fields().value(QStringLiteral("title")), QStringLiteral("Garden"));
    EXPECT_EQ(rows.data(rows.index(1), TaskListRows::idRole), QStringLiteral("a"));
    EXPECT_FALSE(rows.data(rows.index(5), TaskListRows::idRole).isValid());
}

} // namespace
} // namespace vorlenk::test
