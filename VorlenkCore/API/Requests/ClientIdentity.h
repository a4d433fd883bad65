#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QNetworkRequest>
#include <QString>
#include <optional>

namespace vorlenk {

// Who sends the requests: the client family and version the server checks, and the User-Agent line.
struct ClientIdentity {
    QString client;
    // Present only when it is a valid semantic version.
    std::optional<QString> version;
    QString userAgent;

    bool operator==(const ClientIdentity&) const = default;

    static constexpr auto header = "X-Vorlenk-Client";
    static constexpr auto minimumVersionHeader = "X-Vorlenk-Min-Version";

    static ClientIdentity make(const QString& client, const std::optional<QString>& version,
                               const QString& osName, const QString& osVersion, const QString& architecture);
    // This program on this machine, worked out once per process.
    static const ClientIdentity& current();

    // client "/" version, or none without a version.
    std::optional<QString> headerValue() const;
    // Sets the client header (when there is a version) and the User-Agent, replacing earlier values.
    void identifyClient(QNetworkRequest& request) const;

    // The lowest version a refusing server accepts: the error body's "minimumVersion", else the
    // "X-Vorlenk-Min-Version" header (looked up by its lower-cased name).
    static std::optional<QString> minimumVersion(std::optional<QByteArrayView> body,
                                                 const QHash<QString, QString>* headers);
};

} // namespace vorlenk
