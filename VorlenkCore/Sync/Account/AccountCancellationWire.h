#pragma once

#include "Platform/Json/JsonValue.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The server's answer to an account cancellation. Every member is optional; the timing is the server's
// echo, kept as text.
struct AccountCancellationWire {
    std::optional<QString> status;
    std::optional<QDateTime> deletionDate;
    std::optional<QString> timing;
    std::optional<QString> message;

    // Throws JsonError when the reply is no object, a member has the wrong type, or the deletion date
    // is no server timestamp; unknown keys are ignored.
    static AccountCancellationWire fromJson(const JsonValue& json);

    bool operator==(const AccountCancellationWire&) const = default;
};

size_t qHash(const AccountCancellationWire& wire, size_t seed = 0);

} // namespace vorlenk
