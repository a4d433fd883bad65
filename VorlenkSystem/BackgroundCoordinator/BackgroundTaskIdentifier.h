#pragma once

#include <QString>

namespace vorlenk {

// The two kinds of background launch.
struct BackgroundTaskIdentifier {
    static QString refresh() { return QStringLiteral("app.vorlenk.app.refresh"); }
    static QString reconcile() { return QStringLiteral("app.vorlenk.app.reconcile"); }
};

} // namespace vorlenk
