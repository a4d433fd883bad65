#include "VorlenkUI/Attachments/DesktopFilePreview.h"

#include <QDesktopServices>

namespace vorlenk {

bool DesktopFilePreview::show(const QUrl& file) {
    // Only files on this computer are handed over, never an address the desktop would fetch.
    if (!file.isLocalFile())
        return false;
    return QDesktopServices::openUrl(file);
}

} // namespace vorlenk
