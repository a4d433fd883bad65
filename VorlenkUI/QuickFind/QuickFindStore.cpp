/*
 * Holds the panel's text, selection and visibility, and searches the workspace when someone reads
 * the hits. Moving, activating and listing go through hits(), which searches again only if the
 * text or the workspace version differs from the cached key. The setters signal only real changes.
 * Activating a hit runs the reveal command first, then closes the panel, and selects a Logbook row
 * last.
 */
#include "VorlenkUI/QuickFind/QuickFindStore.h"

#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkUI/Commands/Actions/RevealCommands.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/AppViewLabels.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Canonically equal texts count as the same: "é" as one code point equals "e" followed by a
// combining accent. The plain comparison comes first and spares normalising in the common case.
bool sameText(const QString& a, const QString& b) {
    return a == b || a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// There is no default label, so a compiler with switch warnings can name a view left out here. The
// empty text after the switch covers values outside the enum.
QString viewDescription(AppView view) {
    switch (view) {
    case AppView::lists:
        return uiText("view.lists.description", "Areas, projects and GTD lists");
    case AppView::tags:
        return uiText("view.tags.description", "Browse by tag");
    case AppView::forecast:
        return uiText("view.forecast.description", "Calendar view");
    case AppView::review:
        return uiText("view.review.description", "Project review");
    case AppView::collections:
        return uiText("view.collections.description", "Smart collections");
    case AppView::logbook:
        return uiText("view.logbook.description", "Completed tasks");
    case AppView::trash:
        return uiText("view.trash.description", "Deleted tasks and projects");
    }
    return {};
}

QString listDescription(GtdList list) {
    switch (list) {
    case GtdList::inbox:
        return uiText("list.inbox.description", "Unprocessed tasks");
    case GtdList::today:
        return uiText("list.today.description", "Tasks to do today");
    case GtdList::upcoming:
        return uiText("list.upcoming.description", "Tasks with dates");
    case GtdList::anytime:
        return uiText("list.anytime.description", "Tasks to do anytime");
    case GtdList::someday:
        return uiText("list.someday.description", "Tasks for someday/maybe");
    case GtdList::waitingFor:
        return uiText("list.waitingFor.description", "Tasks waiting on others");
    case GtdList::delegated:
        return uiText("list.delegated.description", "Tasks delegated to others");
    }
    return {};
}

} // namespace

bool QuickFindStore::HitsKey::operator==(const HitsKey& other) const {
    return version == other.version && sameText(query, other.query);
}

// Both references must outlive this object. A new workspace version is only passed on as
// resultsChanged: no search runs here and the selection stays, so it can lie past the end of a
// shorter list.
QuickFindStore::QuickFindStore(WorkspaceStore& store, RevealCommands& reveal,
                               SelectLogbookRows selectLogbookRows, QObject* parent)
    : QObject(parent), store_(store), reveal_(reveal), selectLogbookRows_(std::move(selectLogbookRows)) {
    connect(&store_, &WorkspaceStore::snapshotVersionChanged, this, &QuickFindStore::resultsChanged);
}

void QuickFindStore::setPresented(bool presented) {
    if (isPresented_ == presented)
        return;
    isPresented_ = presented;
    emit presentedChanged();
}

void QuickFindStore::setQuery(const QString& query) {
    if (query_ == query)
        return;
    // Compared before query_ is overwritten. A mere change of normal form is still stored and
    // signalled, but keeps the selection.
    const bool changed = !sameText(query_, query);
    query_ = query;
    emit queryChanged();
    if (changed)
        setSelectedIndex(0);
}

// Stores the index unchecked; the callers pass 0 or a value already clamped to the hits.
void QuickFindStore::setSelectedIndex(int index) {
    if (selectedIndex_ == index)
        return;
    selectedIndex_ = index;
    emit selectedIndexChanged();
}

std::vector<QuickFindEntry> QuickFindStore::viewEntries() {
    std::vector<QuickFindEntry> entries;
    entries.reserve(allAppViews.size());
    for (const AppView view : allAppViews)
        entries.push_back({QString::number(int(view)), AppViewLabels::title(view), viewDescription(view)});
    return entries;
}

