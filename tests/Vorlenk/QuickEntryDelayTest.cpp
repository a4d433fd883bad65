#include "Vorlenk/AppEnvironment.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(QuickEntryDelay, OnlyANumberOfSecondsAfterTheFlagCounts) {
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
        {{"vorlenk"}, std::nullopt},
    };
    for (const auto& [arguments, delay] : cases)
        EXPECT_EQ(AppEnvironment::quickEntryDelay(arguments), delay) << arguments.join(u' ').toStdString();
}

} // namespace
} // namespace vorlenk
