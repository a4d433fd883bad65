/*
 * Turns the workspace's trashed tasks and projects into keyed lines for a list, and passes clicks,
 * steps and commands on them to the shared selection and the trash commands. Store and selection
 * signals lead to refresh, which rebuilds lines, marks, listing and empty state together and then
 * emits changed. While another view is shown, a workspace change only sets stale_, and readers
 * that go through freshen rebuild first. The selection lives in NavigationSelection: the handlers
 * write it there, and its change signal brings the marks up to date.
 */
#include "VorlenkUI/Trash/TrashPage.h"

#include "Platform/Concurrency/ReleaseInBackground.h"
#include "VorlenkCore/ReadModel/Trash/TrashRetention.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/PresentationTexts.h"
#include "VorlenkUI/Model/ClickSelection.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Trash/TrashBandLabels.h"

#include <algorithm>
#include <utility>

namespace vorlenk {

namespace {

// Joins the fields with commas for a screen reader, leaving out an empty breadcrumb or meta so
// that no bare comma is read: the title "Buy milk" with no breadcrumb and the meta "x" gives "Buy
// milk, x".
QString spoken(const QVariantMap& part) {
    QStringList words{part.value(QStringLiteral("title")).toString()};
    for (const char* key : {"breadcrumb", "meta"})
        if (const QString text = part.value(QLatin1String(key)).toString(); !text.isEmpty())
            words << text;
    return words.join(QStringLiteral(", "));
}

} // namespace

TrashPage::TrashPage(CommandContext& context, TrashViewCommands& trash, NavigationSelection& selection,
                     EditorNavigation& editor, QObject* parent)
    : QObject(parent), context_(context), trash_(trash), selection_(selection),
      focus_(selection, editor, ViewPage{AppView::trash, std::nullopt}, KeyboardColumn::content) {
    connect(&focus_, &ColumnFocus::isFocusedChanged, this, &TrashPage::keyboardFocusedChanged);
    connect(&context_.store(), &WorkspaceStore::snapshotVersionChanged, this, &TrashPage::followSnapshot);
    // The time to the purge is counted from the current time, so a new day makes the lines out of
    // date even when no record changed.
    connect(&context_.store(), &WorkspaceStore::todayChanged, this, &TrashPage::refreshIfShown);
    // Coming back to the Trash rebuilds only if a change was held back meanwhile; otherwise the
    // lines still stand. shownView() has to give the new view by the time this arrives, or
    // refreshIfShown would just mark the page stale again.
    connect(&selection_.selectionChanges(), &SelectionChanges::shownViewChanged, this, [this] {
        if (stale_)
            refreshIfShown();
    });
    // Connected to refresh itself, not to refreshIfShown: a change of band rebuilds the lines at
    // once, even while another view is shown.
    connect(&selection_.selectionChanges(), &SelectionChanges::trashBandChanged, this, &TrashPage::refresh);
    connect(&selection_.selectionChanges(), &SelectionChanges::selectedTrashRowIdsChanged, this,
            &TrashPage::showSelection);
    // Of the page's properties only barShown reads this flag, so having the bindings read again is
    // enough and no line is rebuilt.
    connect(&selection_.selectionChanges(), &SelectionChanges::collapsesColumnsChanged, this,
            &TrashPage::changed);
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this, &TrashPage::refresh);
    refresh();
}

QString TrashPage::accessibleName() const {
    return AppViewLabels::title(AppView::trash);
}

// emptyState() freshens stale lines first, so this text, like the description, glyph and
// identifier below, agrees with the rebuilt list. While rows are listed the state is "" and the
// wording for an empty Trash is returned.
QString TrashPage::emptyTitle() const {
    if (emptyState() == QLatin1String("band"))
        return uiText("trash.noBandMatchTitle", "Nothing in Trash from this period");
    return uiText("trash.emptyTitle", "Trash is empty.");
}

QString TrashPage::emptyDescription() const {
    if (emptyState() == QLatin1String("band"))
        return uiText("trash.noBandMatchSubtitle", "Choose All to see everything in Trash.");
    return PresentationTexts::retentionText(context_.store().trashRetentionDays());
}

QString TrashPage::emptyGlyph() const {
    return QStringLiteral("symbol:") + (emptyState() == QLatin1String("band")
                                            ? TrashBandLabels::symbol(selection_.trashBand())
                                            : QStringLiteral("trash"));
}

