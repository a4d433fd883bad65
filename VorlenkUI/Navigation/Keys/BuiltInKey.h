#pragma once

#include <QString>

namespace vorlenk {

// A key sequence the window or the web application already gives a meaning to, with what it does.
struct BuiltInKey {
    // One or two characters typed; a single space for the space bar.
    QString sequence;
    QString label;

    bool operator==(const BuiltInKey&) const = default;
};

} // namespace vorlenk
