#pragma once

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <optional>

namespace vorlenk::wiretest {

// Decodes a hand-written JSON text the way a reply body is read.
template <class T> T decode(const char* text) {
    return JsonCodec<T>::decode(CanonicalJson::parse(QString::fromUtf8(text)), {});
}

// The error a text fails with, as "path: reason"; none when it decodes.
template <class T> std::optional<QString> failure(const char* text) {
    try {
        decode<T>(text);
        return std::nullopt;
    } catch (const JsonError& error) {
        return error.message();
    }
}

// The body a payload is sent as.
template <class T> QString encode(const T& value) {
    return CanonicalJson::writeText(JsonCodec<T>::encode(value));
}

} // namespace vorlenk::wiretest
