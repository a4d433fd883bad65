// The compressed stream reader: any bytes either decode or are refused with LzfseError, never read or
// write out of bounds; what decodes compresses and decodes back to itself.
#include "FuzzInput.h"
#include "Platform/Compression/Lzfse.h"
#include "Platform/Compression/LzfseError.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorlenk;
    const QByteArrayView stream(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray plain;
    try {
        plain = Lzfse::decompress(stream, 1 << 22);
    } catch (const LzfseError&) {
        return 0;
    }
    const QString input = QString::fromLatin1(stream.toByteArray().toHex());
    fuzz::require(Lzfse::decompress(Lzfse::compress(plain)) == plain, "decoded bytes round-trip", input);
    return 0;
}
