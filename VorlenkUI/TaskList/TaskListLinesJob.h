#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/TaskListLineInputs.h"
#include "VorlenkUI/TaskList/TaskListLines.h"
#include "VorlenkUI/TaskList/TaskListPatch.h"
#include "VorlenkUI/TaskList/TaskListRows.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

class WorkspaceStore;

// The lines of a long page made on a worker thread, from inputs nothing can change under it: a mirror of
// the store taken as it starts, the items and the window's inputs as they stood, and the lines the list
// held then. What comes back is the list's next lines named against those it held, as TaskListRows::apply
// would name them, for the rows to take in one patch. Given the basis of the lines held, the lines follow
// from it as the main thread would follow them, making only the lines that changed.
struct TaskListLinesJob {
    // The inputs, taken on the main thread; the mirror is read by the worker alone.
    struct Inputs {
        std::shared_ptr<const WorkspaceStore> store;
        Calendar calendar;
        std::vector<AgendaSectionItem> items;
        TaskListLineInputs window;
        TaskListLines lines;
        // What `lines` were built from, when its look is the window's (Basis::looksAlike): the lines follow
        // from it, else they are made afresh.
        std::optional<TaskListPatch::Basis> basis{};
    };
    struct Made {
        std::vector<TaskListRows::Next> next;
        // Followed with every line where it stood: only the new content of some (TaskListRows::replace).
        bool inPlace = false;
        std::vector<TaskListRows::Change> changes{};
        std::vector<qsizetype> counts;
        // The items the lines were made from, handed back for the basis.
        std::vector<AgendaSectionItem> items;
    };

    // The inputs of lines made from `items` under the window's inputs, read from a mirror of `store` as it
    // is now, as the next lines of a list that holds `lines`. Main thread.
    static Inputs take(const WorkspaceStore& store, const Calendar& calendar,
                       std::vector<AgendaSectionItem> items, const TaskListLineInputs& window,
                       const TaskListLines& lines, std::optional<TaskListPatch::Basis> basis = std::nullopt);
    // Makes the lines on this thread.
    static Made make(Inputs inputs);
    // Makes them on a worker, then hands them to `done` on the main thread, where the mirror is let go.
    // `beforeMaking`, when given, runs on the worker first. Without an application object to hand them
    // back through, they are made here.
    static void start(Inputs inputs, std::function<void(Made)> done, std::function<void()> beforeMaking = {});
};

} // namespace vorlenk
