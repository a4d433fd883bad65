#pragma once

#include <QList>
#include <QUrl>
#include <functional>
#include <optional>

namespace vorlenk {

// The desktop's file picker for new attachments: any number of files of any type, shown without
// blocking the window. The callback runs once when it closes: the chosen files, or none for a cancel.
struct AttachmentFilePicker {
    static void pick(std::function<void(std::optional<QList<QUrl>>)> done);
};

} // namespace vorlenk
