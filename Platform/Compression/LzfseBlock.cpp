/*
 * Codes and decodes one entropy-coded LZFSE block: a header, a payload of literals and a payload
 * of triples (literal run, match length, distance). Encoding finds matches through a hash table,
 * counts the symbols, scales the counts to frequency tables and codes both lists from last to
 * first; decoding rebuilds its tables from those frequencies and reads the bits from the end,
 * which returns the symbols in forward order. The two sides agree only because encoderTable and
 * decoderTable give out states in the same order. Both header readers check states and counts
 * before decode relies on them.
 */
#include "Platform/Compression/LzfseBlock.h"

#include "Platform/Compression/LzfseError.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <vector>

namespace vorlenk {

namespace {

// A value is sent as a symbol plus extra bits that are added to the symbol's base. A literal run
// of 25 is symbol 17, base 20, with 5 in its 3 extra bits. Each base is the previous one plus the
// range of its extra bits, so the two tables must change together.
constexpr std::array<std::uint8_t, LzfseBlock::lSymbols> lExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                    0, 0, 0, 0, 0, 0, 2, 3, 5, 8};
constexpr std::array<std::int32_t, LzfseBlock::lSymbols> lBase{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                               10, 11, 12, 13, 14, 15, 16, 20, 28, 60};
constexpr std::array<std::uint8_t, LzfseBlock::mSymbols> mExtraBits{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                    0, 0, 0, 0, 0, 0, 3, 5, 8, 11};
constexpr std::array<std::int32_t, LzfseBlock::mSymbols> mBase{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                               10, 11, 12, 13, 14, 15, 16, 24, 56, 312};

// Distances: four codes per extra-bit width from 0 to 15, each base one past the previous code's range.
constexpr std::array<std::uint8_t, LzfseBlock::dSymbols> makeDExtraBits() {
    std::array<std::uint8_t, LzfseBlock::dSymbols> bits{};
    for (int i = 0; i < LzfseBlock::dSymbols; ++i) {
        bits[size_t(i)] = std::uint8_t(i / 4);
    }
    return bits;
}
constexpr std::array<std::uint8_t, LzfseBlock::dSymbols> dExtraBits = makeDExtraBits();
constexpr std::array<std::int32_t, LzfseBlock::dSymbols> makeDBase() {
    std::array<std::int32_t, LzfseBlock::dSymbols> base{};
    for (int i = 1; i < LzfseBlock::dSymbols; ++i) {
        base[size_t(i)] = base[size_t(i - 1)] + (1 << dExtraBits[size_t(i - 1)]);
    }
    return base;
}
constexpr std::array<std::int32_t, LzfseBlock::dSymbols> dBase = makeDBase();

// The largest values one triple can carry: 315 literals, 2359 matched bytes and a distance of
// 262139. The encoder splits longer runs and matches, and passes over matches further back.
constexpr std::int32_t maxL = lBase.back() + (1 << lExtraBits.back()) - 1;
constexpr std::int32_t maxM = mBase.back() + (1 << mExtraBits.back()) - 1;
constexpr std::int32_t maxD = dBase.back() + (1 << dExtraBits.back()) - 1;

std::uint32_t read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t read16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint64_t read64(const std::uint8_t* p) {
    return std::uint64_t(read32(p)) | std::uint64_t(read32(p + 4)) << 32;
}
void lzfseBlockAppend32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.append(char(value >> (8 * i)));
    }
}
void append64(QByteArray& out, std::uint64_t value) {
    lzfseBlockAppend32(out, std::uint32_t(value));
    lzfseBlockAppend32(out, std::uint32_t(value >> 32));
}

// The shift that brings a frequency into [states, 2 * states).
int shiftOf(int freq, int states) {
    // Works by counting leading zeros: for a frequency of 3 and 1024 states it is 30 - 21 = 9, and
    // 3 << 9 is 1536. A frequency of 0 has no such shift, so callers skip it first.
    return std::countl_zero(std::uint32_t(freq)) - std::countl_zero(std::uint32_t(states));
}

// One decoder state: the symbol it stands for and how the next state follows from the bits read.
struct DecoderEntry {
    std::int16_t delta = 0;
    std::uint8_t bits = 0;
    std::uint8_t symbol = 0;
};

