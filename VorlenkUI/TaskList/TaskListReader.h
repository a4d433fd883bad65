#pragma once

#include "VorlenkUI/ListModel/FirstFrameGate.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "VorlenkUI/TaskList/TaskListPatch.h"
#include "VorlenkUI/TaskList/TaskListRows.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;

// The reading of one list page's lines: what they are read from (the page's list model or the sections the
// page gives, the window's state of its rows, the calendar's events) and the rows brought in step with them,
// following from the last lines where they can. The first showing of a long list is cut to its leading
// lines. Main thread only.
class TaskListReader {
public:
    using ModelSource = std::function<ListModel()>;
    using ItemsSource =
        std::function<std::vector<AgendaSectionItem>(const std::shared_ptr<const ListModel>&)>;

    // What the basis's items were made of when they were made whole: the model, the calendar's
    // agenda as it stood, the day and the list's identity.
    struct Source {
        const ListModel* model = nullptr;
        quint64 agendaSerial = 0;
        DayDate today{};
        QString identity{};
        bool operator==(const Source&) const = default;
    };
    // What one reading of the page found, for `apply` to bring the rows in step with.
    struct Reading {
        std::shared_ptr<const ListModel> model;
        TaskListEntries::Context context;
        bool hasEvents = false;
        // The last lines' items serve again; the lines are the whole list, not its first frame.
        bool reused = false;
        bool whole = false;
        Source source{};
        std::vector<AgendaSectionItem> built{};
    };

    // The rows and the page's current model are the page's own and outlive this. Without a model source
    // the page's list model is read; without an items source the model's sections are the items.
    TaskListReader(ViewPage page, CommandContext& context, TaskListRows& rows,
                   const std::shared_ptr<const ListModel>& current, ModelSource model, ItemsSource items);

    // The list's identity (its item, grouping and reading font).
    QString identity() const;
    FirstFrameGate& gate() { return gate_; }
    // The window's calendar events by day and the days they were loaded for; false when they are the same.
    bool setCalendarAgenda(std::map<DayDate, std::vector<AgendaRow>> agenda, std::optional<DayRange> days);

    // Reads the page with its rows in that layout. A first frame cut short tells `cutShort` its identity,
    // for the rest of the list to follow.
    Reading read(TaskRowLayout layout, const std::function<void(const QString&)>& cutShort);
    // Applies the difference to the rows; nothing at all when neither the items nor the window's state
    // of them changed.
    void apply(Reading& reading);

private:
    ViewPage page_;
    CommandContext& context_;
    TaskListRows& rows_;
    const std::shared_ptr<const ListModel>& current_;
    ModelSource model_;
    ItemsSource items_;
    std::map<DayDate, std::vector<AgendaRow>> agenda_;
    std::optional<DayRange> agendaDays_;
    // Counts the calendar agendas the list was given.
    quint64 agendaSerial_ = 0;
    FirstFrameGate gate_;
    // What the lines were last built from, which the next lines follow from.
    std::optional<TaskListPatch::Basis> basis_;
    std::optional<Source> basisItems_{};
};

} // namespace vorlenk
