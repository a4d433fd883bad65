/*
 * Checks `NameBasedIdentifier` from the bottom up: first its SHA-1 digest, then the version 5
 * UUIDs built from a namespace and a name, then how names become bytes. The expected values are
 * fixed, so a change in hashing, byte order or text form shows up as a different identifier.
 */
#include "Platform/Identifiers/NameBasedIdentifier.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QUuid dnsNamespace(QStringLiteral("6ba7b810-9dad-11d1-80b4-00c04fd430c8"));
const QUuid urlNamespace(QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8"));

} // namespace

TEST(NameBasedIdentifierTest, Sha1MatchesTheStandardExamples) {
    struct Case {
        QByteArray input;
        const char* digest;
    };
    // The lengths probe SHA-1's padding. The 56-byte input leaves no room for the marker and
    // length in its 64-byte block, so padding spills into a second; a million bytes fill 15,625
    // blocks exactly, so padding takes one of its own.
    const std::vector<Case> cases = {
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {QByteArray(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) {
        const QByteArray digest = NameBasedIdentifier::sha1Digest(c.input);
        EXPECT_EQ(digest.size(), 20);
        EXPECT_EQ(digest.toHex(), QByteArray(c.digest));
    }
}

TEST(NameBasedIdentifierTest, VersionFiveIdentifiersMatchKnownVectors) {
    struct Case {
        QUuid ns;
        QString name;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {dnsNamespace, QStringLiteral("www.example.com"), "2ed6657d-e927-568b-95e1-2665a8aea6a2"},
        {dnsNamespace, QStringLiteral("python.org"), "886313e1-3b8a-5372-9b90-0c9aee199e5d"},
        {urlNamespace, QStringLiteral("http://python.org/"), "4c565f0d-3f5a-5890-b41b-20cf47701c5e"},
    };
    for (const Case& c : cases) {
        // The text form is bare lower-case hex with hyphens, without the braces
        // `QUuid::toString()` adds by default.
        EXPECT_EQ(NameBasedIdentifier::text(NameBasedIdentifier::uuidV5(c.ns, c.name)),
                  QString::fromLatin1(c.expected))
            << c.name.toStdString();
    }
}

TEST(NameBasedIdentifierTest, NamesAreHashedAsExactUtf8) {
    // Both spellings display alike but differ in UTF-8: C3 A9 against 65 CC 81. Normalizing names
    // before hashing would give them one identifier and fail the uniqueness check below.
    const QString accented = QStringLiteral("caf\u00e9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    const std::vector<QString> names = {QString(), QStringLiteral("a"), QStringLiteral("A"), accented,
                                        decomposed};
    std::vector<QString> seen;
    for (const QString& name : names) {
        const QUuid uuid = NameBasedIdentifier::uuidV5(dnsNamespace, name);
        EXPECT_EQ(uuid, NameBasedIdentifier::uuidV5(dnsNamespace, name));
        EXPECT_EQ(uuid.version(), QUuid::Sha1);
        EXPECT_EQ(uuid.variant(), QUuid::DCE);
        const QString text = NameBasedIdentifier::text(uuid);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << name.toStdString();
        seen.push_back(text);
    }
    // The empty name hashes the namespace bytes alone.
    const QByteArray digest = NameBasedIdentifier::sha1Digest(dnsNamespace.toRfc4122());
    // Only the first 6 bytes can be compared, because version and variant bits overwrite parts of
    // bytes 6 and 8 of the digest.
    EXPECT_EQ(NameBasedIdentifier::uuidV5(dnsNamespace, QString()).toRfc4122().first(6), digest.first(6));
}
