/*
 * Fetches the page's mirror and points the store of its view, where it has one here, at that
 * mirror before handing it back.
 */
#include "VorlenkUI/Shell/Pages/PageEnvironment.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/PageStores.h"

namespace vorlenk {

WorkspaceStore& PageEnvironment::apply(AppStores& stores, const ViewPage& page) {
    WorkspaceStore& mirror = stores.actions().pages().ensurePageStores().mirror(page);
    switch (page.view) {
    case AppView::tags:
        stores.tags().setStore(mirror);
        break;
    case AppView::review:
        stores.review().setStore(mirror);
        break;
    case AppView::logbook:
        stores.logbook().setStore(mirror);
        break;
    // These views have no store to redirect, so the returned mirror is all they get.
    case AppView::lists:
    case AppView::forecast:
    case AppView::collections:
    case AppView::trash:
        break;
    }
    return mirror;
}

} // namespace vorlenk
