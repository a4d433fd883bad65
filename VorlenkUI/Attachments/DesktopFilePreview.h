#pragma once

#include "Platform/QuickLook/FilePreview.h"

namespace vorlenk {

// Opens a file in the desktop's viewer for its type (the freedesktop opener), the preview Linux offers.
class DesktopFilePreview : public FilePreview {
public:
    bool show(const QUrl& file) override;
};

} // namespace vorlenk
