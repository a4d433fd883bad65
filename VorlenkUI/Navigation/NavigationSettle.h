#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// Brackets every navigation of a window with two "perf" intervals for profiling: the caller's own
// ("nav.list", "nav.switch", "nav.push") ends at the first idle turn of the event loop after the
// navigation, "nav.settle" at the second, when the updates the first turn caused are done. A new
// navigation ends both open intervals before it opens its own, so intervals of one name never overlap.
// Nothing else depends on them. Main thread only; the state is process-wide.
class NavigationSettle {
public:
    static void begin(const QString& name);

    // What is open now, for tests: the caller's interval name and whether "nav.settle" is open.
    static std::optional<QString> openNavigation();
    static bool isSettleOpen();
    static qint64 generation();
};

} // namespace vorlenk
