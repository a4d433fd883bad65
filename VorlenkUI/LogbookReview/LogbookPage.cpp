/*
 * Turns the store's logged items into the keyed lines a view draws, and turns clicks, keys and
 * delete requests back into changes of the store. refresh() remakes the lines from the top, while
 * grow() appends later shares, so a long list comes in over several turns of the event loop. Both
 * build lines through makeLines() and hand the selection marks to marks_ separately, which lets
 * showSelection() update marks without remaking lines. The input methods write the new selection
 * to the store, whose signal leads back to showSelection(). While the page is hidden, changes to
 * lines or selection only set stale_, and setShown() then refreshes.
 */
#include "VorlenkUI/LogbookReview/LogbookPage.h"

#include "VorlenkCore/Values/TaskTextBounds.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/CompletedAtTexts.h"
#include "VorlenkUI/Design/Motion.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/LogbookReview/LogbookTexts.h"
#include "VorlenkUI/Model/ClickSelection.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <span>

namespace vorlenk {

namespace {

// The caller passes in its own time formatter, so a manifest's times and its row's time come from
// the same reading of the clock. An entry without a completion time gets an empty string.
QVariantList manifestList(const std::vector<LogbookManifestEntry>& entries, CompletedAtTexts& times) {
    QVariantList out;
    for (const LogbookManifestEntry& entry : entries)
        out << QVariantMap{
            {QStringLiteral("id"), entry.task.id.rawValue.toString()},
            // The title as stored, bounded as every shown title: an untitled task reads as nothing here.
            {QStringLiteral("title"), TaskTextBounds::title(entry.task.title)},
            {QStringLiteral("outOfRange"), entry.isOutOfRange},
            {QStringLiteral("time"),
             entry.task.completedAt ? times.text(*entry.task.completedAt) : QString()},
        };
    return out;
}

} // namespace

LogbookPage::LogbookPage(LogbookStore& logbook, CommandContext& context, MoveToTrashCommands& trashing,
                         bool shown, QObject* parent)
    : QObject(parent), logbook_(logbook), context_(context), trashing_(trashing), shown_(shown),
      focus_(logbook.navigationSelection(), logbook.editorNavigation(),
             ViewPage{AppView::logbook, std::nullopt}, KeyboardColumn::content) {
    connect(&focus_, &ColumnFocus::isFocusedChanged, this, &LogbookPage::keyboardFocusedChanged);
    // Only workspace changes go through followWorkspace(), which may keep the lines as they are.
    // The filter, fold and density signals below go straight to refresh(), since a filter or a
    // fold changes the lines even when the workspace did not change.
    connect(&logbook_, &LogbookStore::workspaceChanged, this, &LogbookPage::followWorkspace);
    connect(&logbook_.navigationFolds().foldChanges(), &FoldChanges::logbookDateFilterChanged, this,
            &LogbookPage::refresh);
    connect(&logbook_, &LogbookStore::selectedRowIdsChanged, this, &LogbookPage::showSelection);
    connect(&logbook_, &LogbookStore::rowsRevealed, this, &LogbookPage::showRevealedRows);
    connect(&logbook_, &LogbookStore::expandedProjectIdsChanged, this, &LogbookPage::refresh);
    connect(&logbook_, &LogbookStore::expandedParentIdsChanged, this, &LogbookPage::refresh);
    connect(&logbook_, &LogbookStore::deleteRequestedChanged, this, &LogbookPage::consumeDeleteRequest);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this, &LogbookPage::refresh);
    // Made off screen, the page only becomes stale here, and the first setShown(true) does the
    // real work.
    refresh();
}

QString LogbookPage::emptyTitle() const {
    return uiText("logbook.emptyTitle", "Nothing Logged");
}

QString LogbookPage::emptyHint() const {
    return logbook_.filter() == LogbookDateFilter::all
               ? uiText("logbook.emptyHint", "Completed work you sweep to the Logbook appears here.")
               : uiText("logbook.emptyFilteredHint", "Nothing was completed in this period.");
}

