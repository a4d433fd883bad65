/*
 * Supplies the column codecs for the sync state, the two type enumerations and the attachment copy
 * source. Code that stores or reads these types must include it, as ColumnCodec is only declared
 * for types without a specialisation.
 */
#pragma once

#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "VorlenkCore/Records/AreaType.h"
#include "VorlenkCore/Records/Attachments/AttachmentCopySource.h"
#include "VorlenkCore/Records/TaskType.h"

namespace vorlenk {

// toRaw is overloaded per enumeration; the base's function pointer parameter picks the matching
// one, so its signature must stay exact.
template <> struct ColumnCodec<SyncState> : RawTextColumnCodec<SyncState, toRaw, syncStateFromRaw> {
    static constexpr auto expected = "a sync state";
};

template <> struct ColumnCodec<TaskType> : RawTextColumnCodec<TaskType, toRaw, taskTypeFromRaw> {
    static constexpr auto expected = "a task type";
};

template <> struct ColumnCodec<AreaType> : RawTextColumnCodec<AreaType, toRaw, areaTypeFromRaw> {
    static constexpr auto expected = "an area type";
};

// "task:" or "project:" followed by the identifier.
template <> struct ColumnCodec<AttachmentCopySource> {
    static constexpr auto expected = "a copy source";
    // Writes the raw text unchecked; only decode passes through fromRaw.
    static DatabaseValue encode(const AttachmentCopySource& value) { return value.rawValue; }
    static std::optional<AttachmentCopySource> decode(const DatabaseValue& value) {
        if (const auto text = columnText(value))
            return AttachmentCopySource::fromRaw(*text);
        return std::nullopt;
    }
};

} // namespace vorlenk
