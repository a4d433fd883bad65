#include "VorlenkUI/RowParts/RowPartStyle.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The parts every list row shares follow the row density: the leading symbol stands as tall as the
// row's title, the disclosure chevron points right while folded and down while open.
TEST(RowPartStyleTest, TheLeadingSymbolFollowsTheTitlesSizeAndTheChevronTheFold) {
    EXPECT_EQ(RowPartStyle::leadingSymbolSize(RowDensity::normal), 14);
    EXPECT_EQ(RowPartStyle::leadingSymbolSize(RowDensity::compact), 13);
    EXPECT_EQ(RowPartStyle::chevronRotation(true), 0);
    EXPECT_EQ(RowPartStyle::chevronRotation(false), 90);
}

} // namespace
} // namespace vorlenk::test
