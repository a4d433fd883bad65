#pragma once

#include "VorlenkCore/Notes/NoteBlock.h"

#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

// A task or project note read for display: its blocks in document order.
struct NoteDocument {
    std::vector<NoteBlock> blocks;

    // Blank text gives no blocks. Never fails.
    static NoteDocument parsing(const QString& text);

    // The first list-item block whose checkbox has this index.
    std::optional<NoteBlock> checkboxBlock(qint64 index) const;

    bool operator==(const NoteDocument&) const = default;
};

} // namespace vorlenk
