/*
 * Feeds the desktop's dark preference into the applied appearance, once at the start and again at
 * each change.
 */
#include "VorlenkWidgets/WidgetAppearance.h"

namespace vorlenk {

WidgetAppearance::WidgetAppearance(std::shared_ptr<UserDefaults> defaults,
                                   std::unique_ptr<DesktopDisplaySettings> desktop, QObject* parent)
    : QObject(parent), store_(std::move(defaults)), desktop_(std::move(desktop)),
      applied_(store_, std::nullopt) {
    if (!desktop_)
        return;
    // The changed signal reports later changes only, so the present value has to be read here.
    applied_.setDesktopPrefersDark(desktop_->values().prefersDark);
    connect(desktop_.get(), &DesktopDisplaySettings::changed, this,
            [this] { applied_.setDesktopPrefersDark(desktop_->values().prefersDark); });
}

} // namespace vorlenk

#include "moc_WidgetAppearance.cpp"
