#pragma once

#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "VorlenkUI/TaskList/TaskListRows.h"

#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

// Brings a task list's lines from one build to the next by making only the lines that changed. A line
// shows its row, its place in its section and what the store and the window tell of its task: a line
// whose row, place, task and window state all stayed is the line the list has, and the list keeps it
// untouched; only the others are made again, each keeping the identity of the line it replaces. The
// result equals a fresh build (TaskListEntries::build) of the same items under the same context.
struct TaskListPatch {
    // At least this many changed task rows are followed, and up to half the lines of a longer list;
    // beyond, the lines are built afresh. A bound in rows alone would build a long list's every line
    // again for a change to a small share of them.
    static constexpr std::size_t changeLimit = 400;
    // From selections this long, the one before and the new one together, restate finds the lines whose
    // selection mark changed in one walk of the lines instead of looking each task's lines up by their ids.
    static constexpr qsizetype marksWalkedFrom = 256;

    // What a list's lines were built from: the items, how many lines each gave, the store's indexes, and
    // the window's inputs then, the context's taken whole.
    struct Basis : TaskListLineInputs {
        std::vector<AgendaSectionItem> items{};
        std::vector<qsizetype> lineCounts{};
        std::shared_ptr<const WorkspaceIndexes> indexes{};
        // The reading font and the language, which the lines read from the application.
        ReadingFont readingFont = ReadingFont::system;
        QString language{};
        DayDate today{};
        qint64 dueSoonDays = 0;

        // Lines built from this basis's items now would be the lines it was made for: the store holds
        // the same snapshot, and the window, the look and the day are the same.
        bool describes(const TaskListEntries::Context& context) const;
        // Lines built under the context would look as these do but for the window's state of tasks: the
        // page, the look and the day are the same.
        bool looksAlike(const TaskListEntries::Context& context) const;
        // Takes the window's state of tasks from the context.
        void takeWindowState(const TaskListEntries::Context& context);

        // The basis of lines built from the items under the context, `counts` lines an item.
        static Basis of(std::vector<AgendaSectionItem> items, std::vector<qsizetype> counts,
                        const TaskListEntries::Context& context);
    };

    // The lines to give new content when the store holds the basis's snapshot and the list shows the
    // basis's items, and only the window's state of some tasks changed (which are selected, open or
    // closing): the lines of those tasks, looked up by their ids instead of a walk of every line. None
    // when the change is another, or a line of those tasks cannot be found so.
    static std::optional<std::vector<TaskListRows::Change>>
    restate(const Basis& basis, const TaskListRows& rows, const TaskListEntries::Context& context);

    // What `follow` found: the lines to bring the list to, or, when every line the list has stays where
    // it stands (a task's line changed, none came, went or moved), only the new content of some of them.
    struct Followed {
        bool inPlace = false;
        std::vector<TaskListRows::Change> changes{};
        std::vector<TaskListRows::Next> next{};
    };
    // The lines for `items` under `context` as the next lines of a list that holds `lines`, built from
    // `basis`: each line the list keeps named by its place there, with content only where it is made
    // again, and lines kept one after another as they stood named as one run. `counts` gets the number of
    // lines of each item. None when the lines must be built afresh: the window's look, the day, other tables
    // than the tasks', a series template or too many tasks changed.
    static std::optional<Followed> follow(const Basis& basis, const TaskListLines& lines,
                                          const std::vector<AgendaSectionItem>& items,
                                          const TaskListEntries::Context& context,
                                          std::vector<qsizetype>& counts);
    // The same for a basis the caller found to look alike under the context (Basis::looksAlike, which
    // reads the application's reading font and language): it reads nothing but its arguments, so a worker
    // can follow a long page's lines on a mirror of the store, from a copy of the lines the list held.
    static std::optional<Followed> followAlike(const Basis& basis, const TaskListLines& lines,
                                               const std::vector<AgendaSectionItem>& items,
                                               const TaskListEntries::Context& context,
                                               std::vector<qsizetype>& counts);
};

} // namespace vorlenk
