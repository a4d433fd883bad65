#pragma once

#include "IncludeViolation.h"
#include "LayerTable.h"

#include <vector>

namespace vorlenk::test {

// Reads every quoted include of every source file in the table's modules below a source root, and every
// import of a feature's QML module ("Vorlenk.<Feature>", the <Feature> folder of the view's own module)
// of every view, and reports each one that reaches a module's file the table does not let the area reach:
// upward, sideways, or into a file no area holds. A source file that no area holds is reported at
// line 0. Includes of anything outside the modules (Qt, the standard library) are not its business.
class LayerCheck {
public:
    static std::vector<IncludeViolation> violations(const QString& root, const LayerTable& table);
};

} // namespace vorlenk::test
