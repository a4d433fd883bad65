/*
 * Lays out tasks as rows through the arrange helper, which calls back with the index of a listed
 * task or with a resolved parent, and each callback appends one row. The two displayRows overloads
 * share a template that copies tasks, while sharedRows runs the same arrangement over row handles.
 * Rows stay in the order of the callbacks.
 */
#include "VorlenkCore/Lists/Grouping/ContextParents.h"

#include "VorlenkCore/Lists/Grouping/SharedRowsLayout.h"

namespace vorlenk {

namespace {

using SharedRowsLayout::arrange;
using SharedRowsLayout::listedById;

template <class Tasks>
std::vector<DisplayRow> makeDisplayRows(const Tasks& tasks, const ContextParents::Resolve& resolve) {
    std::vector<DisplayRow> rows;
    // Only a first guess: resolved parents add rows of their own, so the vector may still grow.
    rows.reserve(tasks.size());
    arrange<std::optional<TaskItem>>(
        tasks, [&] { return listedById(tasks); }, resolve,
        [&](size_t index) {
            rows.push_back(DisplayRow{tasks[index], false});
        },
        [&](std::optional<TaskItem> parent) {
            // The parent arrives by value, so its task can be moved into the row; the dereference
            // needs an optional that holds a task.
            rows.push_back(DisplayRow{std::move(*parent), true});
        });
    return rows;
}

} // namespace

std::vector<DisplayRow> ContextParents::displayRows(const std::vector<TaskItem>& tasks,
                                                    const Resolve& resolve) {
    return makeDisplayRows(tasks, resolve);
}

std::vector<DisplayRow> ContextParents::displayRows(const TaskRows& tasks, const Resolve& resolve) {
    return makeDisplayRows(tasks, resolve);
}

std::vector<SharedDisplayRow> ContextParents::sharedRows(const TaskRows& tasks, const ResolveRow& resolve) {
    std::vector<SharedDisplayRow> rows;
    rows.reserve(tasks.size());
    arrange<TaskRows::Row>(
        tasks, [&] { return listedById(tasks); }, resolve,
        [&](size_t index) {
            rows.push_back(SharedDisplayRow{SharedTask(tasks.row(index)), false});
        },
        [&](TaskRows::Row parent) {
            rows.push_back(SharedDisplayRow{SharedTask(std::move(parent)), true});
        });
    return rows;
}

} // namespace vorlenk
