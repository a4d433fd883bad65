#include "VorlenkCore/API/Requests/HTTPMethod.h"

#include <array>

namespace vorlenk {

namespace {
constexpr std::array<const char*, 6> rawMethods{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};
}

QString toRaw(HTTPMethod method) {
    return QString::fromLatin1(rawMethods[static_cast<size_t>(method)]);
}

std::optional<HTTPMethod> httpMethodFromRaw(const QString& raw) {
    for (size_t i = 0; i < rawMethods.size(); ++i) {
        if (raw == QLatin1String(rawMethods[i])) {
            return static_cast<HTTPMethod>(i);
        }
    }
    return std::nullopt;
}

} // namespace vorlenk
