#pragma once

#include "VorlenkUI/Navigation/Keys/BuiltInKey.h"
#include "VorlenkUI/Navigation/Keys/VimAction.h"

#include <vector>

namespace vorlenk {

// Every bare key or two-key sequence already spoken for, so that tag shortcuts never take one: the
// window's own keys (Vim keys, view-filter keys, the space bar) and the single keys of the web
// application. Built once; a window key hides a web key with the same sequence.
class BuiltInKeys {
public:
    static const std::vector<BuiltInKey>& all();
    // Sorted by sequence in code-point order, then the space bar.
    static const std::vector<BuiltInKey>& appKeys();
    static const std::vector<BuiltInKey>& webKeys();

    static QString label(const VimAction& action);
};

} // namespace vorlenk
