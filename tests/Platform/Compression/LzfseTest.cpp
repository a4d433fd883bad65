/*
 * Checks LZFSE compression and decompression against recorded streams, streams built by hand and
 * the encoder's own output. Small helpers write little-endian numbers, bit-packed tables and whole
 * blocks, so that HandBlock can state one tiny block under both header forms. blocksOf cuts a
 * finished stream back into blocks, and blockKinds and withFullHeaders build on it to name or
 * rewrite them. Generated inputs use fixed seeds, so a failure repeats on the next run. Malformed,
 * truncated and over-limit streams must end in LzfseError, not in partial output.
 */
#include "Platform/Compression/Lzfse.h"

#include "Platform/Compression/LzfseBlock.h"
#include "Platform/Compression/LzfseError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace vorlenk;

namespace {

// Lowest byte first: 0x01020304 becomes 04 03 02 01. Callers cast negative header fields to
// quint32, so they go out in two's complement, -4 as FC FF FF FF.
QByteArray le32(quint32 v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char(v >> (8 * i)));
    return b;
}
QByteArray le16(quint16 v) {
    return QByteArray{1, char(v & 0xFF)} + QByteArray{1, char(v >> 8)};
}
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(quint8(v)));
    return b;
}

const QByteArray endOfStream = QByteArrayLiteral("bvx$");

// Bits written first-bit-lowest, as the packed header's frequency table holds them.
struct BitWriter {
    QByteArray bytes;
    quint64 accum = 0;
    int count = 0;
    // Fewer than eight bits wait in accum between calls, so even a 14-bit code fits easily. The
    // value v must have no bits at or above n, or they would mix with the next code. Pushing 0b10
    // as two bits and then 0b001 as three leaves 0b00110 with a count of 5.
    void push(int n, quint64 v) {
        accum |= v << count;
        count += n;
        while (count >= 8) {
            bytes.append(char(accum & 0xFF));
            accum >>= 8;
            count -= 8;
        }
    }
    // Fills the last partial byte with zero bits. It does not clear the accumulator, so it is to
    // be called once, after the last push.
    QByteArray finish() {
        if (count > 0)
            bytes.append(char(accum & 0xFF));
        return bytes;
    }
};

// The frequency code of the packed header, from the format: 0 "00", 1 "10", 2 "001", 3 "101",
// 4..7 five bits "x011" with the value's two low bits at bits 3..4, 8..23 "0111" plus four bits,
// 24..1047 "1111" plus ten bits (first bit lowest).
void pushFrequency(BitWriter& w, int v) {
    switch (v) {
    case 0:
        w.push(2, 0b00);
        return;
    case 1:
        w.push(2, 0b10);
        return;
    case 2:
        w.push(3, 0b001);
        return;
    case 3:
        w.push(3, 0b101);
        return;
    default:
        break;
    }
    // From here v must lie in 4..1047. 5 gives 0b01011 in five bits, and 64 gives 40 << 4 | 15 =
    // 655 in fourteen. 1047 fills all ten value bits, so 1048 would spill into the next code.
    if (v < 8) {
        w.push(5, 0b011 | quint64(v - 4) << 3);
    } else if (v < 24) {
        w.push(8, 0b0111 | quint64(v - 8) << 4);
    } else {
        w.push(14, 0b1111 | quint64(v - 24) << 4);
    }
}

