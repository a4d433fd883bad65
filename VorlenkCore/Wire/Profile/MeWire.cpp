#include "VorlenkCore/Wire/Profile/MeWire.h"

namespace vorlenk {

using namespace Qt::StringLiterals;

MeWire MeWire::fromJson(const JsonObject& object, const QString& path) {
    return MeWire{
        .id = jsonRequired<QString>(object, u"id"_s, path),
        .email = jsonRequired<QString>(object, u"email"_s, path),
        .termsAcceptedAt = WireJson::optionalInstant(object, u"termsAcceptedAt"_s, path),
        .registrationSource = jsonOptional<QString>(object, u"registrationSource"_s, path),
        .tagShortcutLeader = jsonOptional<QString>(object, u"tagShortcutLeader"_s, path),
    };
}

} // namespace vorlenk
