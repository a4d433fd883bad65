#pragma once

#include "VorlenkCore/Notes/NoteStyle.h"

#include <QString>
#include <optional>

namespace vorlenk {

// One styled or linked stretch of an inline text, in UTF-16 units of that text.
struct NoteSpan {
    qint64 start = 0;
    qint64 length = 0;
    NoteStyle style;
    // The link target as URL text; for an image, the image's URL.
    std::optional<QString> link;

    bool operator==(const NoteSpan&) const = default;
};

size_t qHash(const NoteSpan& span, size_t seed = 0);

} // namespace vorlenk
