#pragma once

#include "VorlenkCore/Lists/ReviewRelativeDate.h"
#include "VorlenkCore/Lists/ReviewSection.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/LogbookReview/ReviewRowItem.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QObject>
#include <optional>
#include <vector>

namespace vorlenk {

class SelectionCommands;

// The Review page of one window: the projects whose review is due, grouped by urgency, as the queue
// lists them; which of them is selected (kept by the navigation, with the upcoming switch and the focused
// area); stepping through the queue without wrapping; and marking the selected project reviewed through
// the command layer, which then moves on to the project that followed it. Keeps no state and no caches:
// every answer is read afresh from the snapshot and the navigation. `changed` tells when any of those
// may have changed an answer, or when the page is pointed at another read model (a kept page reads its
// own copy of the workspace, while marks still go to the live one). Main thread only.
class ReviewStore : public QObject {
    Q_OBJECT

public:
    ReviewStore(WorkspaceStore& store, NavigationSelection& shown, EditorNavigation& editor,
                NavigationFolds& folds, SelectionCommands& selection, QObject* parent = nullptr);

    WorkspaceStore& store() const { return *store_; }
    // The workspace the Review page is built against; the same object again changes nothing.
    void setStore(WorkspaceStore& store);
    // The window's selection and editor, which the page's own models follow.
    NavigationSelection& navigationSelection() const { return navigationSelection_; }
    EditorNavigation& editorNavigation() const { return editor_; }

    // The queue under the upcoming switch and the focused area. It reads every project: a model that asks
    // several questions of one state reads it once and asks them of it, through the overloads taking it.
    std::vector<ReviewSection> sections() const;
    // Per section its header, then its projects.
    std::vector<ReviewRowItem> rows() const { return rows(sections()); }
    static std::vector<ReviewRowItem> rows(const std::vector<ReviewSection>& queue);
    // The queue's projects in page order.
    std::vector<Project> projects() const;
    // The Review page's selection when it is a project.
    std::optional<ID<Project>> selectedProjectId() const {
        return navigationSelection_.selectedReviewProjectId();
    }
    // The selected project while it is in the queue.
    std::optional<Project> selectedProject() const { return selectedProject(sections()); }
    std::optional<Project> selectedProject(const std::vector<ReviewSection>& queue) const;
    void select(const std::optional<ID<Project>>& id) { navigationSelection_.selectReviewProject(id); }
    std::optional<ReviewGroup> groupOf(const ID<Project>& id) const { return groupOf(id, sections()); }
    static std::optional<ReviewGroup> groupOf(const ID<Project>& id, const std::vector<ReviewSection>& queue);

    // The project `offset` places from the selected one, none past either end; with nothing selected in
    // the queue, the last one for an offset of zero or less and the first for a positive one.
    std::optional<Project> neighbour(qsizetype offset) const { return neighbour(offset, sections()); }
    std::optional<Project> neighbour(qsizetype offset, const std::vector<ReviewSection>& queue) const;
    void step(qsizetype offset);
    bool canStep(qsizetype offset) const { return neighbour(offset).has_value(); }
    bool canStep(qsizetype offset, const std::vector<ReviewSection>& queue) const {
        return neighbour(offset, queue).has_value();
    }
    void selectPrevious() { step(-1); }
    void selectNext() { step(1); }
    bool canSelectPrevious() const { return canStep(-1); }
    bool canSelectNext() const { return canStep(1); }

    // Marks the selected project reviewed, then selects the project that followed it before the mark;
    // the last project stays selected. Nothing without a selected project.
    void markReviewed();
    void markReviewed(const ID<Project>& id);
    // Selects the first project when the selection is not in the queue; clears it for an empty queue.
    void ensureSelection();
    void selectFirst();

    bool showsUpcoming() const { return folds_.showsUpcomingReviews(); }
    // Stores the switch; a selected project that left the queue gives way to the first one.
    void setShowsUpcoming(bool shows);

    ReviewRelativeDate relativeDate(const Project& project) const {
        return store_->reviewRelativeDate(project);
    }
    bool isAllUpToDate() const;
    bool hasOnlyUpcoming() const;
    static bool hasOnlyUpcoming(const std::vector<ReviewSection>& queue);
    bool isEmpty() const { return projects().empty(); }
    static bool isEmpty(const std::vector<ReviewSection>& queue);

signals:
    void changed();
    void storeChanged();

private:
    static std::optional<qsizetype> indexOf(const std::vector<Project>& projects, const ID<Project>& id);
    void follow(WorkspaceStore& store);

    WorkspaceStore* store_;
    NavigationSelection& navigationSelection_;
    EditorNavigation& editor_;
    NavigationFolds& folds_;
    SelectionCommands& selection_;
};

} // namespace vorlenk
