#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

namespace vorlenk {

// Identifiers derived from names (version-5 UUIDs): the same namespace and name give the same
// identifier on every device and in every run, so no lookup table is needed.
class NameBasedIdentifier {
public:
    // The 20-byte SHA-1 digest of the bytes.
    static QByteArray sha1Digest(const QByteArray& bytes);
    // SHA-1 of the namespace's 16 bytes followed by the name's UTF-8 bytes (unchanged, no
    // normalisation), cut to 16 bytes and stamped with version 5 and the RFC 4122 variant.
    static QUuid uuidV5(const QUuid& ns, const QString& name);
    // The same identifier as lower-case text without braces, as identifiers are stored.
    static QString text(const QUuid& uuid);
};

} // namespace vorlenk