// States are given to the symbols in symbol order, each symbol a run as long as its frequency. States
// no frequency reaches stay zero: they decode as symbol 0 without reading, and a valid stream never
// enters them.
template <size_t N>
std::vector<DecoderEntry> decoderTable(int states, const std::array<std::uint16_t, N>& freq) {
    std::vector<DecoderEntry> table(static_cast<size_t>(states));
    int offset = 0;
    for (size_t symbol = 0; symbol < N; ++symbol) {
        const int f = freq[symbol];
        if (f == 0) {
            continue;
        }
        if (offset + f > states) {
            throw LzfseError("LZFSE frequencies add up to more than the states");
        }
        // The f states of a symbol must between them lead to every one of the states. The first j0
        // read k bits, the others one bit less. With f = 3 and 1024 states, k is 9 and j0 is 1:
        // the first entry reads 9 bits and goes to 512..1023, the other two read 8 bits and go to
        // 0..255 and 256..511.
        const int k = shiftOf(f, states);
        const int j0 = ((2 * states) >> k) - f;
        for (int j = 0; j < f; ++j) {
            DecoderEntry& entry = table[size_t(offset + j)];
            entry.symbol = std::uint8_t(symbol);
            if (j < j0) {
                entry.bits = std::uint8_t(k);
                entry.delta = std::int16_t(((f + j) << k) - states);
            } else {
                entry.bits = std::uint8_t(k - 1);
                entry.delta = std::int16_t((j - j0) << (k - 1));
            }
        }
        offset += f;
    }
    return table;
}

// Reads the bits of a payload from its end towards its start, the last written first. The buffer is kept
// topped up a whole word ahead, so near the payload's start it loads bytes before it, as other encoders
// expect of a decoder: those come in as zeros, and a read that would reach into them is refused.
class BackwardBits {
public:
    BackwardBits(const std::uint8_t* data, qsizetype size, std::int32_t bits) : data_(data), pos_(size) {
        // A bit count of -3 says that the top three bits of the last byte are unused; an empty
        // payload has no byte that could have any.
        if (bits < -7 || bits > 0 || (size == 0 && bits != 0)) {
            throw LzfseError("LZFSE payload is too short for its bit count");
        }
        // With unused bits a full word is loaded and at least one bit is given back; without them
        // seven bytes are loaded. Either way count_ stays at 63 or less, which the shifts by
        // count_ need.
        load(bits != 0 ? 8 : 7);
        count_ += bits != 0 ? bits : 0;
        if ((accum_ >> count_) != 0) {
            throw LzfseError("LZFSE payload has bits set beyond its end");
        }
    }
    // Tops the buffer up to at least 56 bits.
    void refill() { load((63 - count_) / 8); }
    // Takes the n highest bits still held, which are the last n written. For a symbol that owns
    // all the states n can be 0, and the result is then 0.
    std::uint64_t pull(int n) {
        // The zeros loaded past the start sit at the bottom, so count_ - zeroBits_ is what is left
        // of the real payload.
        if (n > count_ - zeroBits_) {
            throw LzfseError("LZFSE payload ends before its symbols do");
        }
        count_ -= n;
        const std::uint64_t value = accum_ >> count_;
        accum_ &= (std::uint64_t(1) << count_) - 1;
        return value;
    }

private:
    void load(int bytes) {
        for (int i = 0; i < bytes; ++i) {
            if (pos_ > 0) {
                accum_ = accum_ << 8 | data_[--pos_];
            } else {
                accum_ <<= 8;
                zeroBits_ += 8;
            }
        }
        count_ += bytes * 8;
    }

    const std::uint8_t* data_;
    qsizetype pos_ = 0;
    std::uint64_t accum_ = 0;
    int count_ = 0;
    // Bits at the bottom of the buffer that stand before the payload's start.
    int zeroBits_ = 0;
};

struct ValueDecoder {
    std::vector<DecoderEntry> table;
    const std::uint8_t* extra;
    const std::int32_t* base;

    std::int32_t next(std::uint16_t& state, BackwardBits& in) const {
        const DecoderEntry& e = table[state];
        const int extraBits = extra[e.symbol];
        // State bits and extra bits come in one pull, the state bits on top. The caller keeps the
        // state between calls, and the value returned belongs to the state as it was before this
        // step.
        const std::uint64_t bits = in.pull(e.bits + extraBits);
        state = std::uint16_t(e.delta + int(bits >> extraBits));
        return base[e.symbol] + std::int32_t(bits & ((std::uint64_t(1) << extraBits) - 1));
    }
};

