#include "Platform/Compression/Lzvn.h"

#include "Platform/Compression/LzfseError.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vorlenk {

namespace {

constexpr quint8 endOfStream = 0x06;
constexpr qsizetype endOfStreamSize = 8;
constexpr int lzvnMinMatch = 4;
constexpr qsizetype maxDistance = 65535;
constexpr int lzvnHashBits = 14;

quint32 lzvnRead32(const char* p) {
    quint32 value;
    std::memcpy(&value, p, 4);
    return value;
}

quint32 lzvnHash4(quint32 word) {
    return (word * 2654435761u) >> (32 - lzvnHashBits);
}

void put(QByteArray& out, int byte) {
    out.append(char(quint8(byte)));
}

void putLiterals(QByteArray& out, const char* from, qsizetype count) {
    while (count > 0) {
        const qsizetype chunk = std::min<qsizetype>(count, 271);
        if (chunk >= 16) {
            put(out, 0xE0);
            put(out, int(chunk - 16));
        } else {
            put(out, 0xE0 | int(chunk));
        }
        out.append(from, chunk);
        from += chunk;
        count -= chunk;
    }
}

// Match bytes at the previous distance, after the first opcode of a match has set it.
void putRepeat(QByteArray& out, qsizetype length) {
    while (length > 0) {
        const qsizetype chunk = std::min<qsizetype>(length, 271);
        if (chunk >= 16) {
            put(out, 0xF0);
            put(out, int(chunk - 16));
        } else {
            put(out, 0xF0 | int(chunk));
        }
        length -= chunk;
    }
}

void putMatch(QByteArray& out, qsizetype distance, qsizetype length, qsizetype& previous) {
    if (distance == previous) {
        putRepeat(out, length);
        return;
    }
    qsizetype first;
    if (distance < 0x600) {
        first = std::min<qsizetype>(length, 10);
        put(out, int(((first - 3) << 3) | (distance >> 8)));
        put(out, int(distance & 0xFF));
    } else if (distance < 0x4000) {
        first = std::min<qsizetype>(length, 34);
        const quint16 word = quint16((distance << 2) | ((first - 3) & 3));
        put(out, int(0xA0 | ((first - 3) >> 2)));
        put(out, word & 0xFF);
        put(out, word >> 8);
    } else {
        first = std::min<qsizetype>(length, 10);
        put(out, int(((first - 3) << 3) | 7));
        put(out, int(distance & 0xFF));
        put(out, int(distance >> 8));
    }
    previous = distance;
    putRepeat(out, length - first);
}

} // namespace

void Lzvn::decode(QByteArrayView payload, qsizetype rawSize, QByteArray& output) {
    const auto* src = reinterpret_cast<const quint8*>(payload.data());
    const qsizetype srcSize = payload.size();
    const qsizetype begin = output.size();
    const qsizetype end = begin + rawSize;
    output.resize(end);
    char* out = output.data();
    qsizetype at = 0;
    qsizetype pos = begin;
    qsizetype distance = 0;
    const auto need = [&](qsizetype bytes) {
        if (srcSize - at < bytes) {
            throw LzfseError("LZVN payload ends inside an opcode");
        }
    };
    while (true) {
        need(1);
        const quint8 op = src[at];
        qsizetype literals = 0;
        qsizetype match = 0;
        qsizetype size = 1;
        bool newDistance = false;
        qsizetype nextDistance = distance;
        if (op == endOfStream) {
            need(endOfStreamSize);
            break;
        }
        if (op == 0x0E || op == 0x16) {
            at += 1;
            continue;
        }
        if (op == 0x1E || op == 0x26 || op == 0x2E || op == 0x36 || op == 0x3E || (op & 0xF0) == 0x70) {
            throw LzfseError("LZVN payload holds an undefined opcode");
        }
        if (op == 0xE0) {
            need(2);
            literals = qsizetype(src[at + 1]) + 16;
            size = 2;
        } else if ((op & 0xF0) == 0xE0) {
            literals = op & 0x0F;
        } else if (op == 0xF0) {
            need(2);
            match = qsizetype(src[at + 1]) + 16;
            size = 2;
        } else if ((op & 0xF0) == 0xF0) {
            match = op & 0x0F;
        } else if ((op & 0xE0) == 0xA0) {
            need(3);
            const quint16 word = quint16(src[at + 1] | (src[at + 2] << 8));
            literals = (op >> 3) & 3;
            match = (((op & 7) << 2) | (word & 3)) + 3;
            nextDistance = word >> 2;
            newDistance = true;
            size = 3;
        } else {
            literals = op >> 6;
            match = ((op >> 3) & 7) + 3;
            switch (op & 7) {
            case 6:
                break;
            case 7:
                need(3);
                nextDistance = src[at + 1] | (src[at + 2] << 8);
                newDistance = true;
                size = 3;
                break;
            default:
                need(2);
                nextDistance = ((op & 7) << 8) | src[at + 1];
                newDistance = true;
                size = 2;
                break;
            }
        }
        need(size + literals);
        if (end - pos < literals + match) {
            throw LzfseError("LZVN payload writes past its block");
        }
        if (literals > 0) {
            std::memcpy(out + pos, src + at + size, size_t(literals));
        }
        at += size + literals;
        pos += literals;
        if (newDistance) {
            distance = nextDistance;
        }
        if (match > 0) {
            if (distance <= 0 || distance > pos) {
                throw LzfseError("LZVN match reaches before the start of the output");
            }
            const char* from = out + pos - distance;
            if (distance >= match) {
                std::memcpy(out + pos, from, size_t(match));
            } else {
                for (qsizetype i = 0; i < match; ++i) {
                    out[pos + i] = from[i];
                }
            }
            pos += match;
        }
    }
    if (pos != end) {
        throw LzfseError("LZVN payload ends before its block is complete");
    }
}

QByteArray Lzvn::encode(QByteArrayView input, qsizetype from, qsizetype to) {
    const char* data = input.data();
    QByteArray out;
    out.reserve((to - from) / 2 + 16);
    std::vector<qsizetype> table(size_t(1) << lzvnHashBits, -1);
    // Positions before the block may be matched: index the window that reaches into it.
    for (qsizetype i = std::max<qsizetype>(0, from - maxDistance); i + lzvnMinMatch <= from; ++i) {
        table[lzvnHash4(lzvnRead32(data + i))] = i;
    }
    qsizetype previous = 0;
    qsizetype literalStart = from;
    qsizetype i = from;
    while (i + lzvnMinMatch <= to) {
        const quint32 word = lzvnRead32(data + i);
        const quint32 h = lzvnHash4(word);
        const qsizetype candidate = table[h];
        table[h] = i;
        if (candidate >= 0 && i - candidate <= maxDistance && lzvnRead32(data + candidate) == word) {
            qsizetype length = lzvnMinMatch;
            while (i + length < to && data[candidate + length] == data[i + length]) {
                ++length;
            }
            putLiterals(out, data + literalStart, i - literalStart);
            putMatch(out, i - candidate, length, previous);
            const qsizetype stop = i + length;
            for (qsizetype j = i + 1; j + lzvnMinMatch <= stop && j + lzvnMinMatch <= to; ++j) {
                table[lzvnHash4(lzvnRead32(data + j))] = j;
            }
            i = stop;
            literalStart = i;
        } else {
            ++i;
        }
    }
    putLiterals(out, data + literalStart, to - literalStart);
    put(out, endOfStream);
    out.append(endOfStreamSize - 1, '\0');
    return out;
}

} // namespace vorlenk
