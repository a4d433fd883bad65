#include "VorlenkUI/Design/Focus/FocusRingAttached.h"

namespace vorlenk {

void FocusRingAttached::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    emit enabledChanged();
}

} // namespace vorlenk

#include "moc_FocusRingAttached.cpp"