QString LogbookPage::accessibleName() const {
    return AppViewLabels::title(AppView::logbook);
}

QString LogbookPage::outOfRangeText() const {
    return uiText("logbook.outOfRange", "outside this period");
}

double LogbookPage::leadingInset() const {
    return currentRowDensity() == RowDensity::compact ? 28 : 32;
}

double LogbookPage::verticalInset() const {
    return currentRowDensity() == RowDensity::compact ? 2 : 5;
}

void LogbookPage::setShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    // Coming back without missed changes, the page keeps its lines. A share of growth that fell
    // due while it was hidden was dropped by grow(), so the chain is started again here, unless
    // the callback after the first frame is still to come and will do it.
    if (shown_ && stale_)
        refresh();
    else if (shown_ && listed_ < qsizetype(logbook_.items().size()) && !fullScheduled_)
        scheduleGrowth();
}

void LogbookPage::refresh() {
    if (!shown_) {
        stale_ = true;
        return;
    }
    stale_ = false;
    // The Logbook is one page: the first time it is drawn it lays out its leading lines, and the rest
    // follows once that frame is out, a share a turn. The loop's next pause comes before the window's
    // next frame, so the rest waits for the frame itself.
    static const QString page = QStringLiteral("logbook");
    const std::vector<LogbookRowItem>& all = logbook_.items();
    // A result below the item count means that this showing is cut to its leading lines.
    const qsizetype cut = gate_.cutFlatCount(qsizetype(all.size()), page);
    if (cut < qsizetype(all.size()) && !fullScheduled_) {
        // A refresh that comes before the frame is out may be cut again, and the flag keeps it
        // from queuing a second callback.
        fullScheduled_ = true;
        // The callback is not tied to the page's lifetime, so it checks that the page still
        // exists.
        const QPointer<LogbookPage> self(this);
        Motion::afterNextFrame([self] {
            if (!self)
                return;
            self->fullScheduled_ = false;
            if (self->gate_.markShown(page))
                self->grow();
        });
    } else if (cut == qsizetype(all.size())) {
        // Nothing was cut, so no callback will mark the page as shown; it is marked here.
        gate_.markShown(page);
    }
    // Past its first frame a long Logbook lists as many lines as it held, and at least a turn's share; the
    // rest comes a share a turn. Rows that came since lengthen what it lists by as many, so that rows
    // added above keep the lines listed below them listed.
    const qsizetype grown = std::max(qsizetype(0), qsizetype(all.size()) - itemsWhenListed_);
    // With 5040 of 12000 items listed and 3 new ones since, grown is 3 and 5043 lines are made, so
    // the last line listed stays listed. When items went away, grown is 0 and the outer min keeps
    // the count within the list.
    const qsizetype shownCount =
        cut < qsizetype(all.size())
            ? cut
            : std::min(qsizetype(all.size()), std::max(listed_ + grown, linesPerTurn));
    std::vector<char> marks;
    std::vector<KeyedRows::Line> lines = makeLines(0, shownCount, marks);
    rows_.apply(std::move(lines));
    // The marks match the lines by position, so they are taken once rows_ holds the lines they
    // were made with.
    marks_.take(rows_, std::move(marks));
    listed_ = shownCount;
    itemsWhenListed_ = qsizetype(all.size());
    // After a cut the callback above starts the growth, so that the remaining lines do not get in
    // ahead of the first frame.
    if (listed_ < qsizetype(all.size()) && cut == qsizetype(all.size()))
        scheduleGrowth();
    takeRevealedRows();
    const bool empty = rows_.count() == 0;
    // The filter is compared too because emptyHint() depends on it: going from one empty period to
    // all items leaves the page empty but changes its text. The starting values describe an empty,
    // unfiltered page, so a first refresh that finds just that emits nothing.
    if (empty == emptyShown_ && logbook_.filter() == shownFilter_)
        return;
    emptyShown_ = empty;
    shownFilter_ = logbook_.filter();
    emit changed();
}

