#pragma once

#include "VorlenkUI/Design/Appearance/AppAppearance.h"
#include "VorlenkUI/Design/Appearance/AppearanceStore.h"

#include <QObject>
#include <QPalette>
#include <QWindow>
#include <optional>

namespace vorlenk {

// Holds the whole application to the appearance in force: the run's override when there is one, else the
// stored preference, with System following the desktop's colour-scheme preference. The palette is set on
// the application when made and again on every change of the preference or of the desktop, so every
// window recolours while it runs. While System meets no desktop preference the palette the platform gave
// the application stays; it is put back when this goes. Without a GUI application nothing is set. Main
// thread only.
class AppliedAppearance : public QObject {
    Q_OBJECT

public:
    AppliedAppearance(AppearanceStore& store, std::optional<AppAppearance> launchOverride,
                      QObject* parent = nullptr);
    ~AppliedAppearance() override;

    // The desktop's preference: true dark, false light, none when it states none.
    void setDesktopPrefersDark(std::optional<bool> prefersDark);

    AppAppearance appearance() const;
    // Whether windows draw dark now; none while the platform's own palette is in force.
    std::optional<bool> isDark() const { return dark_; }

    // Brings a window just made to the application's palette. A Qt Quick window takes its first palette
    // from its controls' theme (the platform's light colours), and the application's palette reaches it
    // only when that palette changes; a window made after an appearance restored at start would open
    // half light, half dark. Every window calls this once it is made.
    static void adopt(QWindow* window);

signals:
    void applied();

private:
    void apply();

    AppearanceStore& store_;
    std::optional<AppAppearance> override_;
    std::optional<bool> desktop_;
    std::optional<bool> dark_;
    QPalette platform_;
    bool set_ = false;
};

} // namespace vorlenk