// The variable-length code of one frequency in a packed header.
int readFrequency(std::uint32_t bits, int& length) {
    // Indexed by the low five bits, which are enough: codes of up to five bits lie wholly inside
    // them, and the two longer kinds show as 0111 and 1111 in the low four. The -1 entries belong
    // to those kinds and are not returned. Code 0x27 has 7 in its low five bits, so its length is
    // 8 and its value 8 + 2 = 10.
    static constexpr std::array<std::int8_t, 32> lengths{2, 3, 2, 5, 2, 3, 2, 8, 2, 3, 2, 5, 2, 3, 2, 14,
                                                         2, 3, 2, 5, 2, 3, 2, 8, 2, 3, 2, 5, 2, 3, 2, 14};
    static constexpr std::array<std::int8_t, 32> values{0, 2, 1, 4, 0, 3, 1, -1, 0, 2, 1, 5, 0, 3, 1, -1,
                                                        0, 2, 1, 6, 0, 3, 1, -1, 0, 2, 1, 7, 0, 3, 1, -1};
    const std::uint32_t low = bits & 31;
    length = lengths[low];
    if (length == 8) {
        return 8 + int((bits >> 4) & 0xF);
    }
    if (length == 14) {
        return 24 + int((bits >> 4) & 0x3FF);
    }
    return values[low];
}

// The inverse of readFrequency, with the code's first bit lowest. Values from 0 to 1047 fit, 1047
// being 24 plus the most that ten bits hold; 10 becomes 0111 with a 2 above it, 0x27.
std::uint32_t writeFrequency(int value, int& length) {
    static constexpr std::array<std::uint8_t, 8> small{0b00,    0b10,    0b001,   0b101,
                                                       0b00011, 0b01011, 0b10011, 0b11011};
    static constexpr std::array<std::uint8_t, 8> smallLengths{2, 2, 3, 3, 5, 5, 5, 5};
    if (value < 8) {
        length = smallLengths[size_t(value)];
        return small[size_t(value)];
    }
    if (value < 24) {
        length = 8;
        return 0b0111 | std::uint32_t(value - 8) << 4;
    }
    length = 14;
    return 0b1111 | std::uint32_t(value - 24) << 4;
}

// Visits the four frequency tables in header order.
template <class Block, class F> void eachFrequency(Block& block, F&& f) {
    // The order is part of the format, and this one walk serves both readers and the writer; the
    // template lets writeV2 pass a const block.
    for (auto& v : block.lFreq)
        f(v);
    for (auto& v : block.mFreq)
        f(v);
    for (auto& v : block.dFreq)
        f(v);
    for (auto& v : block.literalFreq)
        f(v);
}

// decode indexes its tables with these states and sizes its literal buffer by literalCount without
// looking again, so both header readers call this before they hand out a block.
void checkStates(const LzfseBlock& b) {
    for (std::uint16_t s : b.literalState) {
        if (s >= LzfseBlock::literalStates)
            throw LzfseError("LZFSE literal state out of range");
    }
    if (b.lState >= LzfseBlock::lStates || b.mState >= LzfseBlock::mStates ||
        b.dState >= LzfseBlock::dStates) {
        throw LzfseError("LZFSE match state out of range");
    }
    if (b.literalBits < -7 || b.literalBits > 0 || b.lmdBits < -7 || b.lmdBits > 0) {
        throw LzfseError("LZFSE bit count out of range");
    }
    if (b.literalCount > LzfseBlock::maxLiterals || b.matchCount > LzfseBlock::maxMatches) {
        throw LzfseError("LZFSE block holds more symbols than a block may");
    }
}

// --- encoding ---

