#include "Platform/Process/BuildInfo.h"

#include <QStringList>

namespace vorlenk {

const QString BuildInfo::buildKey = QStringLiteral("CFBundleVersion");
const QString BuildInfo::commitInfoPlistKey = QStringLiteral("VorlenkBuildCommit");

namespace {

std::optional<QString> textEntry(const QVariantMap& info, const QString& key) {
    const auto entry = info.constFind(key);
    if (entry == info.constEnd() || entry->typeId() != QMetaType::QString)
        return std::nullopt;
    const QString trimmed = entry->toString().trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

BuildInfo BuildInfo::fromInfo(const QVariantMap& info) {
    return {textEntry(info, buildKey), textEntry(info, commitInfoPlistKey)};
}

std::optional<QString> BuildInfo::aboutVersion() const {
    if (!commit)
        return std::nullopt;
    return build ? *build + QStringLiteral(", ") + *commit : *commit;
}

} // namespace vorlenk
