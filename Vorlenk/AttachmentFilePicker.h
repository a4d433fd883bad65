#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace vorlenk {

// The desktop's file picker for new attachments: any number of files of any type, shown over the window
// that asked, which waits for it (the event loop runs on). It opens in the home folder, or in the folder of
// the files chosen last in this run. The callback runs once when it closes: the chosen files, or none for a
// cancel.
struct AttachmentFilePicker {
    static void pick(std::function<void(std::optional<QList<QUrl>>)> done);
    // Where the next picker opens.
    static QString startFolder();
};

} // namespace vorlenk
