#pragma once

#include <QtGlobal>
#include <functional>

namespace vorlenk {

// What the row's host says about a task's attachments: how many, whether the row shows them now, and
// what a click on the paperclip does. It stores nothing else.
struct AttachmentBadge {
    qint64 count = 0;
    bool isRevealed = false;
    std::function<void()> toggle;
};

} // namespace vorlenk