// Needs 0 <= from <= to <= the item count, as subspan() does not check its range. Each item adds
// exactly one line and one mark, headers included, so the two vectors stay parallel.
std::vector<KeyedRows::Line> LogbookPage::makeLines(qsizetype from, qsizetype to, std::vector<char>& marks) {
    // One reading of the time and of the parents' manifests for every line.
    CompletedAtTexts times(context_.calendar().timeZone, context_.now());
    const QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>& manifests = logbook_.manifests();
    // followWorkspace() compares this count later to tell whether the lines are still current.
    madeFrom_ = logbook_.buildCount();
    const QString taskFolds[]{uiText("logbook.expandManifest", "Show what this involved"),
                              uiText("logbook.collapseManifest", "Hide what this involved")};
    const QString projectFolds[]{uiText("logbook.expandProject", "Show the project's tasks"),
                                 uiText("logbook.collapseProject", "Hide the project's tasks")};
    const QString separator = QStringLiteral(" \u203A ");
    const std::vector<LogbookRowItem>& all = logbook_.items();
    std::vector<KeyedRows::Line> lines;
    lines.reserve(size_t(to - from));
    marks.reserve(size_t(to - from));
    for (const LogbookRowItem& item : std::span(all).subspan(size_t(from), size_t(to - from))) {
        if (const LogbookRowItem::Header* header = item.headerValue()) {
            const QString title = LogbookTexts::title(header->bucket);
            const QString count = QLocale().toString(qint64(header->count));
            lines.push_back(
                {item.id(),
                 {{QStringLiteral("kind"), QStringLiteral("header")},
                  {QStringLiteral("title"), title},
                  {QStringLiteral("count"), count},
                  {QStringLiteral("accessibleName"), title + QStringLiteral(", ") + count},
                  {QStringLiteral("identifier"), QStringLiteral("logbook-bucket-") + toRaw(header->bucket)},
                  {QStringLiteral("selected"), false}}});
            marks.push_back(0);
            continue;
        }
        const LogbookRow& row = *item.row();
        QString title;
        QString context;
        // A project can be unfolded at any time; a task only if the store has a manifest for it.
        bool unfoldable = true;
        bool expanded = false;
        QString foldLabel;
        QVariantList manifest;
        if (const TaskItem* task = row.taskValue()) {
            title = PresentationTexts::displayTitle(*task);
            QStringList parts;
            // Absent names are skipped before joining, so no separator is left dangling: an area
            // and a parent without a project read "Area › Parent".
            for (const std::optional<QString> part :
                 {task->rare->loggedAreaName, task->rare->loggedProjectName, task->rare->loggedParentTitle})
                if (part)
                    parts << *part;
            context = parts.join(separator);
            const auto entries = manifests.constFind(task->id);
            unfoldable = entries != manifests.constEnd();
            expanded = logbook_.isParentExpanded(task->id);
            foldLabel = taskFolds[expanded ? 1 : 0];
            if (unfoldable && expanded)
                manifest = manifestList(*entries, times);
        } else {
            const Project& project = *row.projectValue();
            title = project.name;
            expanded = logbook_.isProjectExpanded(project.id);
            foldLabel = projectFolds[expanded ? 1 : 0];
            // Only an unfolded project asks for its tasks.
            if (expanded)
                manifest = manifestList(logbook_.projectManifest(project.id), times);
        }
        QString time;
        // The spoken name joins the title, the context and the completion time, leaving out those
        // the row lacks.
        QStringList spoken{title};
        if (!context.isEmpty())
            spoken << context;
        if (const std::optional<QDateTime>& completedAt = row.completedAt()) {
            time = times.text(*completedAt);
            spoken << times.line(time);
        }
        const bool selected = logbook_.isSelected(row);
        marks.push_back(selected ? 1 : 0);
        // A task may still be in the store's expanded set after its manifest is gone. Its line
        // then reads as folded, because expanded is joined with unfoldable.
        lines.push_back(
            {item.id(),
             {{QStringLiteral("kind"), row.taskValue() ? QStringLiteral("task") : QStringLiteral("project")},
              {QStringLiteral("title"), title},
              {QStringLiteral("context"), context},
              {QStringLiteral("time"), time},
              {QStringLiteral("unfoldable"), unfoldable},
              {QStringLiteral("expanded"), expanded && unfoldable},
              {QStringLiteral("foldLabel"), foldLabel},
              {QStringLiteral("manifest"), manifest},
              {QStringLiteral("accessibleName"), spoken.join(QStringLiteral(", "))},
              {QStringLiteral("identifier"), QStringLiteral("logbook-row-") + row.id()},
              {QStringLiteral("selected"), selected}}});
    }
    return lines;
}