// One block "abba" + a match of 4 at distance 2, giving "abbababa". Literals 'a' and 'b' hold 512 of the
// 1024 literal states each (states 0..511 'a', 512..1023 'b', one bit read per literal); the literal
// length, match length and distance tables each give every state to one symbol (4, 4 and 2), so the
// triple reads no bits at all.
struct HandBlock {
    std::vector<int> lFreq = std::vector<int>(20, 0);
    std::vector<int> mFreq = std::vector<int>(20, 0);
    std::vector<int> dFreq = std::vector<int>(64, 0);
    std::vector<int> literalFreq = std::vector<int>(256, 0);
    QByteArray literalPayload;
    QByteArray lmdPayload;
    HandBlock() {
        lFreq[4] = 64;
        mFreq[4] = 64;
        dFreq[2] = 256;
        literalFreq['a'] = 512;
        literalFreq['b'] = 512;
        // Eight bytes, the last holding the four one-bit reads in its low half (read from the top: 1, 0,
        // 1, 1) under four unused zero bits: literal bit count -4.
        literalPayload = QByteArray(7, '\0') + bytes({0b0000'1011});
        lmdPayload = QByteArray(8, '\0');
    }
    static constexpr int literalBits = -4;
    // The starting states choose the four literals: 0 and 17 lie in the range of 'a', 512 and 600
    // in that of 'b', which spells abba. The match then copies from two bytes back, overlapping
    // what it writes, and adds baba.
    static constexpr std::array<int, 4> literalStates{0, 512, 600, 17};

    // Packed header: magic, raw size and three 64-bit fields make 32 bytes, then comes the
    // frequency table. Bit counts are stored plus 7 to stay non-negative, so -4 goes in as 3 and 0
    // as 7. The order of the tables (literal lengths, match lengths, distances, literals) is part
    // of the layout.
    QByteArray v2() const {
        BitWriter table;
        for (const auto* freq : {&lFreq, &mFreq, &dFreq, &literalFreq}) {
            for (int v : *freq)
                pushFrequency(table, v);
        }
        const QByteArray t = table.finish();
        const quint64 f0 =
            4ull | quint64(literalPayload.size()) << 20 | 1ull << 40 | quint64(literalBits + 7) << 60;
        const quint64 f1 = quint64(literalStates[0]) | quint64(literalStates[1]) << 10 |
                           quint64(literalStates[2]) << 20 | quint64(literalStates[3]) << 30 |
                           quint64(lmdPayload.size()) << 40 | 7ull << 60;
        // The literal length, match length and distance states sit from bit 32 up and are all 0
        // here. The low half holds the whole header size, table included, which is where the
        // literal payload starts.
        const quint64 f2 = quint64(32 + t.size());
        return QByteArrayLiteral("bvx2") + le32(8) + le32(quint32(f0)) + le32(quint32(f0 >> 32)) +
               le32(quint32(f1)) + le32(quint32(f1 >> 32)) + le32(quint32(f2)) + le32(quint32(f2 >> 32)) + t +
               literalPayload + lmdPayload;
    }
    // Full header: each field has its own width and the bit counts are stored as they are. The
    // frequencies start at byte 50: 32 bytes through the literal bit count, 8 of literal states,
    // then 4 + 6 for the other bit count and its three states. RefusesMalformedStreams patches
    // that offset, so a layout change must be carried over there.
    QByteArray v1() const {
        QByteArray h = QByteArrayLiteral("bvx1") + le32(8) +
                       le32(quint32(literalPayload.size() + lmdPayload.size())) + le32(4) + le32(1) +
                       le32(quint32(literalPayload.size())) + le32(quint32(lmdPayload.size())) +
                       le32(quint32(literalBits));
        for (int s : literalStates)
            h += le16(quint16(s));
        h += le32(0) + le16(0) + le16(0) + le16(0);
        for (const auto* freq : {&lFreq, &mFreq, &dFreq, &literalFreq}) {
            for (int v : *freq)
                h += le16(quint16(v));
        }
        return h + literalPayload + lmdPayload;
    }
};

// LZVN opcodes, one of each kind, and what they write.
QByteArray lzvnPayload() {
    return bytes({0xE0, 0x00}) + "ABCDEFGHIJKLMNOP" // 16 literals
           + bytes({0xE2}) + "xy"                   // 2 literals
           + bytes({0x08, 0x12})                    // match 4 at distance 18
           + bytes({0x46}) + "z"                    // 1 literal, match 3 at the previous distance
           + bytes({0x17, 0x1A, 0x00})              // match 5 at distance 26 (16-bit distance)
           + bytes({0xA1, 0x7C, 0x00})              // match 7 at distance 31 (14-bit distance)
           + bytes({0xF3})                          // match 3 at the previous distance
           + bytes({0x0E})                          // nothing
           + bytes({0xF0, 0x00})                    // match 16 at the previous distance
           + bytes({0x10, 0x01})                    // match 5 at distance 1: the last byte again
           + bytes({0x06, 0, 0, 0, 0, 0, 0, 0});    // end
}
// 62 bytes, the opcode lengths in order: 16 + 2 + 4 + 4 + 5 + 7 + 3 + 16 + 5. The raw size in the
// block header is taken from this string, so a change to the payload needs the matching change
// here.
const QByteArray lzvnOutput = "ABCDEFGHIJKLMNOPxyABCDzFGHABCDEABCDEFGHIJKLMNOPxyABCDzFGHHHHHH";

QByteArray lzvnBlock(const QByteArray& payload, quint32 raw) {
    return QByteArrayLiteral("bvxn") + le32(raw) + le32(quint32(payload.size())) + payload;
}

QByteArray randomBytes(qsizetype n, quint32 seed) {
    QRandomGenerator rng(seed);
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}

QByteArray jsonLike(int records) {
    QByteArray b;
    QRandomGenerator rng(7);
    for (int i = 0; i < records; ++i) {
        b += R"({"completion":0,"createdAt":)" + QByteArray::number(7e8 + rng.bounded(1000000)) +
             R"(,"id":")" + QByteArray::number(rng.generate64(), 16) +
             QByteArray::number(rng.generate64(), 16) +
             R"(","isAnytime":true,"isCompleted":false,"tagIds":[],"title":"Task )" + QByteArray::number(i) +
             "\"},";
    }
    return b;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

// A stream cut into its blocks, each whole (magic, header and payload), the end of stream last.
std::vector<QByteArray> blocksOf(const QByteArray& stream) {
    std::vector<QByteArray> blocks;
    qsizetype at = 0;
    // Reads four bytes little-endian from the current block. The quint8 casts matter: a plain char
    // may be signed, and a byte such as 0xF0 would then set all the higher bits too.
    const auto word = [&](qsizetype offset) {
        return qsizetype(quint8(stream[at + offset])) | qsizetype(quint8(stream[at + offset + 1])) << 8 |
               qsizetype(quint8(stream[at + offset + 2])) << 16 |
               qsizetype(quint8(stream[at + offset + 3])) << 24;
    };
    while (at + 4 <= stream.size()) {
        const QByteArray magic = stream.mid(at, 4);
        // The end marker is its magic alone, and a magic without a branch below is stepped over by
        // the same 4 bytes. A stored block of 5 bytes takes 8 + 5 = 13. bvx1 has no branch, so the
        // output of withFullHeaders cannot be cut up here.
        qsizetype size = 4;
        if (magic == "bvx-") {
            size = 8 + word(4);
        } else if (magic == "bvxn") {
            size = 12 + word(8);
        } else if (magic == "bvx2") {
            qsizetype header = 0;
            const LzfseBlock block = LzfseBlock::readV2(QByteArrayView(stream).sliced(at), header);
            size = header + block.literalPayloadSize + block.lmdPayloadSize;
        }
        blocks.push_back(stream.mid(at, size));
        at += size;
    }
    return blocks;
}

std::vector<QByteArray> blockKinds(const QByteArray& stream) {
    std::vector<QByteArray> kinds;
    for (const QByteArray& block : blocksOf(stream))
        kinds.push_back(block.left(4));
    return kinds;
}

// The same stream with every packed entropy-coded header written out in full ("bvx1").
QByteArray withFullHeaders(const QByteArray& stream) {
    QByteArray out;
    for (const QByteArray& block : blocksOf(stream)) {
        if (!block.startsWith("bvx2")) {
            out += block;
            continue;
        }
        qsizetype header = 0;
        const LzfseBlock b = LzfseBlock::readV2(block, header);
        // bvx1 gives the size of both payloads together, which is whatever follows the packed
        // header in the block. The payload itself is copied untouched at the end, since only the
        // header form differs. The field order has to agree with HandBlock::v1.
        out += QByteArrayLiteral("bvx1") + le32(b.rawSize) + le32(quint32(block.size() - header)) +
               le32(b.literalCount) + le32(b.matchCount) + le32(b.literalPayloadSize) +
               le32(b.lmdPayloadSize) + le32(quint32(b.literalBits));
        for (quint16 state : b.literalState)
            out += le16(state);
        out += le32(quint32(b.lmdBits)) + le16(b.lState) + le16(b.mState) + le16(b.dState);
        for (quint16 v : b.lFreq)
            out += le16(v);
        for (quint16 v : b.mFreq)
            out += le16(v);
        for (quint16 v : b.dFreq)
            out += le16(v);
        for (quint16 v : b.literalFreq)
            out += le16(v);
        out += block.mid(header);
    }
    return out;
}

} // namespace

TEST(LzfseTest, DecodesStreamsAnotherEncoderWrote) {
    const QDir dir(QStringLiteral(VORLENK_COMPRESSION_VECTORS));
    const QStringList streams = dir.entryList({QStringLiteral("*.lzfse")}, QDir::Files, QDir::Name);
    // An empty or missing directory stops the test here. The 8 files are the 6, 1 and 1
    // first-block kinds counted at the end, so a new vector changes both places.
    ASSERT_EQ(streams.size(), 8);
    std::vector<QByteArray> kinds;
    for (const QString& name : streams) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray stream = readFile(dir.filePath(name));
        const QByteArray original = readFile(dir.filePath(QString(name).replace(".lzfse", ".bin")));
        kinds.push_back(stream.left(4));
        QByteArray decoded;
        EXPECT_NO_THROW(decoded = Lzfse::decompress(stream));
        EXPECT_EQ(decoded.size(), original.size());
        EXPECT_TRUE(decoded == original);
        // Whatever the other encoder read, ours writes back readably.
        EXPECT_TRUE(Lzfse::decompress(Lzfse::compress(original)) == original);
    }
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "bvx2"), 6);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "bvxn"), 1);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "bvx-"), 1);
}

