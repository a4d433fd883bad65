#pragma once

#include <QString>

class QQuickItem;

namespace vorlenk {

// Makes the parts of a view that only some of its instances show, each from its own view file beside
// the view's, for the C++ frames of the views made by the dozen (a task row, a list's line). A file's
// component is read once for each engine and kept for the engine's life. Main thread only.
struct ViewPartMaker {
    // The part made from `file` (resolved against the owner's own view file) in the owner's context,
    // handed the owner as its property `ownerName`, and a child item of the owner, stacked last; null,
    // with a warning, when the file cannot be made.
    static QQuickItem* make(QQuickItem* owner, const char* file, const QString& ownerName);
    // Takes the part out of its owner and deletes it after what runs now, which may be its own handlers.
    static void release(QQuickItem* part);
};

} // namespace vorlenk
