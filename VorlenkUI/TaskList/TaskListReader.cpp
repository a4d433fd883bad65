#include "VorlenkUI/TaskList/TaskListReader.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "VorlenkCore/ReadModel/SnapshotChanges.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

namespace vorlenk {

TaskListReader::TaskListReader(ViewPage page, CommandContext& context, TaskListRows& rows,
                               const std::shared_ptr<const ListModel>& current, ModelSource model,
                               ItemsSource items)
    : page_(std::move(page)), context_(context), rows_(rows), current_(current), model_(std::move(model)),
      items_(std::move(items)) {}

QString TaskListReader::identity() const {
    WindowNavigation& navigation = context_.navigation();
    const std::optional<SidebarItem> item = navigation.item(page_);
    // Another reading font lays the list out anew, so it is another list.
    return (item ? item->description() : QString()) + (navigation.gtdStatusGrouped() ? u'+' : u'-') +
           toRaw(currentReadingFont());
}

bool TaskListReader::setCalendarAgenda(std::map<DayDate, std::vector<AgendaRow>> agenda,
                                       std::optional<DayRange> days) {
    if (agenda == agenda_ && days == agendaDays_)
        return false;
    agenda_ = std::move(agenda);
    agendaDays_ = days;
    ++agendaSerial_;
    return true;
}

TaskListReader::Reading TaskListReader::read(TaskRowLayout layout,
                                             const std::function<void(const QString&)>& cutShort) {
    WindowNavigation& navigation = context_.navigation();
    std::shared_ptr<const ListModel> shared =
        model_ ? std::make_shared<const ListModel>(model_()) : context_.pages().sharedListModel(page_);
    const RowDensity density = currentRowDensity();
    TaskListEntries::Context context{context_.store(), context_.calendar()};
    context.page = navigation.item(page_);
    context.selected = navigation.selectedTaskIds();
    context.collapsedTasks = navigation.collapsedTaskIds();
    context.openTask = navigation.expandedTaskId();
    context.closingEditor = navigation.motion().closingEditorId();
    context.closedEditor = navigation.motion().editorClosedId();
    context.density = density;
    context.layout = layout;
    const DisplayAccessibility display = DisplayAccessibility::current();
    context.accessibilitySize = display.largeText;
    context.increaseContrast = display.increaseContrast;
    // A process without a GUI application (a tool, a test) has only the default palette.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        context.palette = QGuiApplication::palette();
    // The first frame after a switch to this list lays out its leading rows; the rest follows once
    // that frame is out. A list revealing a task shows it whole at once.
    const QString key = identity();
    const bool revealing = navigation.revealedTaskId().has_value();
    const bool whole = revealing || gate_.wasShown(key);
    const DayDate today = context_.store().today();
    // The same model, calendar and day give the items the lines were built from: a refresh for the
    // window's state alone (a selection, an open editor) reads them there instead of copying every
    // section's rows again.
    const Source itemsSource{shared.get(), agendaSerial_, today, key};
    const bool reused = basis_ && whole && !items_ && shared == current_ && basisItems_ == itemsSource;
    std::vector<AgendaSectionItem> built;
    // The items share the model's sections, by whichever way the page makes them.
    if (!reused) {
        if (items_) {
            built = items_(shared);
        } else if (context.page == SidebarItem::list(GtdList::upcoming) && agendaDays_) {
            built = AgendaSectionItem::merged(
                shared,
                AgendaSectionItem::bucketRows(agenda_, AgendaSectionItem::upcomingRange(today, agendaDays_),
                                              today, context_.calendar()),
                today);
        } else {
            built = AgendaSectionItem::plain(shared);
            // Today's events stand first, in a block of their own without a header.
            const auto found =
                context.page == SidebarItem::list(GtdList::today) ? agenda_.find(today) : agenda_.end();
            if (found != agenda_.end() && !found->second.empty()) {
                ListModel::Section block{QStringLiteral("calendar-today"), ListModel::SectionKind::flat(),
                                         ContainerKey::uncategorized()};
                block.acceptsGroupDrops = false;
                built.insert(built.begin(), AgendaSectionItem{std::move(block), found->second, false, false});
            }
        }
    }
    const auto withEvents = [](const AgendaSectionItem& item) { return !item.events.empty(); };
    const bool hasEvents = std::ranges::any_of(reused ? basis_->items : built, withEvents);
    if (!reused && !whole) {
        built = gate_.cut(std::move(built), key);
        // A frame drawn before the workspace's first read shows none of it: the first one that does is
        // still to be cut.
        if (context_.store().snapshotVersion() >= 1)
            cutShort(key);
    }
    return Reading{std::move(shared), std::move(context), hasEvents, reused, whole,
                   itemsSource,       std::move(built)};
}

bool TaskListReader::apply(Reading& reading, const std::function<void()>& made) {
    const TaskListEntries::Context& context = reading.context;
    const bool reused = reading.reused;
    std::vector<AgendaSectionItem>& built = reading.built;
    const std::vector<AgendaSectionItem>& items = reused ? basis_->items : built;
    // A change of the window's state alone (a selection, an editor opening) makes the lines of the tasks
    // it touched, without a walk of a long page's every line.
    if (reused && !basis_->describes(context))
        if (std::optional<std::vector<TaskListRows::Change>> changes =
                TaskListPatch::restate(*basis_, rows_, context)) {
            rows_.replace(std::move(*changes));
            basis_->takeWindowState(context);
        }
    // The lines follow from the last ones where they can, else are built afresh; nothing at all is done
    // when neither the items nor the window's state of them changed.
    if (!reused || !basis_->describes(context)) {
        std::vector<qsizetype> counts;
        std::optional<TaskListPatch::Followed> followed;
        if (basis_ && made && followsOnWorker(reading, items)) {
            startMaking(reading, made, true);
            return false;
        }
        if (basis_)
            followed = TaskListPatch::follow(*basis_, rows_.entries(), items, context, counts);
        if (followed && followed->inPlace) {
            rows_.replace(std::move(followed->changes));
        } else if (followed) {
            rows_.patch(std::move(followed->next));
        } else if (made && makesOnWorker(reading, items)) {
            startMaking(reading, made, false);
            return false;
        } else {
            rows_.apply(TaskListEntries::build(items, context, &counts));
        }
        // The items a long page's lines were built from are as many rows again to let go of.
        if (basis_ && !reused)
            releaseInBackground(std::move(basis_->items));
        basis_ = TaskListPatch::Basis::of(reused ? std::move(basis_->items) : std::move(built),
                                          std::move(counts), context);
    }
    basisItems_ = reading.whole && !items_ ? std::optional(reading.source) : std::nullopt;
    dropped_ = 0;
    return true;
}

bool TaskListReader::followsOnWorker(const Reading& reading,
                                     const std::vector<AgendaSectionItem>& items) const {
    // Only a change of many tasks to a long page that looks as its lines do: anything else is followed
    // here at once, or built afresh (on a worker too when the page is long).
    const WorkspaceStore& store = reading.context.store;
    if (!basis_->indexes || basis_->indexes == store.sharedIndexes() ||
        !basis_->looksAlike(reading.context) || !makesOnWorker(reading, items))
        return false;
    // Asked of the snapshots the page's list model was just followed between, whose changes are kept.
    const std::optional<SnapshotChanges> changes =
        SnapshotChanges::between(basis_->indexes->snapshot, store.sharedSnapshot(),
                                 std::max(TaskListPatch::changeLimit, rows_.entries().size() / 2));
    return changes && !changes->otherTables && qsizetype(changes->taskIds.size()) >= followedOnWorkerFrom_;
}

bool TaskListReader::makesOnWorker(const Reading& reading,
                                   const std::vector<AgendaSectionItem>& items) const {
    // A page of its own sources reads them anew each time, which lines made meanwhile could never match;
    // a first frame is short; the lines come back through the application's event loop.
    if (model_ || items_ || !reading.whole || dropped_ >= droppedAtMost || !QCoreApplication::instance())
        return false;
    qsizetype lines = 0;
    for (const AgendaSectionItem& item : items)
        if (AgendaSectionItem::isShown(item))
            lines += 1 + qsizetype(item.events.size()) +
                     (item.section->isCollapsed ? 0 : qsizetype(item.section->rows.size()));
    return lines >= workerFrom_;
}

void TaskListReader::startMaking(Reading& reading, const std::function<void()>& made, bool follows) {
    const TaskListEntries::Context& context = reading.context;
    Making making{++makings_,
                  reading.model,
                  reading.source,
                  reading.whole,
                  TaskListPatch::Basis::of({}, {}, context),
                  rows_.entries()};
    std::vector<AgendaSectionItem> items = reading.reused ? basis_->items : std::move(reading.built);
    TaskListLinesJob::Inputs inputs =
        TaskListLinesJob::take(context.store, context.calendar, std::move(items), context.inputs(),
                               rows_.entries(), follows ? basis_ : std::nullopt);
    const quint64 serial = making.serial;
    making_ = std::move(making);
    const std::weak_ptr<int> life = life_;
    TaskListLinesJob::start(
        std::move(inputs),
        [this, life, serial, made](TaskListLinesJob::Made lines) {
            // Lines of a reader gone, or of a making dropped since, are never shown.
            if (life.expired() || !making_ || making_->serial != serial || making_->made) {
                releaseInBackground(std::move(lines));
                return;
            }
            making_->made = std::move(lines);
            made();
        },
        beforeMaking_);
}

bool TaskListReader::land(Reading& reading) {
    if (!making_ || !making_->made)
        return false;
    Making making = std::move(*making_);
    making_.reset();
    TaskListLinesJob::Made& made = *making.made;
    making.basis.items = std::move(made.items);
    making.basis.lineCounts = std::move(made.counts);
    // Lines made for a page that changed meanwhile (another snapshot, selection, open editor, look or
    // items) are never shown; nor when the rows changed, which they are named against. A model made again
    // from the same snapshot (the page's cache let go of it) gives the same items, which are then the
    // basis: they share that model's rows.
    const Source& was = making.source;
    const Source& now = reading.source;
    const bool sameModel = reading.model == making.model;
    const bool sameItems = sameModel || (!reading.reused && reading.built == making.basis.items);
    // Lines named as the next of the rows, made under another selection of the same snapshot (the rows an
    // undo brought back, selected while they were made), take the selection as it is now before the rows
    // take them: no line is shown with a mark the window no longer gives it.
    TaskListWindowState selectionNow = making.basis.windowState();
    selectionNow.selected = reading.context.selected;
    const bool remarked = !made.inPlace && !making.basis.describes(reading.context) &&
                          selectionNow == reading.context.windowState();
    const bool same = sameItems && now.agendaSerial == was.agendaSerial && now.today == was.today &&
                      now.identity == was.identity && reading.whole == making.whole &&
                      (making.basis.describes(reading.context) ||
                       (remarked && making.basis.indexes == reading.context.store.sharedIndexes() &&
                        making.basis.looksAlike(reading.context))) &&
                      making.lines.lines() == rows_.entries().lines();
    if (!same) {
        ++dropped_;
        releaseInBackground(std::move(making));
        return false;
    }
    if (remarked) {
        made.next = marked(std::move(made.next), reading.context.selected);
        making.basis.takeWindowState(reading.context);
    }
    if (made.inPlace)
        rows_.replace(std::move(made.changes));
    else
        rows_.patch(std::move(made.next));
    releaseInBackground(std::move(making.lines));
    if (!sameModel)
        releaseInBackground(std::exchange(making.basis.items, std::move(reading.built)));
    if (basis_)
        releaseInBackground(std::move(basis_->items));
    basis_ = std::move(making.basis);
    basisItems_ = reading.whole && !items_ ? std::optional(reading.source) : std::nullopt;
    dropped_ = 0;
    return true;
}

std::vector<TaskListRows::Next> TaskListReader::marked(std::vector<TaskListRows::Next> next,
                                                       const QSet<ID<TaskItem>>& selected) const {
    const TaskListLines& lines = rows_.entries();
    const auto wanted = [&](const TaskListEntry& line) {
        return TaskListEntries::takesSelectionMark(line) && selected.contains(*line.taskId);
    };
    const auto withMark = [](const TaskListEntry& line, bool mark) {
        TaskListEntry copy = line;
        copy.selected = mark;
        return TaskListLines::make(std::move(copy));
    };
    std::vector<TaskListRows::Next> result;
    result.reserve(next.size());
    for (TaskListRows::Next& line : next) {
        if (line.fresh) {
            if (const bool mark = wanted(*line.fresh); mark != line.fresh->selected) {
                // A line made for this list and held here alone takes its mark where it stands: an undo
                // brings back a whole page of them.
                if (line.fresh.use_count() == 1)
                    const_cast<TaskListEntry&>(*line.fresh).selected = mark;
                else
                    line.fresh = withMark(*line.fresh, mark);
                // It may now read as the line it replaces: compared again.
                line.differs = false;
            }
            result.push_back(std::move(line));
            continue;
        }
        // A run of lines kept as they are, split around the lines whose mark changed.
        int from = line.current;
        const int end = line.current + line.count;
        for (int at = line.current; at < end; ++at) {
            const TaskListEntry& kept = lines[size_t(at)];
            const bool mark = wanted(kept);
            if (mark == kept.selected)
                continue;
            if (at > from)
                result.push_back(TaskListRows::Next{from, nullptr, at - from});
            result.push_back(TaskListRows::Next{at, withMark(kept, mark), 1, true});
            from = at + 1;
        }
        if (end > from)
            result.push_back(TaskListRows::Next{from, nullptr, end - from});
    }
    releaseInBackground(std::move(next));
    return result;
}

void TaskListReader::dropMade() {
    if (!making_)
        return;
    releaseInBackground(std::move(*making_));
    making_.reset();
}

} // namespace vorlenk