void LogbookPage::scheduleGrowth() {
    // One timer at a time: refresh(), setShown() and grow() may all ask for growth in the same
    // turn, and a second timer would list two shares.
    if (growthScheduled_)
        return;
    growthScheduled_ = true;
    // The next turn of the loop, after the input and the frames waiting: the window answers between
    // shares.
    QTimer::singleShot(0, this, [this] {
        // Cleared before grow(), which schedules the following share itself; with the flag still
        // set that request would be ignored and the list would stop growing.
        growthScheduled_ = false;
        grow();
    });
}

void LogbookPage::grow() {
    // Hidden, the page lists nothing; shown again it lists what it holds and grows on from there.
    if (!shown_ || stale_)
        return;
    const qsizetype all = qsizetype(logbook_.items().size());
    itemsWhenListed_ = all;
    if (listed_ >= all)
        return;
    // Lines listed already are not remade. With 40 leading lines of 12000 the ends are 5040, 10040
    // and 12000, and the last share schedules no more.
    const qsizetype to = std::min(all, listed_ + linesPerTurn);
    std::vector<char> marks;
    rows_.append(makeLines(listed_, to, marks));
    marks_.extend(rows_, std::move(marks));
    listed_ = to;
    if (listed_ < all)
        scheduleGrowth();
    takeRevealedRows();
}

void LogbookPage::followWorkspace() {
    // A change that leaves the Logbook alone (a task completed or added elsewhere) leaves the lists the
    // lines were made from as they were: the lines stay too.
    if (shown_ && !stale_) {
        (void)logbook_.groups();
        (void)logbook_.manifests();
        if (logbook_.buildCount() == madeFrom_)
            return;
    }
    refresh();
}

void LogbookPage::showSelection() {
    // Lines made while off screen take the selection of then once they are shown.
    if (!shown_ || stale_) {
        stale_ = true;
        return;
    }
    // Only the marks change here, so selecting a row in a long Logbook does not build its lines
    // again.
    marks_.show(rows_, logbook_.selectedRowIds());
}

void LogbookPage::showRevealedRows() {
    // For a hidden page this sets stale_, so the revealed rows stay with the store until the
    // refresh at the next showing takes them.
    showSelection();
    if (!stale_)
        takeRevealedRows();
}

// Called after every refresh and every share. A revealed row at index 7000 is not found among 5040
// lines, and is found once 10040 are listed. Of several revealed rows, the first in line order is
// taken.
void LogbookPage::takeRevealedRows() {
    // A long Logbook lists its later lines a frame after its first: the rows wait until they are listed.
    const QSet<QString>& revealed = logbook_.revealedRowIds();
    if (revealed.isEmpty())
        return;
    const QList<QString>& ids = rows_.ids();
    const auto found = std::ranges::find_if(ids, [&](const QString& id) { return revealed.contains(id); });
    if (found == ids.end())
        return;
    // The store forgets the rows once one is found, so later refreshes do not scroll back to it.
    logbook_.forgetRevealedRows();
    anchor_ = cursor_ = *found;
    // Set before the signal, so that a handler can call takeRevealedLine() at once.
    revealedLine_ = int(found - ids.begin());
    emit lineRevealed();
}

