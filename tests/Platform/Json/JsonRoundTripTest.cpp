/*
 * Generates random JSON values and checks that writing, reading and writing again changes neither
 * the value nor the text. One test does this with CanonicalJson on bytes, the other with AnyJSON
 * on a QString. Both draw from the same generator, which mixes ordinary values with those at the
 * edges of number ranges and of Unicode. Seeds are fixed, so a failure comes back on the next run
 * of the same build.
 */
#include "Platform/Json/AnyJSON.h"
#include "Platform/Json/CanonicalJson.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace vorlenk;

namespace {

// Random JSON values from a fixed seed, leaning on the places where text and values part ways.
class RandomJson {
public:
    explicit RandomJson(std::uint64_t seed) : random_(seed) {}

    // Cases 7 and 8 are the containers, and pick(7) cannot reach them, so at depth 0 only scalars
    // are drawn and the recursion ends. Each container passes on depth - 1: value(4) nests at most
    // four containers. Containers hold up to five draws and may be empty.
    JsonValue value(int depth) {
        switch (pick(depth > 0 ? 9 : 7)) {
        case 0:
            return JsonValue();
        case 1:
            return JsonValue(pick(2) == 1);
        case 2:
            return integer();
        case 3:
            // Gives 2^64 - 1 down to 2^64 - 1000, all beyond the signed 64-bit range.
            return JsonValue(static_cast<unsigned long long>(std::numeric_limits<std::uint64_t>::max() -
                                                             static_cast<std::uint64_t>(pick(1000))));
        case 4:
        case 5:
            return floating();
        case 6:
            return text();
        case 7: {
            JsonArray array;
            for (int i = pick(6); i > 0; --i) {
                array.append(value(depth - 1));
            }
            return array;
        }
        default: {
            JsonObject object;
            for (int i = pick(6); i > 0; --i) {
                object.insert(text(), value(depth - 1));
            }
            return object;
        }
        }
    }

private:
    // Uniform over 0 to count - 1, so count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    JsonValue integer() {
        constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t twoTo53 = std::int64_t(1) << 53;
        // From -2 to 2, to land on both sides of 2^53, where doubles stop holding every whole
        // number.
        const std::int64_t offset = pick(5) - 2;
        switch (pick(5)) {
        case 0:
            return JsonValue(static_cast<long long>(twoTo53 + offset));
        case 1:
            return JsonValue(static_cast<long long>(-twoTo53 + offset));
        case 2:
            return JsonValue(static_cast<long long>(max - pick(3)));
        case 3:
            return JsonValue(static_cast<long long>(std::numeric_limits<std::int64_t>::min() + pick(3)));
        default:
            // Any 64-bit pattern, taken as a signed number.
            return JsonValue(static_cast<long long>(random_()));
        }
    }

    JsonValue floating() {
        switch (pick(10)) {
        case 0:
            return -0.0;
        case 1:
            // Subnormal numbers, from the smallest positive double up to 1000 times it.
            return std::numeric_limits<double>::denorm_min() * (pick(1000) + 1);
        case 2:
            return -std::numeric_limits<double>::max() / (pick(10) + 1);
        case 3:
            // Steps of 2, because doubles above 2^53 are 2 apart: adding 1 there would not give a
            // new number.
            return 9007199254740992.0 + 2 * (pick(5) - 2);
        case 4:
            return 9223372036854775808.0 * (pick(2) ? 1 : -1);
        case 5:
            return std::ldexp(static_cast<double>(pick(1 << 20)),
                              pick(80) - 20); // whole and not, both sides of 1e15
        case 6:
            // One below 1e15, 1e15 itself or one above, across the border where the written form
            // changes.
            return 999999999999999.0 + pick(3);
        default: {
            // Any finite bit pattern.
            for (;;) {
                // Infinities and NaN have no JSON form. They take up one pattern in 2048, so a
                // second draw is rare.
                const double number = std::bit_cast<double>(random_());
                if (std::isfinite(number)) {
                    return number;
                }
            }
        }
        }
    }

    QString text() {
        static const char32_t specials[] = {
            U'"',   U'\\',  U'/',   U'\b',  U'\f',  U'\n',   U'\r',   U'\t',    0x00,   0x01,   0x1F,  0x7F,
            0xFEFF, 0xE000, 0xFF61, 0xFFFD, 0xFFFF, 0x10000, 0x1F600, 0x10FFFF, 0x0301, 0x00E9, 0x2028};
        QString text;
        for (int i = pick(8); i > 0; --i) {
            char32_t c;
            switch (pick(4)) {
            case 0:
                c = specials[pick(std::size(specials))];
                break;
            case 1:
                c = U'a' + pick(26);
                break;
            case 2: {
                // Any scalar value of the Basic Multilingual Plane, surrogates left out.
                c = static_cast<char32_t>(pick(0xF800));
                // Draws stop at 0xF7FF, as many values as the plane has without its 0x800
                // surrogates. Those from 0xD800 up move past the gap: 0xD800 becomes 0xE000 and
                // 0xF7FF becomes 0xFFFF.
                c = c >= 0xD800 ? c + 0x800 : c;
                break;
            }
            default:
                // Up to 0x10FFFF, the last code point; fromUcs4 turns each of these into a
                // surrogate pair.
                c = 0x10000 + pick(0x100000);
            }
            text += QString::fromUcs4(&c, 1);
        }
        return text;
    }

    // Every draw advances this one engine, so adding or reordering a draw changes all values after
    // it.
    std::mt19937_64 random_;
};

} // namespace

TEST(JsonRoundTripTest, WriteReadWriteKeepsBytesAndValue) {
    RandomJson random(20240501);
    for (int i = 0; i < 3000; ++i) {
        const JsonValue value = random.value(4);
        const QByteArray first = CanonicalJson::write(value);
        const JsonValue read = CanonicalJson::parse(QByteArrayView(first));
        ASSERT_EQ(read, value) << first.constData();
        ASSERT_EQ(CanonicalJson::write(read), first);
    }
}

TEST(JsonRoundTripTest, FreeFormValuesKeepTextAndValue) {
    RandomJson random(7);
    for (int i = 0; i < 3000; ++i) {
        // The comparison starts from the converted value, so whatever the conversion to AnyJSON
        // changes does not count as a round-trip failure.
        const AnyJSON value = AnyJSON::fromJsonValue(random.value(4));
        const QString first = value.jsonString();
        const std::optional<AnyJSON> read = AnyJSON::fromJsonString(first);
        ASSERT_TRUE(read) << first.toStdString();
        ASSERT_EQ(*read, value) << first.toStdString();
        ASSERT_EQ(read->jsonString(), first);
    }
}
