#pragma once

#include <QtGlobal>

namespace vorlenk {

// How long before the server expires an attachment's bytes its expiry badge shows.
struct AttachmentRetention {
    static constexpr qint64 badgeWindowDays = 30;
};

} // namespace vorlenk
