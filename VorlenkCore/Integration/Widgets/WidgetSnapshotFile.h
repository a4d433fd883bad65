#pragma once

#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"

#include <QString>
#include <optional>

namespace vorlenk {

// Where the application and the widget process meet: the shared folder's identity, the snapshot file
// "widgets/current.json" in it, and how that file is written whole and read.
struct WidgetSnapshotFile {
    // Many times what the application writes; a larger file is not read at all.
    static constexpr qint64 sizeLimit = 16 << 20;

    // The application's reverse-DNS identifier, the group identity when none is configured.
    static QString fallbackGroupIdentifier();
    // The configured value trimmed of spaces and tabs (not line breaks); the fallback when absent, empty
    // or beginning with ".".
    static QString groupIdentifier(const std::optional<QString>& configured);

    // The name of the cross-process signal, in the shared folder, that a new snapshot was written.
    static QString reloadSignalName(const QString& groupIdentifier);

    // "widgets/current.json" in the shared folder; none without one. Creates nothing.
    static std::optional<QString> path(const std::optional<QString>& container);
    // Makes the folder and replaces the file in one step. A link in the folder's place is refused, never
    // written through. Throws SharedFileError.
    static void write(const WidgetSnapshot& snapshot, const QString& path);
    // None for a missing, unreadable or malformed file, and for anything but a regular file (a symlink
    // is not followed, in the file's place or the folder's). Never blocks.
    static std::optional<WidgetSnapshot> read(const QString& path);
};

} // namespace vorlenk
