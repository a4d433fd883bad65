#include "VorlenkCore/API/Requests/ClientIdentity.h"

#include "VorlenkCore/API/Errors/ErrorEnvelope.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>

namespace vorlenk {

namespace {

bool isSemanticVersion(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("\\d+\\.\\d+\\.\\d+(-[A-Za-z0-9.-]+)?(\\+[A-Za-z0-9.-]+)?")));
    return pattern.match(text).hasMatch();
}

// Major, minor and patch, the patch always written.
QString threePartVersion(const QString& version) {
    QStringList parts = version.split(u'.');
    while (parts.size() < 3) {
        parts.append(QStringLiteral("0"));
    }
    return parts.mid(0, 3).join(u'.');
}

} // namespace

ClientIdentity ClientIdentity::make(const QString& client, const std::optional<QString>& version,
                                    const QString& osName, const QString& osVersion,
                                    const QString& architecture) {
    ClientIdentity identity;
    identity.client = client;
    if (version && isSemanticVersion(*version)) {
        identity.version = version;
    }
    identity.userAgent = QStringLiteral("Vorlenk/%1 (%2 %3; %4)")
                             .arg(version.value_or(QStringLiteral("0")), osName, osVersion, architecture);
    return identity;
}

const ClientIdentity& ClientIdentity::current() {
    static const ClientIdentity identity = [] {
        const QString appVersion = QCoreApplication::applicationVersion();
        return make(QStringLiteral("linux"),
                    appVersion.isEmpty() ? std::nullopt : std::optional<QString>(appVersion),
                    QSysInfo::productType() == u"unknown" ? QSysInfo::kernelType() : QSysInfo::productType(),
                    threePartVersion(QSysInfo::productType() == u"unknown" ? QSysInfo::kernelVersion()
                                                                           : QSysInfo::productVersion()),
                    QSysInfo::currentCpuArchitecture());
    }();
    return identity;
}

std::optional<QString> ClientIdentity::headerValue() const {
    if (!version) {
        return std::nullopt;
    }
    return client + u'/' + *version;
}

void ClientIdentity::identifyClient(QNetworkRequest& request) const {
    if (const auto value = headerValue()) {
        request.setRawHeader(header, value->toUtf8());
    }
    request.setRawHeader("User-Agent", userAgent.toUtf8());
}

std::optional<QString> ClientIdentity::minimumVersion(std::optional<QByteArrayView> body,
                                                      const QHash<QString, QString>* headers) {
    if (body) {
        if (const auto envelope = ErrorEnvelope::decode(*body); envelope && envelope->minimumVersion) {
            return envelope->minimumVersion;
        }
    }
    if (headers) {
        const auto it = headers->constFind(QString::fromLatin1(minimumVersionHeader).toLower());
        if (it != headers->cend()) {
            return *it;
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
