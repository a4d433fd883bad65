#pragma once

#include "VorlenkCore/Records/TaskRows.h"

#include <cstddef>
#include <utility>

namespace vorlenk {

// Visits every task of the rows in order while the memory of a task a few rows on is already being
// fetched. A walk over a large workspace's tasks, each on the heap where its read left it, otherwise
// waits for the memory of nearly every task it reads: at a start's first counts that was most of the
// time a walk took. This one visits the rows at [from, to) alone: one stretch of a walk shared out
// between threads.
template <class Visit>
void walkPrefetching(const TaskRows& rows, std::size_t from, std::size_t to, Visit&& visit) {
    // Far enough ahead for the memory to arrive by the time its task is visited, near enough that it is
    // still in the cache then; the first cache lines hold the fields the walks read.
    constexpr std::size_t ahead = 6;
    constexpr std::size_t lines = 5;
    const std::vector<TaskRows::Row>& all = rows.rows();
    for (std::size_t at = from; at < to; ++at) {
        if (at + ahead < to) {
            const char* next = reinterpret_cast<const char*>(all[at + ahead].get());
            for (std::size_t line = 0; line < lines; ++line)
                __builtin_prefetch(next + line * 64);
        }
        visit(*all[at]);
    }
}

// The whole walk.
template <class Visit> void walkPrefetching(const TaskRows& rows, Visit&& visit) {
    walkPrefetching(rows, 0, rows.size(), std::forward<Visit>(visit));
}

} // namespace vorlenk
