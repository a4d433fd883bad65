#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Type/TaskRowLayout.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/TaskList/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/TaskListEntry.h"

#include <QLocale>
#include <QPalette>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

class WorkspaceStore;

// Turns a page's list model into the lines its list shows, in order: for each shown section its header
// (when its kind has one) and its visible rows, each row with the view its kind and the window's state
// call for. The open editor's task shows as an editor line (a header as its rename field), and so does a
// task whose editor is closing, until its close has played; a collapsed section keeps its header and
// shows no rows. Pure: the same inputs give the same lines.
struct TaskListEntries {
    struct Context {
        const WorkspaceStore& store;
        const Calendar& calendar;
        // The sidebar item of the page, for the context line under a task.
        std::optional<SidebarItem> page{};
        QSet<ID<TaskItem>> selected{};
        QSet<ID<TaskItem>> collapsedTasks{};
        std::optional<ID<TaskItem>> openTask{};
        // The task whose editor is closing, and the one whose editor has just closed: that row is
        // returning from its editor, and has landed once the closing motion is over.
        std::optional<ID<TaskItem>> closingEditor{};
        std::optional<ID<TaskItem>> closedEditor{};
        RowDensity density = RowDensity::normal;
        // How task rows lay themselves out: one line unless asked for two, or the accessibility layout
        // while the desktop's text is large.
        TaskRowLayout layout = TaskRowLayout::singleLine;
        bool accessibilitySize = false;
        // The desktop asks for more contrast: tag chips draw stronger.
        bool increaseContrast = false;
        // What the row parts' colours resolve in.
        QPalette palette{};
    };

    static std::vector<TaskListEntry> build(const ListModel& model, const Context& context);
    // The same over the page's agenda items: each shown item's header and rows, then its calendar events
    // (while the section is open), one line each.
    static std::vector<TaskListEntry> build(const std::vector<AgendaSectionItem>& items,
                                            const Context& context);
    // "All day", the start time, or "Until" and the end time for an event that began on an earlier day.
    static QString eventTimeText(const AgendaRow& row, const Calendar& calendar,
                                 const QLocale& locale = QLocale());
    // The row ids of the open sections, in order: what the scroll memory keeps its place by.
    static QStringList rowOrder(const ListModel& model);
};

} // namespace vorlenk