void LogbookPage::click(const QString& lineId, int modifiers) {
    const int at = rows_.indexOf(lineId);
    // An id that is no longer listed, or a header's, leaves the selection and the cursor alone.
    if (at < 0 || rows_.lines()[size_t(at)].values.value(QStringLiteral("kind")) == QLatin1String("header"))
        return;
    const auto isLine = [this](int i) {
        return rows_.lines()[size_t(i)].values.value(QStringLiteral("kind")) != QLatin1String("header");
    };
    QSet<QString> selected =
        ClickSelection::after(logbook_.selectedRowIds(), anchor_, rows_.ids(), at, modifiers, isLine);
    cursor_ = lineId;
    logbook_.setSelectedRowIds(std::move(selected));
}

int LogbookPage::moveByKey(int key, int modifiers, int pageRows) {
    std::vector<int> lines;
    for (int i = 0; i < rows_.count(); ++i)
        if (rows_.lines()[size_t(i)].values.value(QStringLiteral("kind")) != QLatin1String("header"))
            lines.push_back(i);
    if (lines.empty())
        return -1;
    const int last = int(lines.size()) - 1;
    const auto found = std::ranges::find(lines, rows_.indexOf(cursor_));
    // Empty when the cursor's row is not listed, for instance before any click or after the row
    // went away. Up then starts at the last row and Down at the first.
    const std::optional<int> from =
        found == lines.end() ? std::nullopt : std::optional<int>(int(found - lines.begin()));
    // A view that reports no full row still moves by one.
    const int page = std::max(1, pageRows);
    int to = 0;
    switch (key) {
    case Qt::Key_Up:
        to = from ? std::max(*from - 1, 0) : last;
        break;
    case Qt::Key_Down:
        to = from ? std::min(*from + 1, last) : 0;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    case Qt::Key_PageUp:
        to = from ? std::max(*from - page, 0) : 0;
        break;
    case Qt::Key_PageDown:
        to = from ? std::min(*from + page, last) : std::min(page, last);
        break;
    default:
        return -1;
    }
    const int at = lines[size_t(to)];
    const auto isLine = [this](int i) {
        return rows_.lines()[size_t(i)].values.value(QStringLiteral("kind")) != QLatin1String("header");
    };
    // Only Shift is passed on, so holding Control with a key does not toggle the row reached as a
    // Control-click would.
    const int extend = (modifiers & Qt::ShiftModifier) ? int(Qt::ShiftModifier) : int(Qt::NoModifier);
    QSet<QString> selected =
        ClickSelection::after(logbook_.selectedRowIds(), anchor_, rows_.ids(), at, extend, isLine);
    cursor_ = rows_.ids()[at];
    logbook_.setSelectedRowIds(std::move(selected));
    return at;
}

// The kind is read from the id's prefix, 8 characters for "project:" and 5 for "task:". A header's
// id has neither prefix, so nothing happens for it.
void LogbookPage::toggle(const QString& lineId) {
    if (lineId.startsWith(QLatin1String("project:")))
        logbook_.toggleProject(ID<Project>(lineId.mid(8)));
    else if (lineId.startsWith(QLatin1String("task:")))
        logbook_.toggleParent(ID<TaskItem>(lineId.mid(5)));
}

void LogbookPage::deleteSelection() {
    const EntitySelection selection = logbook_.selection();
    if (selection.count() == 0)
        return;
    // The neighbour is read while the selected rows are still listed.
    const std::optional<QString> next = logbook_.neighbourRowId();
    trashing_.moveToTrashWithFeedback(selection);
    // Without a neighbour the selection becomes empty, so no ids of trashed rows stay selected.
    logbook_.setSelectedRowIds(next ? QSet<QString>{*next} : QSet<QString>{});
}

void LogbookPage::consumeDeleteRequest() {
    // The signal reports a change of the flag either way, so a call caused by clearing it ends
    // here.
    if (!logbook_.deleteRequested())
        return;
    // Reset first: one request moves one selection.
    logbook_.setDeleteRequested(false);
    deleteSelection();
}

} // namespace vorlenk

#include "moc_LogbookPage.cpp"