// Our own streams hold every kind of block the encoder writes, and each reads back; entropy-coded blocks
// read back the same with their headers written out in full.
TEST(LzfseTest, RoundTripsEveryBlockKind) {
    struct Case {
        const char* name;
        QByteArray input;
        std::set<QByteArray> kinds;
        size_t atLeast = 1;
    };
    const QByteArray text = "the quick brown fox jumps over the lazy dog, the quick brown fox jumps again";
    const std::vector<Case> cases = {
        {"nothing", "", {"bvx$"}, 0},
        {"short text as lzvn", text, {"bvxn", "bvx$"}},
        {"short random stored", randomBytes(300, 4), {"bvx-", "bvx$"}},
        {"long random stored", randomBytes(6000, 5), {"bvx-", "bvx$"}},
        {"json entropy-coded", jsonLike(400), {"bvx2", "bvx$"}},
        {"several entropy-coded blocks", jsonLike(3000), {"bvx2", "bvx$"}, 3},
        {"stored between coded",
         jsonLike(100) + randomBytes(1200000, 6) + jsonLike(100),
         {"bvx2", "bvx-", "bvx$"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stream = Lzfse::compress(c.input);
        const std::vector<QByteArray> kinds = blockKinds(stream);
        // The set drops repeats, so it tells which kinds occur but not how many blocks there are.
        // The count check does that: the case with atLeast 3 needs 4 blocks, the end marker being
        // the extra one.
        EXPECT_EQ(std::set<QByteArray>(kinds.begin(), kinds.end()), c.kinds);
        EXPECT_EQ(kinds.back(), "bvx$");
        EXPECT_GE(kinds.size(), c.atLeast + 1);
        EXPECT_TRUE(Lzfse::decompress(stream) == c.input);
        EXPECT_TRUE(Lzfse::decompress(withFullHeaders(stream)) == c.input);
    }
}

TEST(LzfseTest, DecodesEveryBlockKindWrittenByHand) {
    struct Case {
        const char* name;
        QByteArray stream;
        QByteArray expected;
    };
    const HandBlock block;
    // In the last case the first two blocks write 11 bytes, xyz and abbababa. Opcode 0x38 0x0B
    // then copies 10 bytes from distance 11, so it starts at the very first byte and gives
    // xyzabbabab.
    const std::vector<Case> cases = {
        {"empty stream", endOfStream, ""},
        {"stored", QByteArrayLiteral("bvx-") + le32(5) + "hello" + endOfStream, "hello"},
        {"lzvn", lzvnBlock(lzvnPayload(), quint32(lzvnOutput.size())) + endOfStream, lzvnOutput},
        {"lzfse packed header", block.v2() + endOfStream, "abbababa"},
        {"lzfse full header", block.v1() + endOfStream, "abbababa"},
        // A later block's match may reach back into an earlier block.
        {"blocks in a row",
         QByteArrayLiteral("bvx-") + le32(3) + "xyz" + block.v2() +
             lzvnBlock(bytes({0x38, 0x0B}) + bytes({0x06, 0, 0, 0, 0, 0, 0, 0}), 10) + endOfStream,
         "xyzabbababaxyzabbabab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lzfse::decompress(c.stream), c.expected);
    }
}

TEST(LzfseTest, RefusesMalformedStreams) {
    const HandBlock block;
    QByteArray badState = block.v2();
    badState[24 + 4] = char(0x40); // l_state (bits 32.. of the third packed field) = 64 of 64 states
    QByteArray tooManyFreq = block.v1();
    tooManyFreq[50] = char(65); // l_freq[0] = 65: the frequencies now add up to more than 64 states
    // The undefined opcode is followed by a valid end and a raw size of 0, so a decoder that
    // skipped it would accept the block. The lzvn block without its end declares the 3 bytes it
    // does write, so the sizes agree and just the end opcode is absent.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"no end of stream", QByteArrayLiteral("bvx-") + le32(1) + "a"},
        {"unknown block", QByteArrayLiteral("bvx?") + endOfStream},
        {"bytes after the end", endOfStream + "x"},
        {"stored block longer than the data", QByteArrayLiteral("bvx-") + le32(100) + "abc" + endOfStream},
        {"lzvn undefined opcode", lzvnBlock(bytes({0x1E, 0x06, 0, 0, 0, 0, 0, 0, 0}), 0) + endOfStream},
        {"lzvn match before the start",
         lzvnBlock(bytes({0x08, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0}), 4) + endOfStream},
        {"lzvn writes more than its block",
         lzvnBlock(bytes({0xE3, 'a', 'b', 'c', 0x06, 0, 0, 0, 0, 0, 0, 0}), 2) + endOfStream},
        {"lzvn writes less than its block",
         lzvnBlock(bytes({0xE3, 'a', 'b', 'c', 0x06, 0, 0, 0, 0, 0, 0, 0}), 9) + endOfStream},
        {"lzvn without its end", lzvnBlock(bytes({0xE3, 'a', 'b', 'c'}), 3) + endOfStream},
        {"lzfse state out of range", badState + endOfStream},
        {"lzfse frequencies over the states", tooManyFreq + endOfStream},
        {"lzfse raw size disagrees",
         [&] {
             QByteArray b = block.v2();
             b[4] = 9;
             return b + endOfStream;
         }()},
    };
    for (const auto& [name, stream] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Lzfse::decompress(stream), LzfseError);
    }
}

TEST(LzfseTest, RefusesEveryCutOfAValidStream) {
    const QByteArray input = jsonLike(60) + randomBytes(300, 3);
    for (const QByteArray& stream :
         {Lzfse::compress(input), Lzfse::compress(input.left(1000)), HandBlock().v2() + endOfStream}) {
        // Starts at the empty stream and stops one byte short of the whole, so a cut inside the
        // closing bvx$ must be refused too. Each length is decoded from scratch, so the work grows
        // with the square of the stream size; keep the inputs small.
        for (qsizetype cut = 0; cut < stream.size(); ++cut) {
            EXPECT_THROW(Lzfse::decompress(stream.left(cut)), LzfseError) << "cut at " << cut;
        }
    }
}

TEST(LzfseTest, RefusesOutputBeyondTheLimit) {
    const QByteArray stream = Lzfse::compress(QByteArray(100000, 'a'));
    // The limit counts decompressed bytes and is inclusive: exactly 100000 passes, one less
    // throws.
    EXPECT_EQ(Lzfse::decompress(stream, 100000).size(), 100000);
    EXPECT_THROW(Lzfse::decompress(stream, 99999), LzfseError);
}

TEST(LzfseTest, RoundTripsAndCompresses) {
    struct Case {
        const char* name;
        QByteArray input;
        double maxRatio;
    };
    QByteArray repeated;
    // 7 and 13 share no factor, so i * 7 % 13 runs through 0, 7, 1, 8 and on over all 13 letters
    // before it repeats: a period of 13 bytes.
    for (int i = 0; i < 200000; ++i)
        repeated += char('a' + (i * 7 % 13));
    const std::vector<Case> cases = {
        {"empty", "", 10},
        {"one byte", "x", 20},
        {"short text", "the quick brown fox jumps over the lazy dog, the quick brown fox", 1.2},
        {"small json", jsonLike(20), 0.8},
        {"random", randomBytes(70000, 1), 1.01},
        {"one byte repeated", QByteArray(3 << 20, 'z'), 0.01},
        {"short period", repeated, 0.05},
        {"json", jsonLike(20000), 0.4},
        {"mixed", randomBytes(5000, 2) + jsonLike(3000) + randomBytes(5000, 2), 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray stream = Lzfse::compress(c.input);
        EXPECT_EQ(Lzfse::decompress(stream), c.input);
        // The 16 bytes on top leave room for headers on tiny inputs, and the empty input counts as
        // one byte: it may take 10 * 1 + 16 = 26 bytes. The 3 MiB run of one letter may take about
        // 31 kB.
        EXPECT_LE(double(stream.size()), c.maxRatio * double(std::max<qsizetype>(c.input.size(), 1)) + 16);
    }
}
