/*
 * Keeps the state of the Review page's bar in plain fields, which refresh() works out from the
 * review store and the getters hand out. Store changes reach refresh() through the follower, and
 * the buttons only call the store, so their effect comes back the same way.
 */
#include "VorlenkUI/LogbookReview/ReviewBarModel.h"

#include "VorlenkUI/LogbookReview/ReviewTexts.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

ReviewBarModel::ReviewBarModel(ReviewStore& review, QObject* parent)
    : QObject(parent), review_(review),
      follower_(review_.navigationSelection(), AppView::review, [this] { refresh(); }) {
    // Only the Review page draws the bar: elsewhere the queue, which walks every project, is read again
    // once the page is shown, not after every commit.
    connect(&review_, &ReviewStore::changed, &follower_, &ShownViewFollower::changed);
    // Run directly, whatever page is shown, so the fields are filled before anything reads them.
    refresh();
}

QString ReviewBarModel::previousLabel() const {
    return uiText("review.previous", "Previous Project");
}

QString ReviewBarModel::nextLabel() const {
    return uiText("review.next", "Next Project");
}

QString ReviewBarModel::markReviewedLabel() const {
    return uiText("review.markReviewed", "Mark as Reviewed");
}

QString ReviewBarModel::emptyTitle() const {
    return uiText("review.contentEmptyTitle", "Nothing to Review");
}

QString ReviewBarModel::emptyHint() const {
    return uiText("review.contentEmptyHint", "Select a project in the review queue.");
}

void ReviewBarModel::refresh() {
    // One reading of the queue answers every question below.
    const std::vector<ReviewSection> queue = review_.sections();
    const std::optional<Project> project = review_.selectedProject(queue);
    const bool shown = project.has_value();
    QString text;
    QColor tint = Qt::transparent;
    if (project) {
        text = ReviewTexts::lastReviewed(review_.store().daysSinceReview(*project));
        // A project without a group in the queue keeps the transparent tint.
        if (const std::optional<ReviewGroup> group = ReviewStore::groupOf(project->id, queue)) {
            tint = ReviewTexts::tint(*group);
            tint.setAlphaF(0.14f);
        }
    }
    const bool previous = review_.canStep(-1, queue);
    const bool next = review_.canStep(1, queue);
    // With three projects queued and none of them selected, shown is false and this is true; with
    // an empty queue both are false and neither the bar nor the hint appears.
    const bool contentEmpty = !shown && !ReviewStore::isEmpty(queue);
    if (shown == shown_ && contentEmpty == contentEmptyShown_ && text == lastReviewedText_ && tint == tint_ &&
        previous == canSelectPrevious_ && next == canSelectNext_)
        return;
    // All six fields are set before the single signal, so a handler never sees old and new values
    // mixed.
    shown_ = shown;
    contentEmptyShown_ = contentEmpty;
    lastReviewedText_ = text;
    tint_ = tint;
    canSelectPrevious_ = previous;
    canSelectNext_ = next;
    emit changed();
}

} // namespace vorlenk

#include "moc_ReviewBarModel.cpp"
