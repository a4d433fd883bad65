#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Type/TaskRowLayout.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/TaskListEntry.h"
#include "VorlenkUI/TaskList/TaskListLineInputs.h"

#include <QLocale>
#include <QPalette>
#include <QSet>
#include <memory>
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
    // The window's inputs of every line, and the two stores lines read.
    struct Context : TaskListLineInputs {
        Context(const WorkspaceStore& store, const Calendar& calendar, std::optional<SidebarItem> page = {})
            : store(store), calendar(calendar) {
            this->page = std::move(page);
        }

        const WorkspaceStore& store;
        const Calendar& calendar;
    };

    static std::vector<TaskListEntry> build(const ListModel& model, const Context& context);
    // The same over the page's agenda items: each shown item's header and rows, then its calendar events
    // (while the section is open), one line each.
    // With `counts`, that gets the number of lines each item gave, in order.
    static std::vector<TaskListEntry> build(const std::vector<AgendaSectionItem>& items,
                                            const Context& context, std::vector<qsizetype>* counts = nullptr);
    // "All day", the start time, or "Until" and the end time for an event that began on an earlier day.
    static QString eventTimeText(const AgendaRow& row, const Calendar& calendar,
                                 const QLocale& locale = QLocale());
    // The first section the page shows: an area header there sits closer to the top.
    static std::optional<QString> leadingSection(const std::vector<AgendaSectionItem>& items);

    // Makes the lines of a page's items one at a time, each as build makes it; what lines share (a tag's
    // chip, the first section shown) is made once for all of them.
    class Maker {
    public:
        Maker(const Context& context, const std::vector<AgendaSectionItem>& items);
        ~Maker();
        Maker(const Maker&) = delete;
        Maker& operator=(const Maker&) = delete;

        // The section's header line; none for a section whose kind shows none.
        std::optional<TaskListEntry> header(const ListModel::Section& section);
        // The item's calendar event lines.
        std::vector<TaskListEntry> events(const AgendaSectionItem& item);
        // The line of the section's row at `index`.
        TaskListEntry row(const ListModel::Section& section, qsizetype index);

    private:
        struct Builder;
        std::unique_ptr<Builder> builder_;
    };

    // Whether the line is drawn selected while the window selects its task: a task's own row, a heading,
    // and either one's editor; a passive row (a context parent, a logged task) and a projected occurrence
    // never are.
    static bool takesSelectionMark(const TaskListEntry& line);

    // The row ids of the open sections, in order: what the scroll memory keeps its place by.
    static QStringList rowOrder(const ListModel& model);
};

} // namespace vorlenk
