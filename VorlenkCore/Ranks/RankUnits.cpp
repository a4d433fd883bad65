/*
 * Does exact arithmetic on unsigned integers held as 32-bit limbs, widening to 64 bits for each
 * step so that carries and borrows are not lost. Every result is left without a zero limb on top,
 * because the zero test and the ordering both read meaning from the number of limbs. Conversions
 * to and from base-36 digits and to decimal text work in the largest groups that fit one limb, so
 * a long value needs few passes over its limbs.
 */
#include "VorlenkCore/Ranks/RankUnits.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Powers 0 to 6 of 36. The sixth is the last one that fits in 32 bits, which is why digits are
// handled six at a time.
constexpr std::uint32_t power36[7] = {1, 36, 1296, 46656, 1679616, 60466176, 2176782336u};

} // namespace

RankUnits::RankUnits(std::uint64_t value) {
    while (value != 0) {
        m_limbs.push_back(std::uint32_t(value));
        value >>= 32;
    }
}

// Needed wherever a result can be shorter than its input; a zero left on top would make isZero()
// and the ordering wrong.
void RankUnits::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0)
        m_limbs.pop_back();
}

RankUnits RankUnits::operator+(const RankUnits& other) const {
    RankUnits sum;
    const std::size_t n = std::max(m_limbs.size(), other.m_limbs.size());
    sum.m_limbs.reserve(n + 1);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t a = i < m_limbs.size() ? m_limbs[i] : 0;
        const std::uint64_t b = i < other.m_limbs.size() ? other.m_limbs[i] : 0;
        const std::uint64_t s = a + b + carry;
        sum.m_limbs.push_back(std::uint32_t(s));
        carry = s >> 32;
    }
    if (carry != 0)
        sum.m_limbs.push_back(std::uint32_t(carry));
    return sum;
}

// Borrows limb by limb, then trims. For 2^32 - 1 the limbs {0, 1} lose 1: the low limb becomes
// 0xFFFFFFFF with a borrow, the high one becomes 0 and is dropped.
RankUnits RankUnits::operator-(const RankUnits& other) const {
    RankUnits difference = *this;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.m_limbs.size(); ++i) {
        const std::int64_t b = i < other.m_limbs.size() ? other.m_limbs[i] : 0;
        std::int64_t d = std::int64_t(difference.m_limbs[i]) - b - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0)
            d += std::int64_t(1) << 32;
        difference.m_limbs[i] = std::uint32_t(d);
    }
    difference.trim();
    return difference;
}

RankUnits RankUnits::operator*(std::uint32_t factor) const {
    RankUnits product;
    if (factor == 0 || isZero())
        return product;
    product.m_limbs.reserve(m_limbs.size() + 1);
    std::uint64_t carry = 0;
    for (std::uint32_t limb : m_limbs) {
        // Cannot overflow: the largest limb times the largest factor plus the largest carry is
        // still below 2^64.
        const std::uint64_t p = std::uint64_t(limb) * factor + carry;
        product.m_limbs.push_back(std::uint32_t(p));
        carry = p >> 32;
    }
    if (carry != 0)
        product.m_limbs.push_back(std::uint32_t(carry));
    return product;
}

RankUnits RankUnits::operator*(std::uint64_t factor) const {
    RankUnits high = *this * std::uint32_t(factor >> 32);
    // A zero limb put at the bottom multiplies by 2^32. Zero must stay without limbs, so it is
    // skipped.
    if (!high.isZero())
        high.m_limbs.insert(high.m_limbs.begin(), 0);
    return *this * std::uint32_t(factor) + high;
}

RankUnits RankUnits::operator>>(unsigned bits) const {
    const std::size_t whole = bits / 32;
    const unsigned rest = bits % 32;
    RankUnits shifted;
    if (whole >= m_limbs.size())
        return shifted;
    shifted.m_limbs.assign(m_limbs.begin() + std::ptrdiff_t(whole), m_limbs.end());
    // A shift by whole limbs must not enter the loop, since next << 32 on a 32-bit value is
    // undefined.
    if (rest != 0) {
        for (std::size_t i = 0; i < shifted.m_limbs.size(); ++i) {
            const std::uint32_t next = i + 1 < shifted.m_limbs.size() ? shifted.m_limbs[i + 1] : 0;
            shifted.m_limbs[i] = (shifted.m_limbs[i] >> rest) | (next << (32 - rest));
        }
    }
    shifted.trim();
    return shifted;
}

