/*
 * Checks that floorDiv and floorMod agree with each other for every combination of signs, both at
 * run time and in a constant expression.
 */
#include "VorlenkCore/Dates/FloorDivision.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vorlenk;

namespace {

struct FloorCase {
    qint64 a;
    qint64 b;
    qint64 quotient;
    qint64 remainder;
};

} // namespace

// Rounds toward negative infinity whatever the signs; the remainder follows the divisor's sign.
TEST(FloorDivisionTest, RoundsDownForEverySignAndKeepsTheDivisorsSign) {
    // The last row shows the rounding at a larger size: -5 times 146097 is -730485, and 11323 more
    // gives -719162.
    const std::vector<FloorCase> cases{
        {7, 3, 2, 1},   {-7, 3, -3, 2}, {7, -3, -3, -2},  {-7, -3, 2, -1},   {6, 3, 2, 0},
        {-6, 3, -2, 0}, {0, 7, 0, 0},   {-1, 12, -1, 11}, {-13, 12, -2, 11}, {-719162, 146097, -5, 11323},
    };
    for (const FloorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(floorDiv(c.a, c.b), c.quotient);
        EXPECT_EQ(floorMod(c.a, c.b), c.remainder);
        EXPECT_EQ(floorDiv(c.a, c.b) * c.b + floorMod(c.a, c.b), c.a);
    }
    static_assert(floorDiv(-1, 7) == -1 && floorMod(-1, 7) == 6);
}
