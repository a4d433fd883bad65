#pragma once

#include <QString>

class QMimeData;

namespace vorlenk {

// The desktop's clipboard as the task list's Copy, Cut and Paste use it: tasks go out as plain text;
// a paste takes the links the clipboard holds, one a line, or else its plain text. Main thread only;
// without a GUI application there is no clipboard, so reading gives nothing and writing does nothing.
struct SystemClipboard {
    // The text a paste of `data` hands on: its URLs joined with line breaks when it has any, otherwise
    // its plain text; empty for no data.
    static QString pastedText(const QMimeData* data);
    static QString read();
    static void write(const QString& text);
};

} // namespace vorlenk