QString TrashPage::emptyIdentifier() const {
    return emptyState() == QLatin1String("band") ? QStringLiteral("trash-band-empty")
                                                 : QStringLiteral("trash-empty");
}

bool TrashPage::barShown() const {
    return !selection_.selectedTrashRowIds().isEmpty() && !selection_.collapsesColumns();
}

QString TrashPage::selectedCountText() const {
    return selectedCountText(selection_.selectedTrashRowIds().size());
}

// The number is put in by replacing the placeholder, as QString::arg does not know "%lld". QLocale
// groups the digits: 1234 reads "1,234 selected" in US English.
QString TrashPage::selectedCountText(qsizetype count) {
    return uiText("trash.selectedCount", "%lld selected")
        .replace(QLatin1String("%lld"), QLocale().toString(qint64(count)));
}

QString TrashPage::restoreTitle() const {
    return uiText("command.restoreFromTrash", "Restore");
}

QString TrashPage::deleteTitle() const {
    return uiText("command.deletePermanently", "Delete Permanently\u2026");
}

QString TrashPage::restoreSymbol() const {
    return QStringLiteral("arrow.uturn.backward");
}

QString TrashPage::deleteSymbol() const {
    return QStringLiteral("trash");
}

QString TrashPage::cancelTitle() const {
    return uiText("common.cancel", "Cancel");
}

QString TrashPage::loggedPill() const {
    return uiText("trash.loggedPill", "Logbook");
}

// Both insets read the density at each call; the refresh that follows a change of density emits
// changed, which makes the bindings ask again.
double TrashPage::leadingInset() const {
    return currentRowDensity() == RowDensity::compact ? 28 : 32;
}

double TrashPage::verticalInset() const {
    return currentRowDensity() == RowDensity::compact ? 2 : 5;
}

