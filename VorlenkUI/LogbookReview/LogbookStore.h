#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Logbook/LogbookDateFilter.h"
#include "VorlenkCore/Lists/Logbook/LogbookGroup.h"
#include "VorlenkCore/Lists/Logbook/LogbookManifestEntry.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/LogbookReview/LogbookRowItem.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <map>
#include <optional>
#include <vector>

namespace vorlenk {

// The Logbook page of one window: the logged rows of the chosen period as the page lists them, which rows
// are selected, which logged projects and parent tasks are unfolded, and the Delete key's pending request.
// It owns no data: the rows come from the workspace store, the period is the navigation's (which keeps
// it across launches), and every change of data goes through the command layer.
//
// The date sections, the parents' manifests and the period counts are remembered per logged tasks,
// projects, period and day, so reading them again after a change that leaves the Logbook alone (a task
// completed or added elsewhere) costs a few comparisons, not a walk of every logged row; `buildCount` says
// how often any of them was computed. The rows, the lines and the row ids made from the sections are
// remembered under the same key and not counted. Setters notify only on change, except `pruneSelection()`
// and the fold toggles, which always do. Main thread only.
class LogbookStore : public QObject {
    Q_OBJECT

public:
    // What a remembered list was computed for: the logged tasks by identity (a snapshot shares them
    // with the one before while a change leaves them alone; held, so that no later list can take their
    // place in memory), the projects by value.
    struct MemoKey {
        TaskRows loggedTasks;
        std::vector<Project> projects;
        LogbookDateFilter filter = LogbookDateFilter::all;
        DayDate today;
    };

    LogbookStore(WorkspaceStore& store, NavigationSelection& selection, EditorNavigation& editor,
                 NavigationFolds& folds, QObject* parent = nullptr);

    WorkspaceStore& store() const { return *store_; }
    // Points the page at another read model (a kept page reads its own copy of the workspace); the same
    // object changes nothing. The remembered lists stay and are reused only when their key matches what
    // the new store shows.
    void setStore(WorkspaceStore& store);
    // The window's selection, editor and folds, which the page's own models follow.
    NavigationSelection& navigationSelection() const { return selection_; }
    EditorNavigation& editorNavigation() const { return editor_; }
    NavigationFolds& navigationFolds() const { return folds_; }

    // The period, kept by the navigation. Setting it drops from the selection the rows it no longer shows.
    LogbookDateFilter filter() const { return folds_.logbookDateFilter(); }
    void setFilter(LogbookDateFilter filter);

    // The date sections of the period in bucket order, newest first within each.
    const std::vector<LogbookGroup>& groups() const;
    // Every row of the sections, section after section.
    const std::vector<LogbookRow>& rows() const;
    // Per section its header, then its rows.
    const std::vector<LogbookRowItem>& items() const;
    // The ids of rows(), in their order.
    const QList<QString>& shownRowIds() const;
    bool isEmpty() const { return groups().empty(); }
    // Per logged parent task with logged subtasks, its subtasks; those outside the period are marked.
    const QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>& manifests() const;
    // The number of logged rows of every period.
    const std::map<LogbookDateFilter, qint64>& counts() const;
    // How often a remembered list was computed since the store was made.
    qint64 buildCount() const { return buildCount_; }
    // Lets go of the remembered sections, manifests and counts; the next read computes them again. For
    // memory pressure.
    void forgetMemos() {
        groupsCache_.reset();
        rowsCache_.reset();
        itemsCache_.reset();
        rowIdsCache_.reset();
        manifestsCache_.reset();
        countsCache_.reset();
    }

