/*
 * Describes one fading curve in two forms, gradient stops for painting and a single opacity for a
 * given depth. Both use the same table and peak, so they agree.
 */
#include "VorlenkUI/Design/AreaCueWash.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

#include <array>
#include <utility>

namespace vorlenk {

namespace {
// Locations must rise strictly from 0 to 1, since opacityAt searches them in order and divides by
// their differences.
constexpr std::array<std::pair<double, double>, 6> factors{
    {{0, 1.0}, {0.12, 0.62}, {0.28, 0.36}, {0.46, 0.17}, {0.68, 0.06}, {1.0, 0}}};
}

QGradientStops AreaCueWash::stops(const QColor& cue, bool darkAppearance) {
    QGradientStops result;
    const double peak = peakOpacity(darkAppearance);
    for (const auto& [location, factor] : factors)
        result.append({location, SystemInks::withOpacity(cue, peak * factor)});
    return result;
}

double AreaCueWash::opacityAt(double y, bool darkAppearance) {
    const double peak = peakOpacity(darkAppearance);
    const double location = y / length;
    if (location <= 0)
        return peak;
    for (size_t i = 1; i < factors.size(); ++i) {
        const auto [end, endFactor] = factors[i];
        // The first stop at or past the location closes its segment. In light appearance, y = 48
        // gives location 0.2, halfway from 0.12 to 0.28, so the factor is 0.49 and the opacity
        // 0.28 × 0.49 = 0.1372.
        if (location <= end) {
            const auto [start, startFactor] = factors[i - 1];
            const double t = (location - start) / (end - start);
            return peak * (startFactor + t * (endFactor - startFactor));
        }
    }
    return 0;
}

} // namespace vorlenk
