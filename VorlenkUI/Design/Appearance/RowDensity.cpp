#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include "VorlenkUI/Design/Appearance/InterfaceSettings.h"

namespace vorlenk {

namespace {
RowDensity current = RowDensity::normal;
}

QString toRaw(RowDensity density) {
    return density == RowDensity::compact ? QStringLiteral("compact") : QStringLiteral("normal");
}

std::optional<RowDensity> rowDensityFromRaw(QStringView raw) {
    for (const RowDensity density : allRowDensities) {
        if (raw == toRaw(density))
            return density;
    }
    return std::nullopt;
}

RowDensity currentRowDensity() {
    return current;
}

void setCurrentRowDensity(RowDensity density) {
    if (density == current)
        return;
    current = density;
    emit InterfaceSettings::instance().densityChanged();
}

} // namespace vorlenk
