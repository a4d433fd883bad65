#pragma once

#include <QFont>
#include <QList>

namespace vorlenk {

// The fonts the main window lays out for its first frame: the desktop's interface font as Qt's controls
// draw it, and the design's own sizes of titles, rows, the sidebar and the bars. Qt makes each font's
// engine on the thread that first lays text out in it and keeps it for that thread only, so the main
// thread makes them itself while it would otherwise wait for the window's view.
struct FirstFrameFonts {
    static QList<QFont> fonts();
    // Makes the engine of every font above on the calling thread.
    static void load();
};

} // namespace vorlenk
