#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <vector>

namespace vorlenk {

// An exact unsigned integer for positions in the rank space at high precision (up to 512 base-36
// digits). 32-bit limbs, least significant first, never a zero limb on top; zero has no limbs.
class RankUnits {
public:
    RankUnits() = default;
    explicit RankUnits(std::uint64_t value);

    bool isZero() const { return m_limbs.empty(); }

    RankUnits operator+(const RankUnits& other) const;
    // Defined for *this >= other only.
    RankUnits operator-(const RankUnits& other) const;
    RankUnits operator*(std::uint32_t factor) const;
    RankUnits operator*(std::uint64_t factor) const;
    RankUnits operator>>(unsigned bits) const;

    struct Division;
    // Quotient and remainder by a non-zero 32-bit divisor.
    Division dividedBy(std::uint32_t divisor) const;

    static RankUnits powerOf36(int exponent);
    RankUnits timesPowerOf36(int exponent) const;
    // Digit values 0..35, most significant first.
    static RankUnits fromDigitValues(const std::vector<int>& values);
    // Exactly `count` digit values, most significant first (the value must fit).
    std::vector<int> toDigitValues(int count) const;
    QString decimalText() const;

    bool operator==(const RankUnits&) const = default;
    std::strong_ordering operator<=>(const RankUnits& other) const;

private:
    void trim();

    std::vector<std::uint32_t> m_limbs;
};

struct RankUnits::Division {
    RankUnits quotient;
    std::uint32_t remainder;
};

} // namespace vorlenk
