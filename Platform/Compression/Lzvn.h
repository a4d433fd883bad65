#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vorlenk {

// The byte-oriented LZ coding that the compressed stream uses for its "bvxn" blocks: each opcode byte
// carries a literal count, a match length and a distance (or the previous distance again). Matches may
// reach back into what earlier blocks wrote.
class Lzvn {
public:
    // Decodes one block payload, appending exactly `rawSize` bytes to `output`. Throws LzfseError when
    // the payload holds an undefined opcode, reaches past its end or before the start of the output,
    // or ends without writing exactly `rawSize` bytes.
    static void decode(QByteArrayView payload, qsizetype rawSize, QByteArray& output);

    // Encodes `input[from, to)` as one block payload ending in the end-of-stream opcode; matches may
    // refer to `input[0, from)`.
    static QByteArray encode(QByteArrayView input, qsizetype from, qsizetype to);
};

} // namespace vorlenk
