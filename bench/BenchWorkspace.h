#pragma once

#include <QString>

namespace vorlenk::bench {

// The workspace a person with years of tasks keeps, written as a file for the benchmarks that open one,
// at any size in the same proportions: for 20,000 tasks, 100 projects in 10 areas and 5,316 tasks in the
// Logbook (completed over the years before today); of the open work a few dozen in the Inbox and in
// Today, some scheduled on the days ahead, some in Someday and Waiting For, the bulk in Anytime; every
// fifth task tagged, every tenth a subtask, some with deadlines, and about one in a hundred completed
// this week and not yet in the Logbook (what a sweep takes). Tasks are ranked in the order written.
struct BenchWorkspace {
    int tasks = 20000;

    // Of the proportions above, at this size.
    int projects() const;
    int areas() const;
    int logged() const;
    static constexpr int tags = 40;

    // Whether the `n`th task is open: neither in the Logbook nor completed.
    bool isOpen(int n) const;

    // The `n`th task's and project's ids.
    static QString taskId(int n);
    static QString projectId(int n);

    // Writes the workspace into a new workspace file at `path` (its folder made already); nothing when
    // `tasks` is 0, which leaves the file to the program's first start.
    void write(const QString& path) const;
};

} // namespace vorlenk::bench
