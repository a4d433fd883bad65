/*
 * Answers what the Review page shows and carries out its steps, working from the workspace, the
 * navigation and the folds. An answer starts with sections(), which asks the current workspace for
 * the queue; rows, projects, neighbours and the tests for an empty or up-to-date queue are derived
 * from that result. Actions go the other way: the selection is written to the navigation, the
 * upcoming switch to the folds, and the review mark goes through the selection commands. Signals
 * from the workspace, the folds and the page selection are passed on as `changed`.
 */
#include "VorlenkUI/LogbookReview/ReviewStore.h"

#include "VorlenkCore/Lists/ReviewQueue.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"

namespace vorlenk {

ReviewStore::ReviewStore(WorkspaceStore& store, NavigationSelection& shown, EditorNavigation& editor,
                         NavigationFolds& folds, SelectionCommands& selection, QObject* parent)
    : QObject(parent), store_(&store), navigationSelection_(shown), editor_(editor), folds_(folds),
      selection_(selection) {
    follow(store);
    connect(&folds_.foldChanges(), &FoldChanges::showsUpcomingReviewsChanged, this, &ReviewStore::changed);
    connect(&folds_.foldChanges(), &FoldChanges::focusAreaIdChanged, this, &ReviewStore::changed);
    connect(&navigationSelection_.pageSelection(AppView::review), &PageSelection::itemChanged, this,
            &ReviewStore::changed);
}

// Shared by the constructor and setStore. These connections belong to one workspace and are
// dropped together by naming it as the sender; those to the folds and the page selection are made
// once in the constructor and stay.
void ReviewStore::follow(WorkspaceStore& store) {
    connect(&store, &WorkspaceStore::snapshotVersionChanged, this, &ReviewStore::changed);
    connect(&store, &WorkspaceStore::todayChanged, this, &ReviewStore::changed);
}

void ReviewStore::setStore(WorkspaceStore& store) {
    if (&store == store_)
        return;
    // Only the store read now may change an answer.
    disconnect(store_, nullptr, this, nullptr);
    // Replaced after the disconnect, which needs the old pointer, and before the signals, so that
    // a slot called directly by them already reads the new workspace.
    store_ = &store;
    follow(store);
    emit storeChanged();
    emit changed();
}

std::vector<ReviewSection> ReviewStore::sections() const {
    return store_->reviewQueue(folds_.showsUpcomingReviews(), folds_.focusAreaId());
}

std::vector<ReviewRowItem> ReviewStore::rows(const std::vector<ReviewSection>& queue) {
    std::vector<ReviewRowItem> result;
    for (const ReviewSection& section : queue) {
        result.push_back(ReviewRowItem::header(section.group, section.count()));
        for (const Project& project : section.projects)
            result.push_back(ReviewRowItem::project(project, section.group));
    }
    return result;
}

std::vector<Project> ReviewStore::projects() const {
    return ReviewQueue::flatten(sections());
}

std::optional<qsizetype> ReviewStore::indexOf(const std::vector<Project>& projects, const ID<Project>& id) {
    for (size_t i = 0; i < projects.size(); ++i)
        if (projects[i].id == id)
            return qsizetype(i);
    return std::nullopt;
}

// A selection outside the queue, such as an upcoming project while the switch is off, gives none
// here although selectedProjectId() still returns it.
std::optional<Project> ReviewStore::selectedProject(const std::vector<ReviewSection>& sections) const {
    const std::optional<ID<Project>> id = selectedProjectId();
    if (!id)
        return std::nullopt;
    const std::vector<Project> queue = ReviewQueue::flatten(sections);
    if (const std::optional<qsizetype> index = indexOf(queue, *id))
        return queue[size_t(*index)];
    return std::nullopt;
}

bool ReviewStore::isEmpty(const std::vector<ReviewSection>& queue) {
    return ReviewQueue::flatten(queue).empty();
}

std::optional<ReviewGroup> ReviewStore::groupOf(const ID<Project>& id,
                                                const std::vector<ReviewSection>& queue) {
    // Lines without a project value, the headers, are passed over.
    for (const ReviewRowItem& row : rows(queue))
        if (const ReviewRowItem::ProjectLine* line = row.projectValue(); line && line->project.id == id)
            return line->group;
    return std::nullopt;
}

std::optional<Project> ReviewStore::neighbour(qsizetype offset,
                                              const std::vector<ReviewSection>& sections) const {
    const std::vector<Project> queue = ReviewQueue::flatten(sections);
    if (queue.empty())
        return std::nullopt;
    const std::optional<ID<Project>> selected = selectedProjectId();
    const std::optional<qsizetype> index = selected ? indexOf(queue, *selected) : std::nullopt;
    if (!index)
        return offset <= 0 ? queue.back() : queue.front();
    // With three projects and the second selected, an offset of 1 gives 1 + 1 = 2, the third; from
    // the third it gives 3, which is past the end, so none.
    const qsizetype target = *index + offset;
    if (target < 0 || target >= qsizetype(queue.size()))
        return std::nullopt;
    return queue[size_t(target)];
}

void ReviewStore::step(qsizetype offset) {
    if (const std::optional<Project> next = neighbour(offset))
        navigationSelection_.selectReviewProject(next->id);
}

void ReviewStore::markReviewed() {
    const std::optional<ID<Project>> selected = selectedProjectId();
    if (!selected)
        return;
    // The follower is taken before the mark moves the project to another group.
    const std::optional<Project> next = neighbour(1);
    // Uses the id read at the top, so a selected project that is not in the queue is marked too;
    // the follower is then the queue's first project, as neighbour(1) finds no index.
    selection_.markReviewed(*selected);
    if (next)
        navigationSelection_.selectReviewProject(next->id);
}

void ReviewStore::markReviewed(const ID<Project>& id) {
    // The selection has to come first, since the overload without an argument takes both the
    // project to mark and its follower from it.
    navigationSelection_.selectReviewProject(id);
    markReviewed();
}

void ReviewStore::ensureSelection() {
    if (!selectedProject())
        selectFirst();
}

void ReviewStore::selectFirst() {
    const std::vector<Project> queue = projects();
    // An empty queue passes no id, which clears the selection.
    navigationSelection_.selectReviewProject(queue.empty() ? std::nullopt : std::optional(queue.front().id));
}

void ReviewStore::setShowsUpcoming(bool shows) {
    folds_.setShowsUpcomingReviews(shows);
    // Tested after the switch is stored, because selectedProject() reads the queue under the new
    // setting. Without any selection nothing is chosen, unlike in ensureSelection().
    if (selectedProjectId() && !selectedProject())
        selectFirst();
}

bool ReviewStore::isAllUpToDate() const {
    return ReviewQueue::isAllUpToDate(sections());
}

bool ReviewStore::hasOnlyUpcoming() const {
    return hasOnlyUpcoming(sections());
}

bool ReviewStore::hasOnlyUpcoming(const std::vector<ReviewSection>& queue) {
    // The second test makes an empty queue answer false, so it is not taken for one that holds
    // upcoming projects.
    return ReviewQueue::isAllUpToDate(queue) && !ReviewQueue::flatten(queue).empty();
}

} // namespace vorlenk

#include "moc_ReviewStore.cpp"
