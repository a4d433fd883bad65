/*
 * Records a drawn page as shown, keeping another page's pending cut pending.
 */
#include "VorlenkUI/ListModel/FirstFrameGate.h"

namespace vorlenk {

bool FirstFrameGate::markShown(const QString& page) {
    shown_ = page;
    if (cutFrame_ != page)
        return false;
    cutFrame_.reset();
    return true;
}

} // namespace vorlenk
