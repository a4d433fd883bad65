/*
 * Builds version-5 UUIDs by hashing a namespace with a name.
 */
#include "Platform/Identifiers/NameBasedIdentifier.h"

#include <QCryptographicHash>

namespace vorlenk {

QByteArray NameBasedIdentifier::sha1Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

QUuid NameBasedIdentifier::uuidV5(const QUuid& ns, const QString& name) {
    QByteArray digest = sha1Digest(ns.toRfc4122() + name.toUtf8()).first(16);
    // Only the top bits are overwritten: 0xff becomes 0x5f here and 0xbf in byte 8, so the
    // remaining 122 bits come from the digest.
    digest[6] = char((uchar(digest[6]) & 0x0f) | 0x50);
    digest[8] = char((uchar(digest[8]) & 0x3f) | 0x80);
    return QUuid::fromRfc4122(digest);
}

QString NameBasedIdentifier::text(const QUuid& uuid) {
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

} // namespace vorlenk