RankUnits::Division RankUnits::dividedBy(std::uint32_t divisor) const {
    Division result{RankUnits(), 0};
    result.quotient.m_limbs.resize(m_limbs.size());
    std::uint64_t remainder = 0;
    // Long division from the top limb down. The remainder stays below the divisor, so each partial
    // quotient fits in one limb.
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | m_limbs[i];
        result.quotient.m_limbs[i] = std::uint32_t(current / divisor);
        remainder = current % divisor;
    }
    result.quotient.trim();
    result.remainder = std::uint32_t(remainder);
    return result;
}

RankUnits RankUnits::powerOf36(int exponent) {
    return RankUnits(1).timesPowerOf36(exponent);
}

// Exponent 8 multiplies by 36^6 and then by 36^2. A zero or negative exponent leaves the value
// unchanged.
RankUnits RankUnits::timesPowerOf36(int exponent) const {
    RankUnits value = *this;
    while (exponent > 5) {
        value = value * power36[6];
        exponent -= 6;
    }
    if (exponent > 0)
        value = value * power36[exponent];
    return value;
}

RankUnits RankUnits::fromDigitValues(const std::vector<int>& values) {
    RankUnits value;
    std::size_t i = 0;
    while (i < values.size()) {
        const std::size_t group = std::min<std::size_t>(6, values.size() - i);
        std::uint32_t chunk = 0;
        for (std::size_t k = 0; k < group; ++k)
            chunk = chunk * 36 + std::uint32_t(values[i + k]);
        // The last group may be shorter, so the scale follows its length: eight digits are taken
        // as six, then two scaled by 36^2.
        value = value * power36[group] + RankUnits(chunk);
        i += group;
    }
    return value;
}

// Fills the list from its end, since division yields the lowest digits first. Unused leading
// places stay 0: 37 with a count of 3 gives 0, 1, 1.
std::vector<int> RankUnits::toDigitValues(int count) const {
    std::vector<int> values(std::size_t(std::max(count, 0)), 0);
    RankUnits rest = *this;
    int remaining = count;
    while (remaining > 0) {
        const int group = std::min(remaining, 6);
        const Division division = rest.dividedBy(power36[group]);
        std::uint32_t chunk = division.remainder;
        for (int k = 0; k < group; ++k) {
            values[std::size_t(remaining - 1 - k)] = int(chunk % 36);
            chunk /= 36;
        }
        rest = division.quotient;
        remaining -= group;
    }
    return values;
}

QString RankUnits::decimalText() const {
    if (isZero())
        return QStringLiteral("0");
    std::vector<std::uint32_t> groups;
    RankUnits rest = *this;
    while (!rest.isZero()) {
        const Division division = rest.dividedBy(1000000000u);
        groups.push_back(division.remainder);
        rest = division.quotient;
    }
    QString text = QString::number(groups.back());
    // Groups below the top one keep their leading zeros: 5000000007 splits into 5 and 7 and reads
    // "5" followed by "000000007".
    for (std::size_t i = groups.size() - 1; i-- > 0;)
        text += QStringLiteral("%1").arg(groups[i], 9, 10, QLatin1Char('0'));
    return text;
}

std::strong_ordering RankUnits::operator<=>(const RankUnits& other) const {
    // With no zero limb on top, the longer number is the greater one.
    if (m_limbs.size() != other.m_limbs.size())
        return m_limbs.size() <=> other.m_limbs.size();
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        if (m_limbs[i] != other.m_limbs[i])
            return m_limbs[i] <=> other.m_limbs[i];
    }
    return std::strong_ordering::equal;
}

} // namespace vorlenk
