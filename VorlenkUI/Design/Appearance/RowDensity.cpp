/*
 * Holds the process-wide row density and converts it to and from its stored text through one
 * table. The setter ignores an equal value, and otherwise stores the new one and signals
 * InterfaceSettings.
 */
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"

#include <atomic>

namespace vorlenk {

namespace {

// Set on the main thread; read also by lines made on a worker.
std::atomic<RowDensity> rowDensityCurrent = RowDensity::normal;

// These texts are what preferences contain, so renaming one turns saved choices into unknown
// values.
constexpr RawTable<RowDensity, 2> rowDensityTexts{{
    {RowDensity::normal, u"normal"},
    {RowDensity::compact, u"compact"},
}};

} // namespace

QString toRaw(RowDensity density) {
    return rawOf(rowDensityTexts, density);
}

std::optional<RowDensity> rowDensityFromRaw(QStringView raw) {
    return fromRawOf(rowDensityTexts, raw);
}

RowDensity currentRowDensity() {
    return rowDensityCurrent;
}

void setCurrentRowDensity(RowDensity density) {
    if (density == rowDensityCurrent)
        return;
    // Must precede the signal, as views recompute their layout from this value.
    rowDensityCurrent = density;
    emit InterfaceSettings::instance().densityChanged();
}

} // namespace vorlenk
