#include "VorlenkCore/API/Errors/ErrorEnvelope.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"

namespace vorlenk {

std::optional<ErrorEnvelope> ErrorEnvelope::decode(QByteArrayView body) {
    try {
        const JsonObject object = CanonicalJson::parseObject(body);
        return ErrorEnvelope{
            .error = jsonOptional<QString>(object, QStringLiteral("error")),
            .message = jsonOptional<QString>(object, QStringLiteral("message")),
            .code = jsonOptional<QString>(object, QStringLiteral("code")),
            .minimumVersion = jsonOptional<QString>(object, QStringLiteral("minimumVersion")),
        };
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace vorlenk
