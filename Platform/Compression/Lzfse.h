#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vorlenk {

// The published LZFSE stream format: a run of blocks, each opening with a four-byte magic ("bvx-"
// stored bytes, "bvxn" LZVN-coded, "bvx1"/"bvx2" entropy-coded with finite-state-entropy literals and
// literal-length, match-length and distance symbols) and closing with the end-of-stream magic "bvx$".
//
// Decoding reads every block kind and refuses, with LzfseError, anything malformed or cut short; it never
// reads outside the bytes it is given. Encoding writes entropy-coded "bvx2" blocks, falling back to a
// stored block where coding would not save bytes, so its output is never more than a few bytes per block
// larger than its input.
class Lzfse {
public:
    // The output is refused beyond this many bytes unless the caller allows more: a few hundred bytes
    // of stream can announce gigabytes.
    static constexpr qsizetype defaultOutputLimit = qsizetype(1) << 30;

    static QByteArray compress(QByteArrayView input);
    // Throws LzfseError.
    static QByteArray decompress(QByteArrayView stream, qsizetype outputLimit = defaultOutputLimit);
};

} // namespace vorlenk
