#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <optional>

namespace vorlenk {

// The server a process talks to. Every environment has its own local workspace, so switching never
// mixes data.
enum class APIEnvironment { prod, qa, dev };

inline constexpr std::array<APIEnvironment, 3> allAPIEnvironments{APIEnvironment::prod, APIEnvironment::qa,
                                                                  APIEnvironment::dev};

// Build-information key naming the environment (our stand-in for the bundle dictionary).
inline constexpr auto apiEnvironmentInfoKey = "VorlenkAPIEnvironment";
inline constexpr auto apiEnvironmentVariable = "VORLENK_ENV";

QString toRaw(APIEnvironment environment);
// Exactly "prod", "qa" or "dev": case-sensitive, nothing trimmed.
std::optional<APIEnvironment> apiEnvironmentFromRaw(QStringView raw);

// Picks the environment: "--env <value>" or "--env=<value>" among the arguments (the first match wins;
// the program path is scanned too), then "VORLENK_ENV", then the build-information key; "prod" otherwise.
// Never fails.
APIEnvironment resolveAPIEnvironment(const QStringList& arguments, const QHash<QString, QString>& environment,
                                     const QVariantMap& info);

// The build information compiled into this program: holds the key when the build set
// VORLENK_API_ENVIRONMENT, else it is empty.
QVariantMap builtInAPIEnvironmentInfo();

// Resolves from the running process: its arguments, its whole environment and the given build information.
APIEnvironment resolveAPIEnvironmentFromProcess(const QVariantMap& info = builtInAPIEnvironmentInfo());

} // namespace vorlenk
