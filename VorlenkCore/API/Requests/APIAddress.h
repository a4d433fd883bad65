#pragma once

#include "VorlenkCore/Database/Schema/APIEnvironment.h"

#include <QHash>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace vorlenk {

// Process variable and build-information key that point the development environment at another server.
inline constexpr auto apiDevOverrideVariable = "VORLENK_DEV_API_URL";
inline constexpr auto apiDevOverrideInfoKey = "VorlenkDevAPIURL";

// The fixed base address of each environment; every one ends in "/api".
QUrl defaultAPIBaseURL(APIEnvironment environment);

// The base address the client talks to. For the development environment only, the first non-empty
// override (the variable, then the key when it holds text) is used when it has a scheme and a host, with
// trailing slashes dropped from its path ("/api" when nothing is left); plain http is accepted only for
// a loopback host, so an override cannot send tokens unencrypted across a network. Anything unusable
// is ignored. Never fails.
QUrl apiBaseURL(APIEnvironment environment, const QHash<QString, QString>& processEnvironment,
                const QVariantMap& info);

} // namespace vorlenk
