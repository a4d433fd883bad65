#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Type/TaskRowLayout.h"
#include "VorlenkUI/Model/SidebarItem.h"

#include <QPalette>
#include <QSet>
#include <optional>

namespace vorlenk {

struct TaskItem;

// How the window draws a page's lines: a change here draws every line again.
struct TaskListLook {
    // The sidebar item of the page, for the context line under a task.
    std::optional<SidebarItem> page{};
    RowDensity density = RowDensity::normal;
    // How task rows lay themselves out: one line unless asked for two, or the accessibility layout while
    // the desktop's text is large.
    TaskRowLayout layout = TaskRowLayout::singleLine;
    bool accessibilitySize = false;
    // The desktop asks for more contrast: tag chips draw stronger.
    bool increaseContrast = false;
    // What the row parts' colours resolve in.
    QPalette palette{};

    bool operator==(const TaskListLook&) const = default;
};

// The window's state of a page's tasks: a change here draws only the lines of the tasks it names.
struct TaskListWindowState {
    QSet<ID<TaskItem>> selected{};
    QSet<ID<TaskItem>> collapsedTasks{};
    std::optional<ID<TaskItem>> openTask{};
    // The task whose editor is closing, and the one whose editor has just closed: that row is returning
    // from its editor, and has landed once the closing motion is over.
    std::optional<ID<TaskItem>> closingEditor{};
    std::optional<ID<TaskItem>> closedEditor{};

    bool operator==(const TaskListWindowState&) const = default;
};

// Every input of a page's lines that the window gives, in one value: what the lines are built under
// (TaskListEntries::Context) and what the patch compares the next build's context with
// (TaskListPatch::Basis) are this one struct, so an input added here reaches both.
struct TaskListLineInputs : TaskListLook, TaskListWindowState {
    const TaskListLineInputs& inputs() const { return *this; }
    TaskListLineInputs& inputs() { return *this; }
    const TaskListLook& look() const { return *this; }
    const TaskListWindowState& windowState() const { return *this; }
    TaskListWindowState& windowState() { return *this; }

    bool operator==(const TaskListLineInputs&) const = default;
};

} // namespace vorlenk
