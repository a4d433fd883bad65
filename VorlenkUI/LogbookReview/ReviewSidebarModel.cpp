/*
 * Turns the review queue into keyed lines for the sidebar and passes choices, steps and reviewed
 * marks on to the review store. Those calls do not touch the lines: the store's changed signal
 * leads to refresh(), which reads the queue and rebuilds all of them. While another page is shown
 * a store change only sets stale_, and the next showing catches up. refresh() can also move the
 * selection, which may signal a change in turn, so refreshing_ controls when a nested call may
 * run.
 */
#include "VorlenkUI/LogbookReview/ReviewSidebarModel.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/LogbookReview/ReviewBlockPlace.h"
#include "VorlenkUI/LogbookReview/ReviewTexts.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"
#include "VorlenkUI/Sidebar/SidebarCountPill.h"

namespace vorlenk {

ReviewSidebarModel::ReviewSidebarModel(ReviewStore& review, QObject* parent)
    : QObject(parent), review_(review) {
    focus_ = ColumnFocus::sidebarOf(review_.navigationSelection(), review_.editorNavigation(),
                                    AppView::review, this);
    // Off screen the queue is read again only once the Review is shown: the store changes after every
    // commit, and the queue walks every project.
    connect(&review_, &ReviewStore::changed, this, [this] {
        if (isShowing())
            refresh();
        else
            stale_ = true;
    });
    connect(&review_.navigationSelection().selectionChanges(), &SelectionChanges::shownViewChanged, this,
            [this] {
                // Each time the page comes on screen it has a project selected, if the queue has one.
                if (isShowing())
                    review_.ensureSelection();
                // Tested after ensureSelection(): if the new selection has already led to a
                // refresh(), stale_ is down again and the queue is not walked a second time.
                if (isShowing() && stale_)
                    refresh();
            });
    // Heights and gaps are stored in the lines, so a new density means building them again, even
    // while another page is shown.
    connect(&InterfaceSettings::instance(), &InterfaceSettings::densityChanged, this,
            &ReviewSidebarModel::refresh);
    // refresh() does not treat its first reading as a change of the queue, so the first selection
    // has to be made here, before the lines are built.
    if (isShowing())
        review_.ensureSelection();
    refresh();
}

QString ReviewSidebarModel::accessibleName() const {
    return AppViewLabels::title(AppView::review);
}

QString ReviewSidebarModel::upToDateTitle() const {
    return uiText("review.upToDateTitle", "All Up to Date");
}

QString ReviewSidebarModel::upToDateHint() const {
    return uiText("review.upToDateHint", "No projects are due for review.");
}

QString ReviewSidebarModel::showUpcomingLabel() const {
    return uiText("review.showUpcoming", "Show Upcoming");
}

QString ReviewSidebarModel::markReviewedLabel() const {
    return uiText("review.markReviewed", "Mark as Reviewed");
}

bool ReviewSidebarModel::isShowing() const {
    return review_.navigationSelection().shownView() == AppView::review;
}

// Ids that are unknown or belong to a header are ignored. A project line's id is the project's own
// id text, so it converts straight back.
void ReviewSidebarModel::choose(const QString& lineId) {
    const int at = rows_.indexOf(lineId);
    if (at < 0 || rows_.lines()[size_t(at)].values.value(QStringLiteral("kind")) != QLatin1String("project"))
        return;
    review_.select(ID<Project>(lineId));
}

// Only the sign counts: -3 steps by -1, 5 steps by 1, and 0 does nothing.
void ReviewSidebarModel::move(int direction) {
    if (direction != 0)
        review_.step(direction < 0 ? -1 : 1);
}

void ReviewSidebarModel::setShowsUpcoming(bool shows) {
    review_.setShowsUpcoming(shows);
}

// Works on the given line, which need not be the selected one; headers and unknown ids are ignored
// as in choose().
void ReviewSidebarModel::markReviewed(const QString& lineId) {
    const int at = rows_.indexOf(lineId);
    if (at < 0 || rows_.lines()[size_t(at)].values.value(QStringLiteral("kind")) != QLatin1String("project"))
        return;
    review_.markReviewed(ID<Project>(lineId));
}

void ReviewSidebarModel::refresh() {
    // A call arriving while the flag is up returns at once, so lines are not rebuilt in the middle
    // of a rebuild.
    if (refreshing_)
        return;
    refreshing_ = true;
    stale_ = false;
    const std::vector<ReviewSection> queue = review_.sections();
    const std::vector<ReviewRowItem> items = ReviewStore::rows(queue);
    QStringList ids;
    for (const ReviewRowItem& item : items)
        if (const std::optional<ID<Project>> id = item.projectId())
            ids << id->rawValue;
    // A change of the queue's projects (not the first reading) moves a selection that left it.
    const bool queueChanged = projectIds_ && *projectIds_ != ids;
    // Stored before ensureSelection() below, so a nested refresh() finds the same ids, sees no
    // change and does not ask for a selection again. The comparison includes the order: A, B
    // turning into B, A counts as a change.
    projectIds_ = ids;
    // Lowered for the moment so that a change signalled by ensureSelection() can run a full nested
    // refresh(). Off screen the selection is left alone, as the page selects a project when it is
    // next shown.
    refreshing_ = false;
    if (queueChanged && isShowing())
        review_.ensureSelection();
    refreshing_ = true;

    const RowDensity density = currentRowDensity();
    const std::vector<ReviewBlockPlace> places = ReviewBlockPlace::placements(items);
    // Places match the items by index, one for one.
    const std::optional<ID<Project>> selected = review_.selectedProjectId();
    // The selection is read just above, after ensureSelection(), so the lines mark the project it
    // settled on.
    const WorkspaceStore& store = review_.store();
    std::vector<KeyedRows::Line> lines;
    for (size_t i = 0; i < items.size(); ++i) {
        const ReviewRowItem& item = items[i];
        const ReviewBlockPlace& place = places[i];
        // These values are common to both kinds of line; the branches add the rest. In compact
        // density a second header gets a gap of 9, a top radius of 5 and a height of 28, while a
        // project in mid-block gets 0 for both gap and radii.
        QVariantMap values{
            {QStringLiteral("gap"), place.opensGap ? ReviewBlockPlace::gapHeight(density) : 0.0},
            {QStringLiteral("topRadius"), place.topRadius()},
            {QStringLiteral("bottomRadius"), place.bottomRadius()},
            {QStringLiteral("tintOpacity"), place.tintOpacity()},
        };
        if (const ReviewRowItem::Header* header = item.headerValue()) {
            const SidebarCountPill pill = SidebarCountPill::make(header->count, 0);
            const QString title = ReviewTexts::title(header->group);
            values.insert({
                {QStringLiteral("kind"), QStringLiteral("header")},
                {QStringLiteral("title"), title},
                {QStringLiteral("tint"), ReviewTexts::tint(header->group)},
                {QStringLiteral("height"), ReviewBlockPlace::headerHeight(density)},
                {QStringLiteral("pill"), pill.segmentList()},
                {QStringLiteral("pillText"), pill.accessibilityText},
                {QStringLiteral("accessibleName"),
                 title + QStringLiteral(", ") + QLocale().toString(qint64(header->count))},
                {QStringLiteral("identifier"), QStringLiteral("review-header-") + toRaw(header->group)},
                {QStringLiteral("selected"), false},
            });
        } else {
            // Not being a header, the item must hold a project, so the pointer is not null.
            const ReviewRowItem::ProjectLine& line = *item.projectValue();
            const QString relative = ReviewTexts::relative(store.reviewRelativeDate(line.project));
            values.insert({
                {QStringLiteral("kind"), QStringLiteral("project")},
                {QStringLiteral("title"), line.project.name},
                {QStringLiteral("tint"), ReviewTexts::tint(line.group)},
                {QStringLiteral("fraction"), store.projectTally(line.project.id).completion()},
                {QStringLiteral("completed"), line.project.isCompleted},
                {QStringLiteral("detail"), relative},
                {QStringLiteral("accessibleName"),
                 QStringList{line.project.name, ReviewTexts::title(line.group), relative}.join(
                     QStringLiteral(", "))},
                {QStringLiteral("identifier"),
                 QStringLiteral("review-row-") + line.project.id.rawValue.toString()},
                {QStringLiteral("markIdentifier"),
                 QStringLiteral("review-row-mark-reviewed-") + line.project.id.rawValue},
                {QStringLiteral("selected"), selected == line.project.id},
            });
        }
        // This id is what choose() and markReviewed() look up later. A header's comes from its
        // group alone and stays the same when its count changes.
        lines.push_back({item.id(), values});
    }
    rows_.apply(std::move(lines));
    const bool upToDate = ReviewStore::hasOnlyUpcoming(queue);
    // Counts projects only, so headers without any project under them still make the queue empty.
    const bool empty = ids.isEmpty();
    const bool upcoming = review_.showsUpcoming();
    // Lowered before the early return and the signal: left up, it would block every later refresh,
    // including one started by a handler of changed().
    refreshing_ = false;
    if (upToDate == upToDateShown_ && empty == emptyShown_ && upcoming == showsUpcoming_)
        return;
    // The signal stands for these three flags; the lines have already gone out through rows_.
    upToDateShown_ = upToDate;
    emptyShown_ = empty;
    showsUpcoming_ = upcoming;
    emit changed();
}

} // namespace vorlenk

#include "moc_ReviewSidebarModel.cpp"
