/*
 * Stores window titles by page and signals when one is set or an existing one removed.
 */
#include "VorlenkUI/Shell/Pages/PageTitles.h"

namespace vorlenk {

const WindowTitle* PageTitles::title(const ViewPage& page) const {
    const auto found = titles_.constFind(page);
    // Points into the hash, so use it before the next setTitle() or forget().
    return found == titles_.constEnd() ? nullptr : &*found;
}

void PageTitles::setTitle(const WindowTitle& title, const ViewPage& page) {
    titles_.insert(page, title);
    emit titlesChanged();
}

void PageTitles::forget(const ViewPage& page) {
    if (titles_.remove(page) > 0)
        emit titlesChanged();
}

} // namespace vorlenk

#include "moc_PageTitles.cpp"