// Scales symbol counts to frequencies summing to exactly `states`; every symbol seen keeps at least 1.
template <size_t N>
std::array<std::uint16_t, N> normalise(const std::array<std::uint32_t, N>& counts, int states) {
    std::array<std::uint16_t, N> freq{};
    const std::uint64_t total = std::accumulate(counts.begin(), counts.end(), std::uint64_t(0));
    if (total == 0) {
        return freq;
    }
    int sum = 0;
    for (size_t i = 0; i < N; ++i) {
        if (counts[i] == 0)
            continue;
        // Rounded down but not to 0, since a symbol without states could not be coded.
        const int f = std::max(1, int(std::uint64_t(counts[i]) * std::uint64_t(states) / total));
        freq[i] = std::uint16_t(f);
        sum += f;
    }
    // Rounding down leaves the sum short, and the minimum of 1 can make it too high; the largest
    // frequency takes the difference. Three equal counts over 64 states give 21 each, sum 63, and
    // the first becomes 22. Lowering a frequency stops at 1 and goes on with the next largest, so
    // there must be at least as many states as symbols seen.
    while (sum != states) {
        const size_t largest = size_t(std::max_element(freq.begin(), freq.end()) - freq.begin());
        if (sum < states) {
            freq[largest] = std::uint16_t(freq[largest] + (states - sum));
            sum = states;
        } else {
            const int take = std::min(sum - states, freq[largest] - 1);
            freq[largest] = std::uint16_t(freq[largest] - take);
            sum -= take;
        }
    }
    return freq;
}

// From s0 upwards the state sheds k bits and then moves by delta0; below s0 it sheds k - 1 bits
// and moves by delta1. Both ways end in the symbol's own run of states.
struct EncoderEntry {
    int s0 = 0;
    int k = 0;
    int delta0 = 0;
    int delta1 = 0;
};

template <size_t N>
std::array<EncoderEntry, N> encoderTable(int states, const std::array<std::uint16_t, N>& freq) {
    std::array<EncoderEntry, N> table{};
    int offset = 0;
    for (size_t symbol = 0; symbol < N; ++symbol) {
        const int f = freq[symbol];
        if (f == 0)
            continue;
        const int k = shiftOf(f, states);
        // With f = 3, 1024 states and a run starting at offset 10, s0 is 512, k is 9, delta0 is 9
        // and delta1 is 11. State 700 sheds 9 bits, leaving 1, and becomes 10; state 300 sheds 8,
        // also leaving 1, and becomes 12. In decoderTable those two entries lead back to 512..1023
        // and 256..511.
        table[symbol] = {(f << k) - states, k, offset - f + (states >> k),
                         k > 0 ? offset - f + (states >> (k - 1)) : 0};
        offset += f;
    }
    return table;
}

// Writes bits forwards, first bit lowest; the decoder reads them back last first. The payload opens with
// eight zero bytes the decoder may load but never decodes, so a short payload can still fill its buffer.
class ForwardBits {
public:
    ForwardBits() { bytes_.append(8, '\0'); }
    void push(int n, std::uint64_t value) {
        // The value is not masked, so it must have no bits above n. Fewer than eight bits wait
        // between calls, so a push of up to 57 bits fits.
        accum_ |= value << count_;
        count_ += n;
        while (count_ >= 8) {
            bytes_.append(char(accum_ & 0xFF));
            accum_ >>= 8;
            count_ -= 8;
        }
    }
    // The bytes and the header's bit count: zero or minus the unused high bits of the last byte.
    QByteArray finish(std::int32_t& bits) {
        bits = count_ == 0 ? 0 : count_ - 8;
        if (count_ > 0) {
            bytes_.append(char(accum_ & 0xFF));
        }
        accum_ = 0;
        count_ = 0;
        return bytes_;
    }

private:
    QByteArray bytes_;
    std::uint64_t accum_ = 0;
    int count_ = 0;
};

template <size_t N>
void encodeSymbol(int& state, const std::array<EncoderEntry, N>& table, int symbol, std::uint64_t extra,
                  int extraBits, ForwardBits& out) {
    const EncoderEntry& e = table[size_t(symbol)];
    const bool high = state >= e.s0;
    const int n = high ? e.k : e.k - 1;
    // Extra bits first, state bits second: read backwards, the state bits come out on top, as
    // ValueDecoder::next expects.
    out.push(extraBits, extra);
    out.push(n, std::uint64_t(state) & ((std::uint64_t(1) << n) - 1));
    state = (high ? e.delta0 : e.delta1) + (state >> n);
}

template <size_t N> int symbolOf(const std::array<std::int32_t, N>& base, std::int32_t value) {
    // The last base not above the value is its symbol. The value must lie between 0 and the most
    // its table can carry, or the extra bits would not hold the rest.
    return int(std::upper_bound(base.begin(), base.end(), value) - base.begin()) - 1;
}

