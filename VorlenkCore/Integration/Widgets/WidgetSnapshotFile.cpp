/*
 * Hands the widget snapshot from one process to another through a single JSON file in the shared
 * folder. A configured identifier is cleaned or replaced by the fallback, and the signal's name is
 * built from the result. Both write and read reach the file through snapshotFolder, so the folder
 * is opened by one rule on either side. Nothing here raises the reload signal; that is left to the
 * caller, after write has returned.
 */
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"

#include "Platform/AppGroup/SharedFileError.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Files/OwnFolder.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFileInfo>

namespace vorlenk {

namespace {

// A tab is a control character, not a space separator, so it needs its own test; line breaks match
// neither.
bool isHorizontalSpace(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

} // namespace

QString WidgetSnapshotFile::fallbackGroupIdentifier() {
    return QStringLiteral("app.vorlenk.Vorlenk");
}

QString WidgetSnapshotFile::groupIdentifier(const std::optional<QString>& configured) {
    if (!configured)
        return fallbackGroupIdentifier();
    const QString& value = *configured;
    // The bounds close in from both ends: " team.x " gives "team.x", while an all-blank value
    // leaves begin equal to end and so falls back.
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && isHorizontalSpace(value.at(begin)))
        ++begin;
    while (end > begin && isHorizontalSpace(value.at(end - 1)))
        --end;
    const QString trimmed = value.mid(begin, end - begin);
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('.')))
        return fallbackGroupIdentifier();
    return trimmed;
}

QString WidgetSnapshotFile::reloadSignalName(const QString& groupIdentifier) {
    return groupIdentifier + QStringLiteral(".widgets");
}

std::optional<QString> WidgetSnapshotFile::path(const std::optional<QString>& container) {
    if (!container)
        return std::nullopt;
    return QDir(*container).filePath(QStringLiteral("widgets/current.json"));
}

namespace {

// The file's folder, "widgets", opened below the shared folder without following a link; the shared
// folder itself is taken as the user has it.
std::optional<OwnFolder> snapshotFolder(const QString& path, bool make) {
    // For "/shared/widgets/current.json" this is "/shared/widgets", then handed on as the parent
    // "/shared" and the name "widgets".
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (make)
        return OwnFolder::make(folder.absolutePath(), folder.fileName());
    return OwnFolder::open(folder.absolutePath(), folder.fileName());
}

} // namespace

void WidgetSnapshotFile::write(const WidgetSnapshot& snapshot, const QString& path) {
    AtomicFile::replace(*snapshotFolder(path, true), QFileInfo(path).fileName(), snapshot.encoded());
}

std::optional<WidgetSnapshot> WidgetSnapshotFile::read(const QString& path) {
    std::optional<OwnFolder> folder;
    try {
        folder = snapshotFolder(path, false);
    } catch (const SharedFileError&) {
        return std::nullopt;
    }
    if (!folder)
        return std::nullopt;
    const OutsideFile file = OutsideFile::read(*folder, QFileInfo(path).fileName(), sizeLimit);
    if (!file.isRead())
        return std::nullopt;
    try {
        // A snapshot that fails to decode counts as none, the same answer as for a missing file.
        return WidgetSnapshot::decode(file.bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace vorlenk
