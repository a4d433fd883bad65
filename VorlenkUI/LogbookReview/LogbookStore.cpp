/*
 * Serves one window's Logbook page from the workspace store it points at, computing a list again
 * only when the logged tasks, projects, period or day behind it have changed. The store yields the
 * date sections, and the flat rows, the lines with headers and the row ids are then made from
 * those sections. Const getters fill the caches on demand, so workspaceChanged tells readers to
 * ask again and computes nothing itself. Selection and folds are id sets kept apart from the
 * lists; pruneSelection() brings the selection back in line with the shown rows. A reference from
 * a list getter holds until that list is next computed or forgotten.
 */
#include "VorlenkUI/LogbookReview/LogbookStore.h"

#include "VorlenkUI/Navigation/Motion/RowWalker.h"

namespace vorlenk {

LogbookStore::LogbookStore(WorkspaceStore& store, NavigationSelection& selection, EditorNavigation& editor,
                           NavigationFolds& folds, QObject* parent)
    : QObject(parent), store_(&store), selection_(selection), editor_(editor), folds_(folds) {
    follow(store);
}

// The day counts as a change of its own because the sections depend on it: past midnight a row can
// move from Today to Yesterday with no new snapshot.
void LogbookStore::follow(WorkspaceStore& store) {
    connect(&store, &WorkspaceStore::snapshotVersionChanged, this, &LogbookStore::workspaceChanged);
    connect(&store, &WorkspaceStore::todayChanged, this, &LogbookStore::workspaceChanged);
}

void LogbookStore::setStore(WorkspaceStore& store) {
    if (store_ == &store)
        return;
    // Only the store read now may change the rows.
    disconnect(store_, nullptr, this, nullptr);
    // Replaced after the disconnect, which needs the old pointer, and before the signals, so that
    // a handler calling rows() already reads the new store.
    store_ = &store;
    follow(store);
    emit storeChanged();
    // Following the new store announces only its later changes, so the switch itself has to be
    // told to whoever shows the rows.
    emit workspaceChanged();
}

// The period is written first: pruneSelection() reads shownRowIds(), whose key includes the
// period, so the other order would prune against the rows of the old one.
void LogbookStore::setFilter(LogbookDateFilter filter) {
    folds_.setLogbookDateFilter(filter);
    pruneSelection();
}

// The projects are compared last, by value, and only when the address, period and day already
// agree. A new snapshot with the same logged rows and equal projects therefore still counts as
// current.
bool LogbookStore::isCurrent(const MemoKey& key) const {
    const WorkspaceSnapshot& snapshot = store_->snapshot();
    return &key.loggedTasks.rows() == &snapshot.loggedTasks.rows() &&
           key.filter == folds_.logbookDateFilter() && key.today == store_->today() &&
           key.projects == snapshot.projects;
}

LogbookStore::MemoKey LogbookStore::currentKey() const {
    const WorkspaceSnapshot& snapshot = store_->snapshot();
    return {snapshot.loggedTasks, snapshot.projects, folds_.logbookDateFilter(), store_->today()};
}

// Reading groups() twice, and once more after a change of period, leaves buildCount_ at 2: the
// second reading finds its key current.
template <class Value, class Compute>
const Value& LogbookStore::remembered(std::optional<std::pair<MemoKey, Value>>& cache,
                                      Compute compute) const {
    if (cache && isCurrent(cache->first))
        return cache->second;
    MemoKey key = currentKey();
    const LogbookDateFilter filter = key.filter;
    // The new value is computed before emplace() drops the old one, so a compute that throws
    // leaves the previous entry in place.
    cache.emplace(std::move(key), compute(filter));
    ++buildCount_;
    return cache->second;
}

// Here compute takes no period: it reads groups(), which checks the same key itself, so outdated
// sections are renewed first and the list is then made from them. After a change, rows(), items()
// and shownRowIds() together cost one reading of the sections from the store.
template <class Value, class Compute>
const Value& LogbookStore::derived(std::optional<std::pair<MemoKey, Value>>& cache, Compute compute) const {
    if (!cache || !isCurrent(cache->first)) {
        Value value = compute();
        cache.emplace(currentKey(), std::move(value));
    }
    return cache->second;
}

const std::vector<LogbookGroup>& LogbookStore::groups() const {
    return remembered(groupsCache_, [this](LogbookDateFilter filter) { return store_->logbook(filter); });
}

const QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>& LogbookStore::manifests() const {
    return remembered(manifestsCache_,
                      [this](LogbookDateFilter filter) { return store_->logbookManifests(filter); });
}

const std::map<LogbookDateFilter, qint64>& LogbookStore::counts() const {
    // Keyed by the period too, although the counts do not depend on it: one rule for all three lists.
    return remembered(countsCache_, [this](LogbookDateFilter) { return store_->logbookCounts(); });
}

const std::vector<LogbookRow>& LogbookStore::rows() const {
    return derived(rowsCache_, [this] {
        const std::vector<LogbookGroup>& all = groups();
        size_t size = 0;
        for (const LogbookGroup& group : all)
            size += group.rows.size();
        std::vector<LogbookRow> result;
        result.reserve(size);
        for (const LogbookGroup& group : all)
            result.insert(result.end(), group.rows.begin(), group.rows.end());
        return result;
    });
}

const std::vector<LogbookRowItem>& LogbookStore::items() const {
    return derived(itemsCache_, [this] {
        const std::vector<LogbookGroup>& all = groups();
        // One line for each header and one for each row: two sections with 2 and 3 rows reserve 2
        // + 5 = 7.
        size_t size = all.size();
        for (const LogbookGroup& group : all)
            size += group.rows.size();
        std::vector<LogbookRowItem> result;
        result.reserve(size);
        for (const LogbookGroup& group : all) {
            result.push_back(LogbookRowItem::header(group.bucket, qsizetype(group.rows.size())));
            for (const LogbookRow& row : group.rows)
                result.push_back(LogbookRowItem::row(row));
        }
        return result;
    });
}

const QList<QString>& LogbookStore::shownRowIds() const {
    return derived(rowIdsCache_, [this] {
        QList<QString> ids;
        for (const LogbookGroup& group : groups()) {
            for (const LogbookRow& row : group.rows)
                ids.append(row.id());
        }
        return ids;
    });
}

QList<QString> LogbookStore::rowIds(const std::vector<LogbookRow>& rows) {
    QList<QString> ids;
    ids.reserve(qsizetype(rows.size()));
    for (const LogbookRow& row : rows)
        ids.append(row.id());
    return ids;
}

// Ids are taken as given, shown or not; pruneSelection() is the one that drops those the page does
// not list.
void LogbookStore::setSelectedRowIds(QSet<QString> ids) {
    if (ids == selectedRowIds_)
        return;
    selectedRowIds_ = std::move(ids);
    emit selectedRowIdsChanged();
}

void LogbookStore::revealRows(QSet<QString> ids) {
    // Stored before any signal goes out, so a handler of either one can already read
    // revealedRowIds().
    revealedRowIds_ = ids;
    setSelectedRowIds(std::move(ids));
    // Told even when the rows were selected already: they may be out of sight.
    emit rowsRevealed();
}

EntitySelection LogbookStore::selection() const {
    if (selectedRowIds_.isEmpty())
        return {};
    // The selected ids are a set without order, so the shown ids go along to supply the page's
    // order.
    const QList<QString>& shown = shownRowIds();
    return EntitySelection::fromRawIds(selectedRowIds_, std::vector<QString>(shown.begin(), shown.end()));
}

std::optional<QString> LogbookStore::neighbourRowId() const {
    if (selectedRowIds_.isEmpty())
        return std::nullopt;
    return RowWalker::successor(selectedRowIds_, shownRowIds());
}

// With rows a, b, c, d and b, c selected, d becomes the selection; with c, d selected it is b.
// When no unselected row is left the selection ends up empty.
void LogbookStore::selectNeighbour() {
    const std::optional<QString> next = neighbourRowId();
    setSelectedRowIds(next ? QSet<QString>{*next} : QSet<QString>{});
}

void LogbookStore::pruneSelection() {
    if (!selectedRowIds_.isEmpty()) {
        const QList<QString>& shown = shownRowIds();
        // Changed in place, not through setSelectedRowIds(), which would stay silent when nothing
        // was dropped.
        selectedRowIds_.intersect(QSet<QString>(shown.begin(), shown.end()));
    }
    emit selectedRowIdsChanged();
}

void LogbookStore::setDeleteRequested(bool requested) {
    if (requested == deleteRequested_)
        return;
    deleteRequested_ = requested;
    emit deleteRequestedChanged();
}

// A second press while a request is pending emits nothing, since the flag is already up; it can be
// raised again once it has been lowered.
void LogbookStore::requestDelete() {
    if (hasSelection())
        setDeleteRequested(true);
}

void LogbookStore::setExpandedProjectIds(QSet<ID<Project>> ids) {
    if (ids == expandedProjectIds_)
        return;
    expandedProjectIds_ = std::move(ids);
    emit expandedProjectIdsChanged();
}

void LogbookStore::setExpandedParentIds(QSet<ID<TaskItem>> ids) {
    if (ids == expandedParentIds_)
        return;
    expandedParentIds_ = std::move(ids);
    emit expandedParentIdsChanged();
}

// remove() reports whether the id was there, so one call folds an open project or tells that a
// closed one must be added. The set differs afterwards either way, so the signal needs no
// comparison.
void LogbookStore::toggleProject(const ID<Project>& id) {
    if (!expandedProjectIds_.remove(id))
        expandedProjectIds_.insert(id);
    emit expandedProjectIdsChanged();
}

void LogbookStore::toggleParent(const ID<TaskItem>& id) {
    if (!expandedParentIds_.remove(id))
        expandedParentIds_.insert(id);
    emit expandedParentIdsChanged();
}

// Asked of the store on every call and not remembered. The false is the out-of-range mark, which
// has no meaning here because the period plays no part.
std::vector<LogbookManifestEntry> LogbookStore::projectManifest(const ID<Project>& id) const {
    std::vector<LogbookManifestEntry> entries;
    for (TaskItem& task : store_->loggedTasksInProject(id))
        entries.push_back(LogbookManifestEntry{std::move(task), false});
    return entries;
}

} // namespace vorlenk

#include "moc_LogbookStore.cpp"
