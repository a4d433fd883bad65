/*
 * Runs a table of command lines through the parser of the quick-entry delay and compares each
 * result with the expected seconds, or with no value.
 */
#include "Vorlenk/AppEnvironment.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(QuickEntryDelay, OnlyANumberOfSecondsAfterTheFlagCounts) {
    // Zero is a real delay and differs from no value, hence the optional. The upper rows sit on
    // either side of a signed 32-bit count of milliseconds: 2147483 s is 2147483000 ms and fits
    // below 2147483647, while 2147484 s does not and is cut to the maximum.
    const std::vector<std::pair<QStringList, std::optional<double>>> cases{
        {{"vorlenk", "--quick-entry-after", "2"}, 2.0},
        {{"vorlenk", "--quick-entry-after", "0.5", "--ephemeral"}, 0.5},
        {{"vorlenk", "--quick-entry-after", "0"}, 0.0},
        {{"vorlenk", "--quick-entry-after"}, std::nullopt},
        {{"vorlenk", "--quick-entry-after", " 2"}, std::nullopt},
        {{"vorlenk", "--quick-entry-after", "2s"}, std::nullopt},
        {{"vorlenk", "--quick-entry-after", "-1"}, std::nullopt},
        {{"vorlenk", "--quick-entry-after", "inf"}, std::nullopt},
        {{"vorlenk", "--quick-entry-after", "nan"}, std::nullopt},
        {{"vorlenk", "--quick-entry-after=2"}, std::nullopt},
        // Beyond what a timer can wait: the longest it can.
        {{"vorlenk", "--quick-entry-after", "1e12"}, AppEnvironment::maxQuickEntryDelay},
        {{"vorlenk", "--quick-entry-after", "2147484"}, AppEnvironment::maxQuickEntryDelay},
        {{"vorlenk", "--quick-entry-after", "2147483"}, 2147483.0},
        {{"vorlenk"}, std::nullopt},
    };
    for (const auto& [arguments, delay] : cases)
        EXPECT_EQ(AppEnvironment::quickEntryDelay(arguments), delay) << arguments.join(u' ').toStdString();
}

} // namespace
} // namespace vorlenk
