/*
 * Owns the built pages and switches between them, leaving eviction and building ahead to the idle
 * queue. show() finds or builds the wanted page, swaps visibility, then records a pinned page as
 * most recent, which may queue one trim(). The first switch with keeping on also queues the
 * build-ahead jobs. Whenever hosts_ gains or loses pages, pagesChanged brings the list model up to
 * date.
 */
#include "VorlenkUI/Shell/Pages/PageDeck.h"

#include <algorithm>

namespace vorlenk {

PageDeck::PageDeck(Hooks hooks, const PageKeeping& keeping, PageBuildQueue& queue, QObject* parent)
    : QObject(parent), hooks_(std::move(hooks)), keeping_(keeping), queue_(queue) {
    // Connected before any outside listener can be, so the model's rows are already current when
    // later slots hear the signal.
    connect(this, &PageDeck::pagesChanged, this, [this] { pageModel_.update(pageObjects()); });
}

PageDeck::~PageDeck() = default;

void PageDeck::show(const ViewPage& wanted) {
    if (showing_ == wanted)
        return;
    // The reference stays good while hosts_ grows, since the vector moves only the owning pointers
    // and not the pages.
    KeptPage& next = host(wanted);
    KeptPage* previous = showing_ ? page(*showing_) : nullptr;
    showing_ = wanted;
    next.setShown(true);
    if (previous)
        previous->setShown(false);
    if (!keeping_.keepPages) {
        // Without keeping, the page on screen is the only one, built anew on every switch.
        removeWhere([&](const ViewPage& kept) { return kept != wanted; });
        return;
    }
    remember(wanted);
    scheduleAhead();
}

void PageDeck::removeWhere(const std::function<bool(const ViewPage&)>& gone) {
    // Removed pages are held here so that they are out of hosts_ yet still alive while
    // pagesChanged is handled.
    std::vector<std::unique_ptr<KeptPage>> removed;
    for (auto kept = hosts_.begin(); kept != hosts_.end();) {
        if (gone((*kept)->page())) {
            removed.push_back(std::move(*kept));
            kept = hosts_.erase(kept);
        } else {
            ++kept;
        }
    }
    if (removed.empty())
        return;
    // The view lets go of the pages before they are deleted.
    emit pagesChanged();
    for (std::unique_ptr<KeptPage>& page : removed)
        page.release()->deleteLater();
}

QList<QObject*> PageDeck::pageObjects() const {
    QList<QObject*> objects;
    for (const std::unique_ptr<KeptPage>& kept : hosts_)
        objects << kept.get();
    return objects;
}

KeptPage* PageDeck::page(const ViewPage& wanted) const {
    const auto found = std::ranges::find_if(
        hosts_, [&](const std::unique_ptr<KeptPage>& kept) { return kept->page() == wanted; });
    return found == hosts_.end() ? nullptr : found->get();
}

KeptPage& PageDeck::host(const ViewPage& wanted) {
    if (KeptPage* kept = page(wanted))
        return *kept;
    hosts_.push_back(hooks_.build(wanted));
    hosts_.back()->setValues(&values_);
    emit pagesChanged();
    return *hosts_.back();
}

void PageDeck::remember(const ViewPage& wanted) {
    if (!wanted.pin)
        return;
    // Erasing and appending moves a page shown again to the recent end without a duplicate.
    std::erase(recentPins_, wanted);
    const qsizetype before = qsizetype(recentPins_.size());
    recentPins_.push_back(wanted);
    // The count is taken without the wanted page: with a limit of 12, showing a 13th pin queues a
    // trim, while showing one of the 12 again counts 11 and queues none.
    if (before >= keeping_.listPages && !trimScheduled_) {
        trimScheduled_ = true;
        // The queue can outlive the deck, so the job holds a weak pointer to the deck's flag and
        // does nothing once the deck is gone.
        const std::weak_ptr<bool> alive = alive_;
        queue_.enqueue(PageBuildQueue::lastRank, [this, alive] {
            if (alive.lock())
                trim();
        });
    }
}

void PageDeck::trim() {
    trimScheduled_ = false;
    std::vector<ViewPage> evicted;
    while (qsizetype(recentPins_.size()) > keeping_.listPages) {
        // The front is the least recently shown pin. With a limit of 0 only the page on screen is
        // left, no victim is found and the loop ends over the limit.
        const auto victim = std::ranges::find_if(
            recentPins_, [&](const ViewPage& candidate) { return candidate != showing_; });
        if (victim == recentPins_.end())
            break;
        const ViewPage gone = *victim;
        std::erase(recentPins_, gone);
        evicted.push_back(gone);
    }
    removeWhere([&](const ViewPage& kept) { return std::ranges::find(evicted, kept) != evicted.end(); });
    if (hooks_.forget)
        for (const ViewPage& gone : evicted)
            hooks_.forget(gone);
}

void PageDeck::scheduleAhead() {
    if (!keeping_.buildAhead || aheadScheduled_ || !hooks_.ahead)
        return;
    // Never reset, so later switches do not queue these pages again.
    aheadScheduled_ = true;
    const std::weak_ptr<bool> alive = alive_;
    qint64 rank = 0;
    for (const ViewPage& ahead : hooks_.ahead())
        queue_.enqueue(rank++, [this, alive, ahead] {
            if (alive.lock())
                buildAhead(ahead);
        });
}

void PageDeck::buildAhead(const ViewPage& ahead) {
    if (page(ahead))
        return;
    if (ahead.pin) {
        // Building ahead only fills free places; it never pushes out a page the user has visited.
        if (qsizetype(recentPins_.size()) >= keeping_.listPages)
            return;
        // A page not yet shown goes to the front, so it is evicted before those that were.
        recentPins_.insert(recentPins_.begin(), ahead);
    }
    host(ahead);
}

} // namespace vorlenk

#include "moc_PageDeck.cpp"
