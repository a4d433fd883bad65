#include "Platform/Process/LaunchArguments.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The program's arguments read as given, a leading U+FEFF kept: a start handed over with a key or a title
// that begins with one hands over that key or title.
TEST(LaunchArgumentsTest, ArgumentsReadAsGiven) {
    QByteArray program = "vorlenk", link = "vorlenk://add?title=Milk", key = "\xEF\xBB\xBFk1",
               mark = "\xEF\xBB\xBF";
    char* argv[] = {program.data(), link.data(), key.data(), mark.data(), nullptr};
    EXPECT_EQ(LaunchArguments::of(4, argv).arguments,
              QStringList({QStringLiteral("vorlenk"), QStringLiteral("vorlenk://add?title=Milk"),
                           QStringLiteral("\uFEFFk1"), QStringLiteral("\uFEFF")}));
}

} // namespace
} // namespace vorlenk
