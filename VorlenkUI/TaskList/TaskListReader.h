#pragma once

#include "VorlenkUI/ListModel/FirstFrameGate.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/TaskList/Agenda/AgendaSectionItem.h"
#include "VorlenkUI/TaskList/TaskListEntries.h"
#include "VorlenkUI/TaskList/TaskListLinesJob.h"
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
// lines; a long list whose lines must nearly all be made anew has them made on a worker, and the rows
// keep the lines they show until they are back. Main thread only.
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
    // of them changed. False when the lines are being made on a worker instead: `made` runs once they are
    // back, and the rows keep the lines they show until then.
    bool apply(Reading& reading, const std::function<void()>& made = {});
    // Lines are being made on a worker.
    bool isMaking() const { return making_.has_value(); }
    // Takes the lines made on the worker when `reading`, the page read again as they came back, finds
    // everything they were made from as it was: the model, the store's snapshot, the window's state and
    // look, but for the selection, which lines named against the rows then take as they are taken. False,
    // dropping them, when anything else changed: the reading is then applied as any other.
    bool land(Reading& reading);
    // Drops the lines being made, or made and not taken.
    void dropMade();

    // From how many lines a list made afresh has them made on a worker: a page of tens of thousands of
    // lines takes a good part of a second to make, which the window would otherwise not answer in.
    static constexpr qsizetype madeOnWorkerFrom = 10000;
    // From how many changed tasks such a list follows a change on a worker too: an undo that brings back
    // thousands of rows makes as many lines, tens of milliseconds the window would not answer in, while a
    // click's change is followed here in a fraction of a millisecond and shown in the next frame.
    static constexpr qsizetype followedOnWorkerFrom = 2000;
    // Tests make shorter lists and smaller changes there; `beforeMaking`, when given, runs on the worker
    // before each making.
    void setMadeOnWorkerFrom(qsizetype lines, std::function<void()> beforeMaking = {},
                             qsizetype changedTasks = followedOnWorkerFrom) {
        workerFrom_ = lines;
        beforeMaking_ = std::move(beforeMaking);
        followedOnWorkerFrom_ = changedTasks;
    }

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

    // What lines being made on a worker are made from, which the page must still read when they are back.
    struct Making {
        quint64 serial = 0;
        std::shared_ptr<const ListModel> model;
        Source source{};
        bool whole = false;
        // The basis of the lines: the store's indexes, the window's inputs and look as they were taken.
        TaskListPatch::Basis basis{};
        // The lines the rows held, which the made lines are named against.
        TaskListLines lines{};
        std::optional<TaskListLinesJob::Made> made{};
    };
    bool makesOnWorker(const Reading& reading, const std::vector<AgendaSectionItem>& items) const;
    // The lines follow the basis on a worker rather than here (a change of many tasks to a long page).
    bool followsOnWorker(const Reading& reading, const std::vector<AgendaSectionItem>& items) const;
    // `follows`: the worker follows the lines from the basis, else makes them afresh.
    void startMaking(Reading& reading, const std::function<void()>& made, bool follows);
    // The next lines with each line's selection mark as `selected` gives it.
    std::vector<TaskListRows::Next> marked(std::vector<TaskListRows::Next> next,
                                           const QSet<ID<TaskItem>>& selected) const;
    std::optional<Making> making_{};
    quint64 makings_ = 0;
    // Lines made on a worker and dropped in a row, as the page changed while they were made: past a few,
    // the next are made here, so a page that keeps changing still shows its lines. An undo of a change to
    // every row of a long page changes its items and then its selection while its lines are made.
    int dropped_ = 0;
    static constexpr int droppedAtMost = 4;
    qsizetype workerFrom_ = madeOnWorkerFrom;
    qsizetype followedOnWorkerFrom_ = followedOnWorkerFrom;
    std::function<void()> beforeMaking_{};
    // Gone with the reader: lines that come back later are let go.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace vorlenk
