// Quick find and the next-up pick on a 50,000-task workspace: one search per keystroke of typical short
// queries (over the index prepared once per snapshot, and the one-off search for comparison), over titles of
// a few everyday words (one in ten with accented letters, one in four with notes).
#include "VorlenkCore/Lists/Find/QuickFind.h"
#include "VorlenkCore/Lists/Find/QuickFindIndex.h"
#include "VorlenkCore/Lists/NextUpRecommender.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

using namespace vorlenk;

constexpr int taskCount = 50000;
constexpr int projectCount = 200;
const DayDate today{2026, 3, 10};

// The order matters: positions 0 to 19 are plain words and 20 to 23 the accented ones, and the
// code below picks from the first 20 or from all 24 by index.
const QStringList words = {
    QStringLiteral("call"),   QStringLiteral("email"),  QStringLiteral("review"),  QStringLiteral("report"),
    QStringLiteral("buy"),    QStringLiteral("milk"),   QStringLiteral("plan"),    QStringLiteral("meeting"),
    QStringLiteral("draft"),  QStringLiteral("budget"), QStringLiteral("book"),    QStringLiteral("flights"),
    QStringLiteral("fix"),    QStringLiteral("bike"),   QStringLiteral("invoice"), QStringLiteral("client"),
    QStringLiteral("garden"), QStringLiteral("taxes"),  QStringLiteral("read"),    QStringLiteral("chapter"),
    QStringLiteral("Café"),   QStringLiteral("Müller"), QStringLiteral("résumé"),  QStringLiteral("naïve")};

// Built on the first call and shared by all the benchmarks, which fetch it before their loops so
// that building it is not timed.
QuickFindCatalogue& catalogue() {
    static QuickFindCatalogue built = [] {
        QuickFindCatalogue c;
        std::vector<Project> projects;
        std::vector<TaskItem> tasks;
        // Names cycle through the plain words, so project 25 is called "milk project 25".
        for (int p = 0; p < projectCount; ++p)
            projects.push_back(Project{.id = ID<Project>(QStringLiteral("project-%1").arg(p)),
                                       .name = words[p % 20] + QStringLiteral(" project %1").arg(p)});
        // A fixed seed gives the same titles in every run, so hit counts and times can be compared
        // between runs.
        quint32 seed = 12345;
        // A linear congruential generator. The unsigned product wraps at 32 bits by design, and
        // the result is taken from bits 16 to 30, giving 0 to 32767, because the lowest bits of
        // such a generator repeat after short periods.
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return (seed >> 16) & 0x7fff;
        };
        for (int i = 0; i < taskCount; ++i) {
            // Only every tenth task draws from all 24 words, so accented words can turn up in
            // those titles alone.
            const int wordPool = i % 10 == 0 ? 24 : 20;
            QStringList title;
            for (int w = 0; w < 3 + int(next() % 3); ++w)
                title << words[int(next() % wordPool)];
            TaskItem task{.id = ID<TaskItem>(QStringLiteral("task-%1").arg(i)), .title = title.join(u' ')};
            if (i % 4 == 0)
                task.notes =
                    QStringLiteral("Notes for ") + words[int(next() % 20)] + QStringLiteral(" and more text");
            if (i % 2 == 0)
                task.projectId = projects[size_t(i % projectCount)].id;
            if (i % 11 == 0)
                task.isFlagged = true;
            // Gives dates from 20 days before today to 35 days after it, so some are overdue and
            // some are still to come.
            if (i % 5 == 0)
                task.dueDate = today.addingDays(i % 60 - 20);
            if (i % 9 == 0)
                task.isInToday = true;
            tasks.push_back(std::move(task));
        }
        // The projects are moved away only now, because the loop above still reads their ids.
        c.projects = QuickFindCatalogue::owning(std::move(projects));
        c.tasks = QuickFindCatalogue::owning(std::move(tasks));
        return c;
    }();
    return built;
}

// Building the index calls catalogue() first, so the catalogue is complete before the index and,
// as statics are destroyed in reverse order, outlives it.
const QuickFindIndex& index() {
    static const QuickFindIndex built(catalogue());
    return built;
}

// Preparing the index, once per workspace snapshot.
void BM_QuickFindIndexBuild(benchmark::State& state) {
    const QuickFindCatalogue& c = catalogue();
    for (auto _ : state) {
        // The index is also destroyed within each iteration, so the time includes freeing it.
        const QuickFindIndex built(c);
        benchmark::DoNotOptimize(built.size());
    }
}
BENCHMARK(BM_QuickFindIndexBuild)->Unit(benchmark::kMillisecond);

// One keystroke that looks at every record: the first letter, or an edit that does not extend the last
// query.
void BM_QuickFindKeystroke(benchmark::State& state, const char* query) {
    const QuickFindIndex& i = index();
    const QString typed = QString::fromUtf8(query);
    // Declared outside the loop so that the last iteration's count can be reported. A changed
    // count in the output shows that the search finds something else, not just at another speed.
    size_t hits = 0;
    for (auto _ : state) {
        const auto result = i.results(typed);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, r, "r")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, re, "re")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, rep, "rep")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, repo, "repo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, caf, "caf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, mül, "mül")->Unit(benchmark::kMillisecond);
// The letters "zqx" occur in no generated title, name or note, so this is the case of a search
// that looks at everything and finds nothing.
BENCHMARK_CAPTURE(BM_QuickFindKeystroke, none, "zqx")->Unit(benchmark::kMillisecond);

// A keystroke that extends the last query, which looks only at the last query's matches.
void BM_QuickFindTypedOn(benchmark::State& state, const char* last, const char* query) {
    const QuickFindIndex& i = index();
    // Computed before the loop, since this stands for work done at the previous keystroke. The
    // needle is dereferenced without a check, so both queries must be ones that yield a needle.
    const QuickFindIndex::Positions lastMatches =
        i.matching(*QuickFindIndex::needle(QString::fromUtf8(last)));
    const QString needle = *QuickFindIndex::needle(QString::fromUtf8(query));
    size_t hits = 0;
    for (auto _ : state) {
        // Times both narrowing the positions and turning the remaining ones into results.
        const auto result = i.hits(i.matching(needle, lastMatches));
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK_CAPTURE(BM_QuickFindTypedOn, re, "r", "re")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindTypedOn, rep, "re", "rep")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindTypedOn, repo, "rep", "repo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindTypedOn, caf, "ca", "caf")->Unit(benchmark::kMillisecond);

// The one-off search, which folds every text it looks at.
void BM_QuickFindOneOff(benchmark::State& state, const char* query) {
    const QuickFindCatalogue& c = catalogue();
    const QString typed = QString::fromUtf8(query);
    size_t hits = 0;
    for (auto _ : state) {
        const auto result = QuickFind::results(typed, c);
        hits = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK_CAPTURE(BM_QuickFindOneOff, r, "r")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QuickFindOneOff, none, "zqx")->Unit(benchmark::kMillisecond);

void BM_NextUp(benchmark::State& state) {
    const QuickFindCatalogue& c = catalogue();
    std::vector<NextUpRecommender::Candidate> candidates;
    std::vector<ID<TaskItem>> todayOrder;
    // Every task becomes a candidate, given by its address in the shared catalogue, which outlives
    // the loop. Those in Today, every ninth task, are also listed by id in catalogue order.
    for (const auto& task : c.tasks) {
        candidates.push_back({&*task, task->isInToday});
        if (task->isInToday)
            todayOrder.push_back(task->id);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NextUpRecommender::recommend(candidates, todayOrder, today, 1, NextUpRecommender::limit));
}
BENCHMARK(BM_NextUp)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
