#include "VorlenkCore/API/Requests/APIAddress.h"

#include <QHostAddress>

namespace vorlenk {

namespace {

bool isLoopbackHost(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QUrl defaultAPIBaseURL(APIEnvironment environment) {
    switch (environment) {
    case APIEnvironment::prod:
        return QUrl(QStringLiteral("https://api.vorlenk.app/api"));
    case APIEnvironment::qa:
        return QUrl(QStringLiteral("https://api.qa.vorlenk.app/api"));
    case APIEnvironment::dev:
        break;
    }
    return QUrl(QStringLiteral("http://localhost:8080/api"));
}

QUrl apiBaseURL(APIEnvironment environment, const QHash<QString, QString>& processEnvironment,
                const QVariantMap& info) {
    const QUrl fallback = defaultAPIBaseURL(environment);
    if (environment != APIEnvironment::dev) {
        return fallback;
    }
    QString override = processEnvironment.value(QString::fromLatin1(apiDevOverrideVariable));
    if (override.isEmpty()) {
        const QVariant value = info.value(QString::fromLatin1(apiDevOverrideInfoKey));
        if (value.typeId() == QMetaType::QString) {
            override = value.toString();
        }
    }
    if (override.isEmpty()) {
        return fallback;
    }
    QUrl url(override, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        return fallback;
    }
    if (url.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0 &&
        !isLoopbackHost(url.host())) {
        return fallback;
    }
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(u'/')) {
        path.chop(1);
    }
    url.setPath(path.isEmpty() ? QStringLiteral("/api") : path, QUrl::TolerantMode);
    return url.isValid() ? url : fallback;
}

} // namespace vorlenk