    // The selection: "task:…" and "project:…" row ids, independent of the rows themselves.
    const QSet<QString>& selectedRowIds() const { return selectedRowIds_; }
    void setSelectedRowIds(QSet<QString> ids);
    bool hasSelection() const { return !selectedRowIds_.isEmpty(); }
    bool isSelected(const LogbookRow& row) const { return selectedRowIds_.contains(row.id()); }
    // The tasks and projects of the selected rows shown now, in row order; stale ids give nothing.
    EntitySelection selection() const;
    // The row to select once the selected rows have left the page: the first unselected row after the
    // last selected one, else the last unselected one before the first; none when nothing is left.
    std::optional<QString> neighbourRowId() const;
    std::optional<QString> rowAfterSelection() const { return neighbourRowId(); }
    void clearSelection() { setSelectedRowIds({}); }
    // Selects the rows a search or a link reveals; the page brings the first of them it lists into sight.
    void revealRows(QSet<QString> ids);
    const QSet<QString>& revealedRowIds() const { return revealedRowIds_; }
    // The page took the revealed rows into sight.
    void forgetRevealedRows() { revealedRowIds_.clear(); }
    void selectNeighbour();
    // Keeps only the selected rows the period shows; always notifies.
    void pruneSelection();

    // The Delete key's request, consumed by the page: raised only with a selection.
    bool deleteRequested() const { return deleteRequested_; }
    void setDeleteRequested(bool requested);
    void requestDelete();

    // Unfolded logged projects and parent tasks; never pruned, and independent of the selection.
    const QSet<ID<Project>>& expandedProjectIds() const { return expandedProjectIds_; }
    void setExpandedProjectIds(QSet<ID<Project>> ids);
    const QSet<ID<TaskItem>>& expandedParentIds() const { return expandedParentIds_; }
    void setExpandedParentIds(QSet<ID<TaskItem>> ids);
    bool isProjectExpanded(const ID<Project>& id) const { return expandedProjectIds_.contains(id); }
    bool isParentExpanded(const ID<TaskItem>& id) const { return expandedParentIds_.contains(id); }
    void toggleProject(const ID<Project>& id);
    void toggleParent(const ID<TaskItem>& id);
    // Every logged task of the project whatever the period, none marked out of range.
    std::vector<LogbookManifestEntry> projectManifest(const ID<Project>& id) const;

    // The row ids in page order.
    static QList<QString> rowIds(const std::vector<LogbookRow>& rows);

signals:
    void storeChanged();
    // What the rows are read from changed: a new snapshot or day of the store read now, or another store.
    void workspaceChanged();
    void selectedRowIdsChanged();
    void rowsRevealed();
    void deleteRequestedChanged();
    void expandedProjectIdsChanged();
    void expandedParentIdsChanged();

private:
    void follow(WorkspaceStore& store);
    // Whether `key` is what the store shows now.
    bool isCurrent(const MemoKey& key) const;
    MemoKey currentKey() const;
    template <class Value, class Compute>
    const Value& remembered(std::optional<std::pair<MemoKey, Value>>& cache, Compute compute) const;
    // A list made from the sections, remembered under their key; not counted as a build.
    template <class Value, class Compute>
    const Value& derived(std::optional<std::pair<MemoKey, Value>>& cache, Compute compute) const;

    WorkspaceStore* store_;
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    NavigationFolds& folds_;
    QSet<QString> selectedRowIds_;
    QSet<QString> revealedRowIds_;
    QSet<ID<TaskItem>> expandedParentIds_;
    QSet<ID<Project>> expandedProjectIds_;
    mutable std::optional<std::pair<MemoKey, std::vector<LogbookGroup>>> groupsCache_;
    mutable std::optional<std::pair<MemoKey, std::vector<LogbookRow>>> rowsCache_;
    mutable std::optional<std::pair<MemoKey, std::vector<LogbookRowItem>>> itemsCache_;
    mutable std::optional<std::pair<MemoKey, QList<QString>>> rowIdsCache_;
    mutable std::optional<std::pair<MemoKey, QHash<ID<TaskItem>, std::vector<LogbookManifestEntry>>>>
        manifestsCache_;
    mutable std::optional<std::pair<MemoKey, std::map<LogbookDateFilter, qint64>>> countsCache_;
    mutable qint64 buildCount_ = 0;
    bool deleteRequested_ = false;
};

} // namespace vorlenk
