#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// The build number and source commit of the running program, as its build information gives them,
// and the version text of the About panel.
struct BuildInfo {
    std::optional<QString> build;
    std::optional<QString> commit;

    // The build-information keys.
    static const QString buildKey;           // "CFBundleVersion"
    static const QString commitInfoPlistKey; // "VorlenkBuildCommit"

    // Fields from the entries of those keys: texts trimmed of blanks and line breaks; a missing,
    // non-text or blank entry leaves the field absent.
    static BuildInfo fromInfo(const QVariantMap& info);
    // The build information this program was compiled with; in the VorlenkBuildStamp library, which
    // only the programs that show it link.
    static BuildInfo current();

    // "build, commit", or the commit alone; none without a commit.
    std::optional<QString> aboutVersion() const;

    bool operator==(const BuildInfo&) const = default;
};

} // namespace vorlenk
