/*
 * Reduces the override, the stored preference and the desktop's preference to dark, light or none,
 * and sets the application's palette to match. Changes of the store and of the desktop both lead
 * into apply, which compares with its last result before it touches the palette. The platform's
 * palette is captured once, to fall back on and to restore at the end.
 */
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"

#include "VorlenkUI/Design/Appearance/AppearancePalette.h"

#include <QGuiApplication>

namespace vorlenk {

namespace {
// Only a GUI application has a palette to set; a tool or a test without one keeps to the rules.
bool hasGuiApplication() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}
} // namespace

AppliedAppearance::AppliedAppearance(AppearanceStore& store, std::optional<AppAppearance> launchOverride,
                                     QObject* parent)
    : QObject(parent), store_(store), override_(launchOverride) {
    // Must come before apply(): once a palette has been set, this call would return that one
    // instead of the platform's.
    if (hasGuiApplication())
        platform_ = QGuiApplication::palette();
    connect(&store_, &AppearanceStore::appearanceChanged, this, &AppliedAppearance::apply);
    apply();
}

AppliedAppearance::~AppliedAppearance() {
    if (set_ && hasGuiApplication())
        QGuiApplication::setPalette(platform_);
}

void AppliedAppearance::adopt(QWindow* window) {
    if (!window || !hasGuiApplication())
        return;
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(window, &change);
}

void AppliedAppearance::setDesktopPrefersDark(std::optional<bool> prefersDark) {
    if (prefersDark == desktop_)
        return;
    desktop_ = prefersDark;
    apply();
}

AppAppearance AppliedAppearance::appearance() const {
    return appliedAppearance(override_, store_.appearance());
}

void AppliedAppearance::apply() {
    const std::optional<bool> dark = AppearancePalette::isDark(appearance(), desktop_);
    if (dark == dark_ && (set_ || !dark))
        return;
    dark_ = dark;
    // Nothing to undo while the platform's palette was never replaced.
    if ((!dark && !set_) || !hasGuiApplication())
        return;
    // With dark none this puts the platform's palette back, as when the desktop goes from dark to
    // stating nothing under System.
    QGuiApplication::setPalette(AppearancePalette::palette(dark, platform_));
    set_ = true;
    // Sent once the palette is in place, so slots read the new colours. Without a GUI application
    // dark_ still changes, but this is not reached.
    emit applied();
}

} // namespace vorlenk

#include "moc_AppliedAppearance.cpp"