std::vector<QuickFindListEntry> QuickFindStore::listEntries() {
    std::vector<QuickFindListEntry> entries;
    entries.reserve(allGtdLists.size());
    for (const GtdList list : allGtdLists)
        entries.push_back({list, GtdListAppearance::title(list), listDescription(list)});
    return entries;
}

// The key takes the version before the search. Replacing the cache destroys the old vector, so
// references and pointers into it end there.
const std::vector<QuickFindHit>& QuickFindStore::hits() const {
    const HitsKey key{query_, store_.snapshotVersion()};
    if (hitsCache_ && hitsCache_->key == key)
        return hitsCache_->value;
    std::vector<QuickFindHit> found;
    {
        // The inner braces limit the interval to building the catalogue and searching.
        const SignpostInterval interval(QStringLiteral("quickFind.results"));
        const QuickFindCatalogue catalogue = store_.quickFindCatalogue(viewEntries(), listEntries());
        found = QuickFind::results(query_, catalogue);
    }
    hitsCache_ = CachedHits{key, std::move(found)};
    return hitsCache_->value;
}

// Hits of one section must be adjacent, or its heading would appear again. Two tasks and a tag
// give: Tasks heading, hit 0, hit 1, Tags heading, hit 2. The index counts hits and skips
// headings, so it matches selectedIndex.
std::vector<QuickFindItem> QuickFindStore::items() const {
    const std::vector<QuickFindHit>& all = hits();
    std::vector<QuickFindItem> items;
    items.reserve(all.size() + allQuickFindSections.size());
    std::optional<QuickFindSection> current;
    for (size_t index = 0; index < all.size(); ++index) {
        const QuickFindSection section = quickFindSection(all[index]);
        // The optional starts empty and so differs from any section, which gives the first hit its
        // heading.
        if (current != section) {
            items.push_back(QuickFindItem::header(section));
            current = section;
        }
        items.push_back(QuickFindItem::found(all[index], int(index)));
    }
    return items;
}

bool QuickFindStore::isQueryEmpty() const {
    return query_.trimmed().isEmpty();
}

// Returns a copy, which stays usable after the cache is replaced.
std::optional<QuickFindHit> QuickFindStore::selectedHit() const {
    const std::vector<QuickFindHit>& all = hits();
    if (selectedIndex_ < 0 || size_t(selectedIndex_) >= all.size())
        return std::nullopt;
    return all[size_t(selectedIndex_)];
}

bool QuickFindStore::isSelected(const QuickFindHit& hit) const {
    const std::vector<QuickFindHit>& all = hits();
    if (selectedIndex_ < 0 || size_t(selectedIndex_) >= all.size())
        return false;
    // Compares ids, so a hit copied from an earlier search is still recognised.
    return all[size_t(selectedIndex_)].id() == hit.id();
}

void QuickFindStore::open() {
    setPresented(true);
}

void QuickFindStore::close() {
    setPresented(false);
    // Does nothing if the text is already empty, which is why the selection is reset separately
    // below.
    setQuery(QString());
    setSelectedIndex(0);
}

void QuickFindStore::toggle() {
    if (isPresented_)
        close();
    else
        setPresented(true);
}

void QuickFindStore::move(int delta) {
    const int count = int(hits().size());
    if (count == 0) {
        setSelectedIndex(0);
        return;
    }
    // The sum is made in 64 bits so that a large delta cannot overflow. With 4 hits, moving down
    // from 3 gives 4 and is held at 3; a selection left at 9 by a longer list moves up to 8 and
    // also lands on 3.
    const qint64 next = qint64(selectedIndex_) + delta;
    setSelectedIndex(next <= 0 ? 0 : int(std::min<qint64>(next, count - 1)));
}

void QuickFindStore::activate() {
    if (const std::optional<QuickFindHit> hit = selectedHit())
        activate(*hit);
}

void QuickFindStore::activate(const QuickFindHit& hit) {
    // Held apart: closing replaces the cached hits the caller's hit may point into.
    const QuickFindHit chosen = hit;
    const std::optional<QString> logbookRow = reveal_.openQuickFindHit(chosen);
    close();
    // Runs after the panel has closed, and only if the command returned a row and a callback was
    // supplied. The set holds that single row.
    if (logbookRow && selectLogbookRows_)
        selectLogbookRows_({*logbookRow});
}

} // namespace vorlenk

#include "moc_QuickFindStore.cpp"
