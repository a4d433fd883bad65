#include "VorlenkCore/Integration/Widgets/WidgetSnapshotFile.h"

#include "Platform/AppGroup/AppGroupContainer.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/OutsideFile.h"
#include "Platform/Json/JsonError.h"

#include <QDir>
#include <QFileInfo>

namespace vorlenk {

namespace {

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

void WidgetSnapshotFile::write(const WidgetSnapshot& snapshot, const QString& path) {
    AppGroupContainer::makeFolder(QFileInfo(path).absolutePath());
    AtomicFile::replace(path, snapshot.encoded());
}

std::optional<WidgetSnapshot> WidgetSnapshotFile::read(const QString& path) {
    const OutsideFile file = OutsideFile::read(path, sizeLimit);
    if (!file.isRead())
        return std::nullopt;
    try {
        return WidgetSnapshot::decode(file.bytes);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace vorlenk