QVariantMap TrashPage::taskLine(const TaskItem& task, const QString& lineId, bool child, qint64 retention,
                                const QDateTime& now) const {
    const WorkspaceStore& store = context_.store();
    QString breadcrumb;
    double breadcrumbOpacity = 1;
    // The project names the breadcrumb before the area does. The area is tried when the task has
    // no project or the store no longer finds it, and with neither the breadcrumb stays empty.
    std::optional<Project> project = task.projectId ? store.project(*task.projectId) : std::nullopt;
    if (project) {
        breadcrumb = project->name;
        if (project->isTrashed)
            breadcrumbOpacity = trashedProjectOpacity;
    } else if (std::optional<Area> area = task.areaId ? store.area(*task.areaId) : std::nullopt) {
        breadcrumb = area->name;
    }
    QVariantMap part{
        {QStringLiteral("id"), lineId},
        {QStringLiteral("symbol"),
         task.isCompleted ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle")},
        {QStringLiteral("title"), PresentationTexts::displayTitle(task)},
        {QStringLiteral("struck"), task.isCompleted},
        {QStringLiteral("logged"), task.isLogged},
        {QStringLiteral("breadcrumb"), breadcrumb},
        {QStringLiteral("breadcrumbOpacity"), breadcrumbOpacity},
        {QStringLiteral("meta"),
         PresentationTexts::trashRowSubtitle(
             task.rare->trashedAt, TrashRetention::daysUntilPurge(task.rare->trashedAt, retention, now),
             now)},
        {QStringLiteral("indent"), child ? childIndent : 0.0},
    };
    // Added last because spoken reads the title, breadcrumb and meta out of the finished map.
    part.insert(QStringLiteral("accessibleName"), spoken(part));
    return part;
}

// Fills the same keys as taskLine, so both kinds of part can be drawn alike. A completed project
// is told by its filled symbol alone: its title is never struck through.
QVariantMap TrashPage::projectLine(const Project& project, qint64 retention, const QDateTime& now) const {
    QString caption;
    if (project.areaId)
        if (const std::optional<Area> area = context_.store().area(*project.areaId))
            caption = area->name;
    QVariantMap part{
        {QStringLiteral("id"), QStringLiteral("project:") + project.id.rawValue.toString()},
        {QStringLiteral("symbol"),
         project.isCompleted ? QStringLiteral("circle.circle.fill") : QStringLiteral("circle.circle")},
        // The name as stored: an unnamed project reads as nothing here.
        {QStringLiteral("title"), project.name},
        {QStringLiteral("struck"), false},
        {QStringLiteral("logged"), project.isLogged},
        {QStringLiteral("breadcrumb"), caption},
        {QStringLiteral("breadcrumbOpacity"), 1.0},
        {QStringLiteral("meta"),
         PresentationTexts::trashRowSubtitle(
             project.trashedAt, TrashRetention::daysUntilPurge(project.trashedAt, retention, now), now)},
        {QStringLiteral("indent"), 0.0},
    };
    part.insert(QStringLiteral("accessibleName"), spoken(part));
    return part;
}

void TrashPage::refreshIfShown() {
    if (selection_.shownView() == AppView::trash) {
        refresh();
    } else {
        stale_ = true;
        // Stale lines are made afresh anyway; holding the trashed tasks they were made of would keep
        // the rows of a Trash emptied meanwhile alive until the page is shown.
        sources_ = {};
        // Lets go of the page's hold on the listing only; the old lines stay in rows_ until the
        // next refresh replaces them.
        listing_.reset();
    }
}

void TrashPage::followSnapshot() {
    const WorkspaceSnapshot& snapshot = context_.store().snapshot();
    // One shared list stays one list while a commit leaves the trashed tasks alone; comparing it by
    // identity keeps a change elsewhere from reading and sorting the whole Trash again.
    const bool same = &snapshot.trashedTasks.rows() == &sources_.trashedTasks.rows() &&
                      context_.store().trashRetentionDays() == sources_.retention &&
                      snapshot.projects == sources_.projects && snapshot.areas == sources_.areas;
    if (!same)
        refreshIfShown();
}

void TrashPage::showSelection() {
    // Stale lines are made afresh, with the selection of then, once they are shown or read.
    if (stale_)
        return;
    marks_.show(rows_, selection_.selectedTrashRowIds());
    emit changed();
}

void TrashPage::freshen() const {
    if (stale_)
        const_cast<TrashPage*>(this)->refresh();
}

void TrashPage::refresh() {
    // Cleared before the work starts: readers that answer the changed signal below call freshen,
    // which would start another rebuild if the flag were still set.
    stale_ = false;
    const WorkspaceStore& store = context_.store();
    // One reading of the time and of the retention for every row.
    const QDateTime now = context_.now();
    const qint64 retention = store.trashRetentionDays();
    const QSet<QString> selected = selection_.selectedTrashRowIds();
    const TrashBand band = selection_.trashBand();
    std::vector<TrashRow> rows = trash_.trashRows();
    // Read after the rows: a command may take them for as long as the time has not gone back before it.
    const QDateTime readAt = context_.now();
    std::vector<KeyedRows::Line> lines;
    lines.reserve(rows.size());
    std::vector<QString> rowIds;
    rowIds.reserve(rows.size());
    std::vector<char> marks;
    marks.reserve(rows.size());
    for (const TrashRow& row : rows) {
        const QString id = row.id();
        const bool marked = selected.contains(id);
        QVariantList parts;
        // Subtasks become further parts of their parent's row instead of rows of their own, so one
        // row id stands for them all in the selection: a task with two trashed subtasks makes one
        // line of three parts.
        if (const TrashRow::Task* task = std::get_if<TrashRow::Task>(&row.value)) {
            parts << taskLine(task->task, id, false, retention, now);
            for (const TaskItem& child : task->children)
                parts << taskLine(child, QStringLiteral("task:") + child.id.rawValue, true, retention, now);
        } else {
            parts << projectLine(std::get<TrashRow::Project>(row.value).project, retention, now);
        }
        // Semicolons set the parts apart, since commas already separate the fields within one.
        QStringList words;
        for (const QVariant& part : parts)
            words << part.toMap().value(QStringLiteral("accessibleName")).toString();
        lines.push_back({id,
                         {{QStringLiteral("kind"), std::holds_alternative<TrashRow::Task>(row.value)
                                                       ? QStringLiteral("task")
                                                       : QStringLiteral("project")},
                          {QStringLiteral("parts"), parts},
                          {QStringLiteral("accessibleName"), words.join(QStringLiteral("; "))},
                          {QStringLiteral("identifier"), QStringLiteral("trash-row")},
                          {QStringLiteral("selected"), marked}}});
        // Lines, ids and marks each gain one entry per row in the same pass, so an index means the
        // same row in all three. Skipping a row in one of them would put marks on the wrong lines.
        rowIds.push_back(id);
        marks.push_back(marked ? 1 : 0);
    }
    // The lines stand in the order of the rows.
    rows_.apply(std::move(lines));
    marks_.take(rows_, std::move(marks));
    // A long Trash's rows, a copy of each trashed task, and what the page kept of its former lines are
    // freed on a worker: restoring or emptying a long Trash would free them all between the change and
    // its frame.
    constexpr qsizetype freedHere = 1000;
    // The old listing is handed off before listing_ is assigned anew, as that assignment would
    // drop the page's hold right here. With 1000 rows it goes to the worker; with 999 it is let go
    // in place.
    if (listing_ && qsizetype(listing_->rows.size()) >= freedHere)
        releaseLastHoldInBackground(std::exchange(listing_, {}));
    const WorkspaceSnapshot& snapshot = store.snapshot();
    // Kept for followSnapshot to compare the next snapshot against. Holding the shared task list
    // also keeps its address from being reused by another list, which the comparison by identity
    // depends on.
    sources_ = {snapshot.trashedTasks, snapshot.projects, snapshot.areas, retention};
    // Built while rows is still whole, as a long one is moved to the worker just below; rowIds is
    // not needed again and can be moved in.
    listing_ = std::make_shared<const TrashListing>(
        TrashListing::of(rows, std::move(rowIds), snapshot, retention, band, readAt));
    trash_.followListing(listing_);
    if (qsizetype(rows.size()) >= freedHere)
        releaseInBackground(std::move(rows));
    // With no rows, "band" needs both a band other than All and something in the Trash: Today with
    // a trash count of 3 gives "band", with a count of 0 it gives "trash".
    if (rows_.count() > 0)
        emptyState_.clear();
    else if (selection_.trashBand() != TrashBand::all && store.trashCount() > 0)
        emptyState_ = QStringLiteral("band");
    else
        emptyState_ = QStringLiteral("trash");
    emit changed();
}

void TrashPage::click(const QString& lineId, int modifiers) {
    freshen();
    // Looked up after freshen, so the position and the ids passed on belong to the same current
    // list. An id that is no longer listed changes nothing.
    const int at = rows_.indexOf(lineId);
    if (at < 0)
        return;
    QSet<QString> selected =
        ClickSelection::after(selection_.selectedTrashRowIds(), anchor_, rows_.ids(), at, modifiers);
    selection_.setSelectedTrashRowIds(std::move(selected));
}

void TrashPage::step(int direction) {
    freshen();
    if (rows_.count() == 0)
        return;
    const QSet<QString> selected = selection_.selectedTrashRowIds();
    int first = -1;
    int last = -1;
    for (int i = 0; i < rows_.count(); ++i)
        if (selected.contains(rows_.lines()[size_t(i)].id)) {
            if (first < 0)
                first = i;
            last = i;
        }
    // Steps from the outer edge of the selection and is held within the list. With rows 1 and 3 of
    // 0 to 4 selected, a negative direction goes to 0 and any other to 4; with 0 and 4 selected it
    // stays at 0 or 4. Selected ids that are not listed do not count, which leaves the first row.
    int next = 0;
    if (first >= 0)
        next = direction < 0 ? std::max(first - 1, 0) : std::min(last + 1, rows_.count() - 1);
    // The row stepped to also becomes the anchor, so a Shift-click after it ranges from there.
    anchor_ = rows_.lines()[size_t(next)].id;
    selection_.setSelectedTrashRowIds({anchor_});
}

// A menu opened on one of three selected rows keeps all three, and the command then acts on them
// together. A row outside the selection replaces it and becomes the anchor for later clicks.
void TrashPage::target(const QString& lineId) {
    if (!selection_.selectedTrashRowIds().contains(lineId)) {
        selection_.setSelectedTrashRowIds({lineId});
        anchor_ = lineId;
    }
}

void TrashPage::restoreRow(const QString& lineId) {
    target(lineId);
    // The command takes no row and works from the selection, so target has to run first.
    trash_.restoreFromTrash();
}

void TrashPage::deleteRow(const QString& lineId) {
    target(lineId);
    deleteSelection();
}

// The selection is left standing here, because this step only asks for confirmation.
void TrashPage::deleteSelection() {
    trash_.confirmDeletePermanently();
}

// Restoring comes first because it needs the selection that the second call ends; in the other
// order there would be nothing left to restore.
void TrashPage::restoreSelection() {
    trash_.restoreFromTrash();
    trash_.endTrashSelection();
}

void TrashPage::cancelSelection() {
    trash_.endTrashSelection();
}

} // namespace vorlenk

#include "moc_TrashPage.cpp"
