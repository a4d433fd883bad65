#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace vorlenk {

// What came back for one direct request from the watch: an HTTP status with its body and headers, or no
// status and the transport's own description of what went wrong.
struct WatchHttpResponse {
    std::optional<int> status{};
    QByteArray body{};
    // Keyed by lower-cased name.
    QHash<QString, QString> headers{};
    QString transportError{};

    bool operator==(const WatchHttpResponse&) const = default;
};

} // namespace vorlenk
