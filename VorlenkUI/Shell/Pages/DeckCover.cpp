/*
 * Sorts the views by whether they cover the deck, without a default case, so compilers can flag an
 * unsorted one.
 */
#include "VorlenkUI/Shell/Pages/DeckCover.h"

namespace vorlenk {

bool coversDeck(AppView view) {
    switch (view) {
    case AppView::forecast:
    case AppView::logbook:
    case AppView::trash:
        return true;
    case AppView::lists:
    case AppView::tags:
    case AppView::review:
    case AppView::collections:
        return false;
    }
    return false;
}

} // namespace vorlenk
