#pragma once

#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Shell/AppStores.h"

namespace vorlenk {

// What a kept page reads in place of the window's live workspace: its own mirror, which follows the live
// store only while the page is on screen. The Tags, Review and Logbook stores each serve one page, so
// they are pointed at that page's mirror and compute from it; their edits still go through the command
// layer to the live store. Pointing a store at the mirror it reads already changes nothing. Main thread
// only.
class PageEnvironment {
public:
    // The page's mirror, made from the live store on the first request, with the store of its view
    // pointed at it.
    static WorkspaceStore& apply(AppStores& stores, const ViewPage& page);
};

} // namespace vorlenk
