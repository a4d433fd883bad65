/*
 * Splits bytes into coded blocks and joins them back. Compressing tries LZVN for a small input and
 * the entropy-coded form for a larger one, and stores the bytes as they are where that is no
 * longer than the coded block. Decompressing looks at each block's magic and hands the payload to
 * the matching decoder, all adding to one output so that a later block can copy from an earlier
 * one. The stream is complete only when the end magic is met as its last four bytes.
 */
#include "Platform/Compression/Lzfse.h"

#include "Platform/Compression/LzfseBlock.h"
#include "Platform/Compression/LzfseError.h"
#include "Platform/Compression/Lzvn.h"

#include <algorithm>

namespace vorlenk {

namespace {

constexpr std::uint32_t endOfStreamMagic = 0x24787662;  // "bvx$"
constexpr std::uint32_t uncompressedMagic = 0x2d787662; // "bvx-"
constexpr std::uint32_t lzvnMagic = 0x6e787662;         // "bvxn"

// Small inputs code better as LZVN: an entropy-coded block spends a few hundred bytes on its tables.
constexpr qsizetype lzvnThreshold = 4096;
// Raw bytes handed to one block at most; the block may stop earlier at its symbol limits.
constexpr qsizetype blockInput = qsizetype(1) << 20;

std::uint32_t read32(const char* p) {
    const auto* b = reinterpret_cast<const std::uint8_t*>(p);
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

void append32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.append(char(value >> (8 * i)));
    }
}

void appendStored(QByteArray& out, QByteArrayView input, qsizetype from, qsizetype to) {
    append32(out, uncompressedMagic);
    append32(out, std::uint32_t(to - from));
    out.append(input.data() + from, to - from);
}

} // namespace

QByteArray Lzfse::compress(QByteArrayView input) {
    QByteArray out;
    out.reserve(input.size() / 3 + 64);
    const qsizetype size = input.size();
    // Empty input takes the other branch, whose loop does not run, and comes out as the end magic
    // alone.
    if (size > 0 && size < lzvnThreshold) {
        const QByteArray payload = Lzvn::encode(input, 0, size);
        // Compares whole blocks, header included: 12 bytes for LZVN, 8 for stored. An input of 100
        // bytes goes out as LZVN only if its payload is 95 bytes or less.
        if (payload.size() + 12 < size + 8) {
            append32(out, lzvnMagic);
            append32(out, std::uint32_t(size));
            append32(out, std::uint32_t(payload.size()));
            out.append(payload);
        } else {
            appendStored(out, input, 0, size);
        }
    } else {
        qsizetype from = 0;
        while (from < size) {
            qsizetype end = from;
            // The encoder gets the whole input, so it can match back past `from`, and it sets
            // `end` to where it stopped; the next block has to start there.
            const QByteArray block = LzfseBlock::encode(input, from, std::min(size, from + blockInput), end);
            // Where coding saves nothing the bytes go stored; later blocks may still match into them.
            if (block.size() < end - from + 8) {
                out.append(block);
            } else {
                appendStored(out, input, from, end);
            }
            from = end;
        }
    }
    append32(out, endOfStreamMagic);
    return out;
}

QByteArray Lzfse::decompress(QByteArrayView stream, qsizetype outputLimit) {
    QByteArray out;
    const char* data = stream.data();
    const qsizetype size = stream.size();
    qsizetype at = 0;
    // Compares with the bytes left and not with at + bytes, so a huge announced size cannot
    // overflow a sum.
    const auto need = [&](qsizetype bytes) {
        if (size - at < bytes) {
            throw LzfseError("compressed stream is cut short");
        }
    };
    // Called before a block is decoded or copied, so a size announced by the stream is refused
    // before the output grows for it.
    const auto room = [&](std::uint32_t rawSize) {
        if (qsizetype(rawSize) > outputLimit - out.size()) {
            throw LzfseError("compressed stream expands beyond its limit");
        }
    };
    // Left only by the return at the end magic or by a throw; a stream that just stops fails at
    // need(4).
    while (true) {
        need(4);
        const std::uint32_t magic = read32(data + at);
        if (magic == endOfStreamMagic) {
            at += 4;
            if (at != size) {
                throw LzfseError("compressed stream has bytes after its end");
            }
            return out;
        }
        if (magic == uncompressedMagic) {
            need(8);
            const std::uint32_t rawSize = read32(data + at + 4);
            at += 8;
            need(rawSize);
            room(rawSize);
            out.append(data + at, rawSize);
            at += rawSize;
        } else if (magic == lzvnMagic) {
            need(12);
            const std::uint32_t rawSize = read32(data + at + 4);
            const std::uint32_t payloadSize = read32(data + at + 8);
            at += 12;
            need(payloadSize);
            room(rawSize);
            Lzvn::decode(QByteArrayView(data + at, payloadSize), rawSize, out);
            at += payloadSize;
        } else if (magic == LzfseBlock::v1Magic || magic == LzfseBlock::v2Magic) {
            qsizetype headerSize = 0;
            const QByteArrayView rest(data + at, size - at);
            const LzfseBlock block = magic == LzfseBlock::v1Magic ? LzfseBlock::readV1(rest, headerSize)
                                                                  : LzfseBlock::readV2(rest, headerSize);
            at += headerSize;
            // Both sizes are widened first, as the sum of two 32-bit numbers may not fit in 32
            // bits.
            const qsizetype payloadSize =
                qsizetype(block.literalPayloadSize) + qsizetype(block.lmdPayloadSize);
            need(payloadSize);
            room(block.rawSize);
            block.decode(QByteArrayView(data + at, payloadSize), out);
            at += payloadSize;
        } else {
            throw LzfseError("compressed stream holds an unknown block");
        }
    }
}

} // namespace vorlenk
