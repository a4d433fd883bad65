#pragma once

#include "Platform/Desktop/DesktopDisplaySettings.h"
#include "VorlenkUI/Design/Appearance/AppearanceStore.h"
#include "VorlenkUI/Design/Appearance/AppliedAppearance.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// Holds the widget process to the application's appearance: the preference the application stores in
// its user defaults, with System following the desktop's colour-scheme preference, as the application's
// own windows do. The application wakes the widgets when it changes the preference; refresh() then reads
// it again. Main thread only.
class WidgetAppearance : public QObject {
    Q_OBJECT

public:
    // `defaults` are the application's; `desktop` none leaves the desktop's preference unread.
    WidgetAppearance(std::shared_ptr<UserDefaults> defaults, std::unique_ptr<DesktopDisplaySettings> desktop,
                     QObject* parent = nullptr);

    void refresh() { store_.reload(); }
    const AppliedAppearance& applied() const { return applied_; }

private:
    AppearanceStore store_;
    std::unique_ptr<DesktopDisplaySettings> desktop_;
    AppliedAppearance applied_;
};

} // namespace vorlenk
