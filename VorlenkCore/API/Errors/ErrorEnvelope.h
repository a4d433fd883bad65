#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace vorlenk {

// The JSON body the server sends with a failed reply.
struct ErrorEnvelope {
    std::optional<QString> error;
    std::optional<QString> message;
    std::optional<QString> code;
    std::optional<QString> minimumVersion;

    bool operator==(const ErrorEnvelope&) const = default;

    // None when the body is not a JSON object or a listed member is not a string (or null).
    static std::optional<ErrorEnvelope> decode(QByteArrayView body);
};

} // namespace vorlenk
