#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace vorlenk {

// What a reply carried besides its body: the status and every header, keyed by lower-cased name.
struct HTTPResponse {
    int status = 0;
    QHash<QString, QString> headers;

    bool operator==(const HTTPResponse&) const = default;

    // Case-insensitive lookup.
    std::optional<QString> header(const QString& name) const {
        const auto it = headers.constFind(name.toLower());
        return it == headers.cend() ? std::nullopt : std::optional<QString>(*it);
    }
};

} // namespace vorlenk
