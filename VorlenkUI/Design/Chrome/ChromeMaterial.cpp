#include "VorlenkUI/Design/Chrome/ChromeMaterial.h"

#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Design/Appearance/SystemInk.h"

#include <algorithm>

namespace vorlenk {

namespace {

QColor lifted(const QColor& ground, double towardsWhite, bool opaque) {
    const QColor from = ground.toRgb();
    const auto mix = [towardsWhite](float channel) { return channel + (1.0 - channel) * towardsWhite; };
    return QColor::fromRgbF(float(mix(from.redF())), float(mix(from.greenF())), float(mix(from.blueF())),
                            opaque ? 1.0f : float(ChromeMaterial::translucentAlpha));
}

} // namespace

// A dark ground takes far less white before the bar stops reading as part of the page.
QColor ChromeMaterial::bar(const QColor& ground, bool dark, bool opaque) {
    return lifted(ground, dark ? 0.05 : 0.45, opaque);
}

// Without a blur behind it, a translucent card lets the rows under it show through its text: a floating
// surface is always opaque.
QColor ChromeMaterial::regular(const QColor& ground, bool dark) {
    return lifted(ground, dark ? 0.1 : 0.6, true);
}

bool ChromeMaterial::opaqueNow() {
    const DisplayAccessibility settings = DisplayAccessibility::current();
    return settings.reduceTransparency || settings.increaseContrast;
}

QColor ChromeMaterial::edge(const QColor& ink) {
    return SystemInks::withOpacity(ink, DisplayAccessibility::current().increaseContrast ? 0.4 : 0.12);
}

double ChromeMaterial::cornerRadius(const QString& shape, double width, double height, double corner) {
    if (shape == QLatin1String("rounded"))
        return std::max(0.0, corner);
    if (shape == QLatin1String("capsule"))
        return std::max(0.0, std::min(width, height) / 2);
    return 0;
}

} // namespace vorlenk

#include "moc_ChromeMaterial.cpp"
