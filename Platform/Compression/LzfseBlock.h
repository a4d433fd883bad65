#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace vorlenk {

// One entropy-coded block of the compressed stream: literals coded by four interleaved
// finite-state-entropy states, then (literal length, match length, distance) triples coded by three
// more. The two header layouts ("bvx1" fields in full, "bvx2" packed with variable-length frequency
// tables) read into the same fields.
struct LzfseBlock {
    static constexpr int literalSymbols = 256;
    static constexpr int literalStates = 1024;
    static constexpr int lSymbols = 20;
    static constexpr int lStates = 64;
    static constexpr int mSymbols = 20;
    static constexpr int mStates = 64;
    static constexpr int dSymbols = 64;
    static constexpr int dStates = 256;
    static constexpr std::uint32_t v1Magic = 0x31787662;
    static constexpr std::uint32_t v2Magic = 0x32787662;
    // The size of the fixed "bvx1" header, and of the packed "bvx2" header before its frequency tables.
    static constexpr qsizetype v1HeaderSize = 770;
    static constexpr qsizetype v2FixedHeaderSize = 32;
    // What one block carries at most: the format's limits, which the encoder keeps to.
    static constexpr std::uint32_t maxMatches = 10000;
    static constexpr std::uint32_t maxLiterals = 4 * maxMatches;

    std::uint32_t rawSize = 0;
    std::uint32_t literalCount = 0;
    std::uint32_t matchCount = 0;
    std::uint32_t literalPayloadSize = 0;
    std::uint32_t lmdPayloadSize = 0;
    // Zero or minus the unused high bits of the last byte of each payload.
    std::int32_t literalBits = 0;
    std::int32_t lmdBits = 0;
    std::array<std::uint16_t, 4> literalState{};
    std::uint16_t lState = 0;
    std::uint16_t mState = 0;
    std::uint16_t dState = 0;
    std::array<std::uint16_t, lSymbols> lFreq{};
    std::array<std::uint16_t, mSymbols> mFreq{};
    std::array<std::uint16_t, dSymbols> dFreq{};
    std::array<std::uint16_t, literalSymbols> literalFreq{};

    // Reads the header at the start of `data` (magic included); sets `headerSize`. Throws LzfseError.
    static LzfseBlock readV1(QByteArrayView data, qsizetype& headerSize);
    static LzfseBlock readV2(QByteArrayView data, qsizetype& headerSize);
    // The packed header, magic included.
    QByteArray writeV2() const;

    // Decodes the block's payloads (literals, then triples) and appends `rawSize` bytes to `output`;
    // matches may reach back into what earlier blocks appended. Throws LzfseError.
    void decode(QByteArrayView payloads, QByteArray& output) const;

    // Codes as much of `input[from, to)` as one block's limits allow, as one whole block (header and
    // payloads), and sets `end` to where it stopped. Matches may reach into `input[0, from)`.
    static QByteArray encode(QByteArrayView input, qsizetype from, qsizetype to, qsizetype& end);
};

} // namespace vorlenk
