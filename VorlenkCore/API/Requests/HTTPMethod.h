#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

enum class HTTPMethod { get, head, post, put, patch, delete_ };

// "GET", "HEAD", "POST", "PUT", "PATCH", "DELETE".
QString toRaw(HTTPMethod method);
// Exact, case-sensitive.
std::optional<HTTPMethod> httpMethodFromRaw(const QString& raw);

} // namespace vorlenk
