#pragma once

#include "VorlenkCore/API/Auth/AuthSession.h"

#include <QStringList>
#include <variant>

namespace vorlenk {

// The one question the account store is waiting for the user to answer. Raising it asks; the answer
// comes back through another account action, so nothing waits on it.
struct AccountPrompt {
    // A fresh sign-in found rows in the local workspace: merge them into the account or replace them.
    struct Attach {
        AuthSession session;
        qint64 rowCount = 0;
        bool operator==(const Attach&) const = default;
    };
    // Signing out could not push these changed rows.
    struct FlushFailed {
        qint64 dirty = 0;
        bool operator==(const FlushFailed&) const = default;
    };
    // Signing out of a workspace with rows: keep a local copy or remove them. `unsent`: the changes
    // that never reached the account, which only a local copy keeps.
    struct Detach {
        qint64 unsent = 0;
        bool operator==(const Detach&) const = default;
    };
    // A local copy would lack these attachment files.
    struct AttachmentsUnavailable {
        qint64 count = 0;
        QStringList names;
        bool operator==(const AttachmentsUnavailable&) const = default;
    };

    std::variant<Attach, FlushFailed, Detach, AttachmentsUnavailable> value;

    template <class T> const T* as() const { return std::get_if<T>(&value); }
    template <class T> bool is() const { return std::holds_alternative<T>(value); }

    bool operator==(const AccountPrompt&) const = default;
};

size_t qHash(const AccountPrompt& prompt, size_t seed = 0);

} // namespace vorlenk
