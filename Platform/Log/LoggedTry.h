#pragma once

#include <QLoggingCategory>
#include <exception>
#include <optional>
#include <type_traits>

namespace vorlenk {

// What a failed optional read reports: the error's type name, a domain and a code.
struct LoggedFailure {
    QString typeName;
    QString domain;
    long long code = 0;
    // A missing file: such reads are expected to come up empty and are not logged.
    bool isMissingFile = false;

    static LoggedFailure of(std::exception_ptr error);
};

// Writes "<label> failed: <type> <domain> <code>" at error level, unless the failure is a missing file.
void logFailedRead(const char* label, const QLoggingCategory& category, std::exception_ptr error);

// Runs an optional read: its value, or none when it throws. The failure is logged once, in one form,
// and never passed on, so optional reads of the interface never raise errors.
template <class Body>
auto loggedTry(const char* label, const QLoggingCategory& category, Body&& body)
    -> std::optional<std::invoke_result_t<Body>> {
    try {
        return body();
    } catch (...) {
        logFailedRead(label, category, std::current_exception());
        return std::nullopt;
    }
}

} // namespace vorlenk