// A run of l literals, then m bytes copied from d bytes back. An m of 0 means no copy, and a d of
// 0 the distance used before.
struct Triple {
    std::int32_t l = 0;
    std::int32_t m = 0;
    std::int32_t d = 0;
};

constexpr int minMatch = 4;
constexpr int hashBits = 16;

std::uint32_t hash4(std::uint32_t word) {
    return (word * 2654435761u) >> (32 - hashBits);
}

std::uint32_t load32(const char* p) {
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

} // namespace

LzfseBlock LzfseBlock::readV1(QByteArrayView data, qsizetype& headerSize) {
    if (data.size() < v1HeaderSize) {
        throw LzfseError("LZFSE block header is cut short");
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    LzfseBlock b;
    // Bytes 8 to 11 are not used; the payload size the caller needs is the sum of the two sizes
    // read below.
    b.rawSize = read32(p + 4);
    b.literalCount = read32(p + 12);
    b.matchCount = read32(p + 16);
    b.literalPayloadSize = read32(p + 20);
    b.lmdPayloadSize = read32(p + 24);
    b.literalBits = std::int32_t(read32(p + 28));
    for (int i = 0; i < 4; ++i) {
        b.literalState[size_t(i)] = read16(p + 32 + 2 * i);
    }
    b.lmdBits = std::int32_t(read32(p + 40));
    b.lState = read16(p + 44);
    b.mState = read16(p + 46);
    b.dState = read16(p + 48);
    qsizetype at = 50;
    eachFrequency(b, [&](std::uint16_t& v) {
        v = read16(p + at);
        at += 2;
    });
    checkStates(b);
    headerSize = v1HeaderSize;
    return b;
}

LzfseBlock LzfseBlock::readV2(QByteArrayView data, qsizetype& headerSize) {
    if (data.size() < v2FixedHeaderSize) {
        throw LzfseError("LZFSE block header is cut short");
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    const auto field = [](std::uint64_t packed, int offset, int width) {
        return std::uint32_t((packed >> offset) & ((std::uint64_t(1) << width) - 1));
    };
    const std::uint64_t f0 = read64(p + 8);
    const std::uint64_t f1 = read64(p + 16);
    const std::uint64_t f2 = read64(p + 24);
    LzfseBlock b;
    b.rawSize = read32(p + 4);
    b.literalCount = field(f0, 0, 20);
    b.literalPayloadSize = field(f0, 20, 20);
    b.matchCount = field(f0, 40, 20);
    b.literalBits = std::int32_t(field(f0, 60, 3)) - 7;
    for (int i = 0; i < 4; ++i) {
        b.literalState[size_t(i)] = std::uint16_t(field(f1, 10 * i, 10));
    }
    b.lmdPayloadSize = field(f1, 40, 20);
    b.lmdBits = std::int32_t(field(f1, 60, 3)) - 7;
    const std::uint32_t size = field(f2, 0, 32);
    b.lState = std::uint16_t(field(f2, 32, 10));
    b.mState = std::uint16_t(field(f2, 42, 10));
    b.dState = std::uint16_t(field(f2, 52, 10));
    if (size < v2FixedHeaderSize || qsizetype(size) > data.size()) {
        throw LzfseError("LZFSE block header size is out of range");
    }
    if (size > v2FixedHeaderSize) {
        qsizetype at = v2FixedHeaderSize;
        std::uint32_t accum = 0;
        int count = 0;
        eachFrequency(b, [&](std::uint16_t& v) {
            // Tops up while a whole byte fits, so at least 25 bits are held unless the header is
            // running out; the longest code takes 14.
            while (count + 8 <= 32 && at < qsizetype(size)) {
                accum |= std::uint32_t(p[at++]) << count;
                count += 8;
            }
            int length = 0;
            const int value = readFrequency(accum, length);
            // Bits that were not loaded read as zeros, so a code cut off at the header's end shows
            // only by its length.
            if (length > count) {
                throw LzfseError("LZFSE frequency table is cut short");
            }
            accum >>= length;
            count -= length;
            v = std::uint16_t(value);
        });
        // Fewer than eight bits may be left, as padding of the last byte; more than that means the
        // tables and the announced size disagree.
        if (count >= 8 || at != qsizetype(size)) {
            throw LzfseError("LZFSE frequency table does not fill its header");
        }
    }
    checkStates(b);
    headerSize = size;
    return b;
}

QByteArray LzfseBlock::writeV2() const {
    QByteArray table;
    std::uint32_t accum = 0;
    int count = 0;
    eachFrequency(*this, [&](const std::uint16_t& v) {
        int length = 0;
        accum |= writeFrequency(v, length) << count;
        count += length;
        while (count >= 8) {
            table.append(char(accum & 0xFF));
            accum >>= 8;
            count -= 8;
        }
    });
    if (count > 0) {
        table.append(char(accum & 0xFF));
    }
    const std::uint64_t size = std::uint64_t(v2FixedHeaderSize + table.size());
    // The fields are joined without masking, so a value wider than its field would spill into the
    // next. Widths and offsets must stay those that readV2 takes apart.
    const std::uint64_t f0 = std::uint64_t(literalCount) | std::uint64_t(literalPayloadSize) << 20 |
                             std::uint64_t(matchCount) << 40 | std::uint64_t(literalBits + 7) << 60;
    const std::uint64_t f1 = std::uint64_t(literalState[0]) | std::uint64_t(literalState[1]) << 10 |
                             std::uint64_t(literalState[2]) << 20 | std::uint64_t(literalState[3]) << 30 |
                             std::uint64_t(lmdPayloadSize) << 40 | std::uint64_t(lmdBits + 7) << 60;
    const std::uint64_t f2 =
        size | std::uint64_t(lState) << 32 | std::uint64_t(mState) << 42 | std::uint64_t(dState) << 52;
    QByteArray out;
    out.reserve(qsizetype(size));
    lzfseBlockAppend32(out, v2Magic);
    lzfseBlockAppend32(out, rawSize);
    append64(out, f0);
    append64(out, f1);
    append64(out, f2);
    out.append(table);
    return out;
}

void LzfseBlock::decode(QByteArrayView payloads, QByteArray& output) const {
    if (qsizetype(literalPayloadSize) + qsizetype(lmdPayloadSize) > payloads.size()) {
        throw LzfseError("LZFSE block payload is cut short");
    }
    const auto* p = reinterpret_cast<const std::uint8_t*>(payloads.data());

    // Rounded up to a multiple of four, 5 to 8 for example, since four decoder states take turns
    // and each round fills four bytes.
    std::vector<std::uint8_t> literals((literalCount + 3) & ~3u);
    if (literalCount > 0) {
        const std::vector<DecoderEntry> table = decoderTable(literalStates, literalFreq);
        BackwardBits in(p, literalPayloadSize, literalBits);
        std::array<std::uint16_t, 4> state = literalState;
        for (size_t i = 0; i < literals.size(); i += 4) {
            in.refill();
            for (size_t j = 0; j < 4; ++j) {
                const DecoderEntry& e = table[state[j]];
                literals[i + j] = e.symbol;
                state[j] = std::uint16_t(e.delta + int(in.pull(e.bits)));
            }
        }
    }

    const qsizetype begin = output.size();
    const qsizetype end = begin + qsizetype(rawSize);
    // Grown once for the whole block, so the pointer taken next stays valid to the end. A throw
    // further down leaves the output at this larger size, so its contents are not to be used after
    // an error.
    output.resize(end);
    char* out = output.data();
    qsizetype pos = begin;
    size_t literalAt = 0;
    if (matchCount > 0) {
        const ValueDecoder l{decoderTable(lStates, lFreq), lExtraBits.data(), lBase.data()};
        const ValueDecoder m{decoderTable(mStates, mFreq), mExtraBits.data(), mBase.data()};
        const ValueDecoder d{decoderTable(dStates, dFreq), dExtraBits.data(), dBase.data()};
        BackwardBits in(p + literalPayloadSize, lmdPayloadSize, lmdBits);
        std::uint16_t ls = lState;
        std::uint16_t ms = mState;
        std::uint16_t ds = dState;
        qsizetype distance = 0;
        for (std::uint32_t i = 0; i < matchCount; ++i) {
            in.refill();
            const qsizetype lv = l.next(ls, in);
            const qsizetype mv = m.next(ms, in);
            const qsizetype dv = d.next(ds, in);
            // Distance 0 repeats the previous one.
            if (dv != 0) {
                distance = dv;
            }
            // Tested before either copy, so nothing is written past the block's raw size or read
            // past the literals. Padding literals at the end may stay unused.
            if (literalAt + size_t(lv) > literals.size() || end - pos < lv + mv) {
                throw LzfseError("LZFSE match runs past its literals or its block");
            }
            if (lv > 0) {
                std::memcpy(out + pos, literals.data() + literalAt, size_t(lv));
            }
            literalAt += size_t(lv);
            pos += lv;
            if (mv > 0) {
                if (distance <= 0 || distance > pos) {
                    throw LzfseError("LZFSE match reaches before the start of the output");
                }
                const char* from = out + pos - distance;
                // When source and target overlap the bytes are copied one by one, because later
                // ones repeat bytes just written: distance 1 and length 5 after an "a" add
                // "aaaaa".
                if (distance >= mv) {
                    std::memcpy(out + pos, from, size_t(mv));
                } else {
                    for (qsizetype k = 0; k < mv; ++k) {
                        out[pos + k] = from[k];
                    }
                }
                pos += mv;
            }
        }
    }
    if (pos != end) {
        throw LzfseError("LZFSE block ends before its raw size is written");
    }
}

QByteArray LzfseBlock::encode(QByteArrayView input, qsizetype from, qsizetype to, qsizetype& end) {
    const char* data = input.data();
    std::vector<std::uint8_t> literals;
    std::vector<Triple> triples;
    literals.reserve(size_t(std::min<qsizetype>(to - from, maxLiterals)));
    std::vector<std::int32_t> table(size_t(1) << hashBits, -1);
    // Enters the bytes before the block, as far back as a distance can reach, so that matches may
    // start in earlier blocks.
    for (qsizetype i = std::max<qsizetype>(0, from - maxD); i + minMatch <= from; ++i) {
        table[hash4(load32(data + i))] = std::int32_t(i);
    }
    // Literal runs longer than one triple carries go out as triples without a match.
    const auto pushRun = [&](qsizetype start, qsizetype stop, std::int32_t m, std::int32_t d) {
        literals.insert(literals.end(), data + start, data + stop);
        qsizetype run = stop - start;
        // A run of 700 goes out as 315, 315 and 70, and only the last part carries the match; the
        // distance of 0 in the others leaves the decoder's remembered one alone.
        while (run > maxL) {
            triples.push_back({maxL, 0, 0});
            run -= maxL;
        }
        std::int32_t lv = std::int32_t(run);
        // A match of 5000 becomes pieces of 2359, 2359 and 282. The later pieces have no literals
        // and repeat the distance with 0.
        while (m > maxM) {
            triples.push_back({lv, maxM, d});
            lv = 0;
            m -= maxM;
            d = 0;
        }
        triples.push_back({lv, m, d});
    };
    qsizetype literalStart = from;
    qsizetype i = from;
    std::int32_t previous = 0;
    // The margin covers what is added after the last check: up to three bytes at the end, too few
    // for a match, and up to three of padding.
    const qsizetype literalRoom = qsizetype(maxLiterals) - 8;
    while (i + minMatch <= to) {
        const qsizetype pending = i - literalStart;
        // Ends the block early before a limit is passed: `to` moves back to i, and the caller
        // learns through `end` where to go on. Pending literals are counted as well, since they
        // are not in the list yet.
        if (qsizetype(literals.size()) + pending >= literalRoom ||
            qsizetype(triples.size()) + pending / maxL + 4 >= qsizetype(maxMatches)) {
            to = i;
            break;
        }
        const std::uint32_t word = load32(data + i);
        const std::uint32_t h = hash4(word);
        const qsizetype candidate = table[h];
        table[h] = std::int32_t(i);
        if (candidate >= 0 && i - candidate <= maxD && load32(data + candidate) == word) {
            qsizetype length = minMatch;
            while (i + length < to && data[candidate + length] == data[i + length]) {
                ++length;
            }
            const std::int32_t distance = std::int32_t(i - candidate);
            // Long matches split into pieces that each need a triple; keep within the block's count.
            if (qsizetype(triples.size()) + pending / maxL + length / maxM + 4 >= qsizetype(maxMatches)) {
                to = i;
                break;
            }
            // A distance equal to the last one is sent as 0, which needs no extra bits. `previous`
            // follows the decoder's own `distance`; both start at 0 in each block, so the first
            // match names its distance.
            pushRun(literalStart, i, std::int32_t(length), distance == previous ? 0 : distance);
            previous = distance;
            const qsizetype stop = i + length;
            for (qsizetype j = i + 1; j + minMatch <= stop; j += 2) {
                table[hash4(load32(data + j))] = std::int32_t(j);
            }
            i = stop;
            literalStart = i;
        } else {
            ++i;
        }
    }
    end = to;
    if (to > literalStart || triples.empty()) {
        pushRun(literalStart, to, 0, 0);
    }
    // Fills the last round of four. Repeating a byte adds no new symbol to the table, and an empty
    // list is already a multiple of four, so back() is not called on it.
    while (literals.size() % 4 != 0) {
        literals.push_back(literals.back());
    }

    LzfseBlock b;
    b.rawSize = std::uint32_t(to - from);
    b.literalCount = std::uint32_t(literals.size());
    b.matchCount = std::uint32_t(triples.size());

    std::array<std::uint32_t, literalSymbols> literalCounts{};
    for (std::uint8_t c : literals)
        ++literalCounts[c];
    std::array<std::uint32_t, lSymbols> lCounts{};
    std::array<std::uint32_t, mSymbols> mCounts{};
    std::array<std::uint32_t, dSymbols> dCounts{};
    for (const Triple& t : triples) {
        ++lCounts[size_t(symbolOf(lBase, t.l))];
        ++mCounts[size_t(symbolOf(mBase, t.m))];
        ++dCounts[size_t(symbolOf(dBase, t.d))];
    }
    b.literalFreq = normalise(literalCounts, literalStates);
    b.lFreq = normalise(lCounts, lStates);
    b.mFreq = normalise(mCounts, mStates);
    b.dFreq = normalise(dCounts, dStates);

    ForwardBits literalOut;
    {
        const auto t = encoderTable(literalStates, b.literalFreq);
        // Coding starts from state 0, and the states it ends with become the decoder's first ones.
        // The literals are therefore taken last to first, with j counting down, the reverse of the
        // order in decode.
        std::array<int, 4> state{};
        for (qsizetype at = qsizetype(literals.size()) - 4; at >= 0; at -= 4) {
            for (int j = 3; j >= 0; --j) {
                encodeSymbol(state[size_t(j)], t, literals[size_t(at + j)], 0, 0, literalOut);
            }
        }
        for (size_t j = 0; j < 4; ++j)
            b.literalState[j] = std::uint16_t(state[j]);
    }
    const QByteArray literalPayload = literalOut.finish(b.literalBits);

    ForwardBits lmdOut;
    {
        const auto lt = encoderTable(lStates, b.lFreq);
        const auto mt = encoderTable(mStates, b.mFreq);
        const auto dt = encoderTable(dStates, b.dFreq);
        int ls = 0;
        int ms = 0;
        int ds = 0;
        // Backwards as well, and within a triple in the order d, m, l, so that decode reads l, m,
        // d.
        for (auto t = triples.rbegin(); t != triples.rend(); ++t) {
            const int dsym = symbolOf(dBase, t->d);
            encodeSymbol(ds, dt, dsym, std::uint64_t(t->d - dBase[size_t(dsym)]), dExtraBits[size_t(dsym)],
                         lmdOut);
            const int msym = symbolOf(mBase, t->m);
            encodeSymbol(ms, mt, msym, std::uint64_t(t->m - mBase[size_t(msym)]), mExtraBits[size_t(msym)],
                         lmdOut);
            const int lsym = symbolOf(lBase, t->l);
            encodeSymbol(ls, lt, lsym, std::uint64_t(t->l - lBase[size_t(lsym)]), lExtraBits[size_t(lsym)],
                         lmdOut);
        }
        b.lState = std::uint16_t(ls);
        b.mState = std::uint16_t(ms);
        b.dState = std::uint16_t(ds);
    }
    const QByteArray lmdPayload = lmdOut.finish(b.lmdBits);
    // Both sizes include the eight zero bytes at the front, and they must be set before writeV2
    // packs them into the header.
    b.literalPayloadSize = std::uint32_t(literalPayload.size());
    b.lmdPayloadSize = std::uint32_t(lmdPayload.size());

    QByteArray out = b.writeV2();
    out.append(literalPayload);
    out.append(lmdPayload);
    return out;
}

} // namespace vorlenk
