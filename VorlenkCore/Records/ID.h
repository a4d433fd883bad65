#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Util/IdText.h"
#include "Platform/Util/SharedOptional.h"

#include <QHash>
#include <QString>
#include <QUuid>
#include <functional>

namespace vorlenk {

// The identifier of a record of type Record. Opaque text, stored unchanged: server and derived
// identifiers need not be UUIDs, so it wraps the text rather than a QUuid. Record only keeps
// identifiers of different record kinds apart at compile time.
template <class Record> struct ID {
    IdText rawValue;

    ID() = default;
    explicit ID(const QString& raw) : rawValue(raw) {}
    explicit ID(IdText raw) : rawValue(std::move(raw)) {}
    // Literals convert directly, as identifiers are written in code and tests.
    ID(const char* raw) : rawValue(raw) {}

    // A fresh random UUID text in lower case, for records made on this machine.
    static ID generate() { return ID(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower()); }

    QString description() const { return rawValue.toString(); }

    bool operator==(const ID& other) const = default;
};

// An identifier is replaced, never edited: reading one held out of line never copies it.
template <class Record> inline constexpr bool sharedOptionalWritesInPlace<ID<Record>> = false;

template <class Record> size_t qHash(const ID<Record>& id, size_t seed = 0) {
    return qHash(id.rawValue, seed);
}

// One JSON string holding the text; any string reads.
template <class Record> struct JsonCodec<ID<Record>> {
    static JsonValue encode(const ID<Record>& id) { return id.rawValue; }
    static ID<Record> decode(const JsonValue& json, const QString& path) {
        return ID<Record>(JsonCodec<QString>::decode(json, path));
    }
};

} // namespace vorlenk

template <class Record> struct std::hash<vorlenk::ID<Record>> {
    size_t operator()(const vorlenk::ID<Record>& id) const noexcept { return qHash(id.rawValue); }
};
