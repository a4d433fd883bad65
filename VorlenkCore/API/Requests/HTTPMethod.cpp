#include "VorlenkCore/API/Requests/HTTPMethod.h"

#include "Platform/Util/RawTable.h"

#include <array>

namespace vorlenk {

namespace {

constexpr RawTable<HTTPMethod, 6> httpMethodTexts{{
    {HTTPMethod::get, u"GET"},
    {HTTPMethod::head, u"HEAD"},
    {HTTPMethod::post, u"POST"},
    {HTTPMethod::put, u"PUT"},
    {HTTPMethod::patch, u"PATCH"},
    {HTTPMethod::delete_, u"DELETE"},
}};

} // namespace

QString toRaw(HTTPMethod method) {
    return rawOf(httpMethodTexts, method);
}

std::optional<HTTPMethod> httpMethodFromRaw(const QString& raw) {
    return fromRawOf(httpMethodTexts, raw);
}

} // namespace vorlenk
