/*
 * Checks how build details are read, from a given map and from the macros of the running build,
 * and how values are looked up behind flags in the launch arguments. The two parts share no state.
 */
#include "Platform/Process/BuildInfo.h"

#include "Platform/Process/LaunchArguments.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(BuildInfoTest, ReadsTrimmedTextEntriesAndFormsTheAboutVersion) {
    const auto build = BuildInfo::buildKey;
    const auto commit = BuildInfo::commitInfoPlistKey;
    // An entry counts only as text that is not blank once trimmed, and without a commit there is
    // no about version. So the number 812 is passed over, leaving "abc123", while a blank commit
    // gives nothing even beside build "812".
    const struct {
        QVariantMap info;
        std::optional<QString> aboutVersion;
    } cases[]{
        {{}, std::nullopt},
        {{{build, QStringLiteral(" 812\n")}, {commit, QStringLiteral("\tabc123 \n")}},
         QStringLiteral("812, abc123")},
        {{{commit, QStringLiteral("abc123")}}, QStringLiteral("abc123")},
        {{{build, 812}, {commit, QStringLiteral("abc123")}}, QStringLiteral("abc123")},
        {{{build, QStringLiteral("812")}, {commit, QStringLiteral(" \n")}}, std::nullopt},
        {{{build, QStringLiteral("812")}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildInfo::fromInfo(c.info).aboutVersion(), c.aboutVersion);
    EXPECT_EQ(BuildInfo::fromInfo({}), BuildInfo{});
    EXPECT_EQ(commit, QStringLiteral("VorlenkBuildCommit"));
}

TEST(BuildInfoTest, TheProgramKnowsTheBuildItCameFrom) {
    const BuildInfo current = BuildInfo::current();
#ifdef VORLENK_BUILD_COMMIT
    EXPECT_EQ(current.commit, QStringLiteral(VORLENK_BUILD_COMMIT));
    EXPECT_TRUE(current.aboutVersion());
#else
    EXPECT_EQ(current.commit, std::nullopt) << "built from a tree without git";
#endif
#ifdef VORLENK_BUILD_NUMBER
    // Tested apart from the commit, as either macro may be defined without the other.
    EXPECT_EQ(current.build, QStringLiteral(VORLENK_BUILD_NUMBER));
#endif
}

namespace {

enum class Density { compact, comfortable };
// Handed to valueAfter as its converter; an unknown word gives no value instead of a default.
std::optional<Density> densityFromRaw(const QString& raw) {
    if (raw == QStringLiteral("compact"))
        return Density::compact;
    if (raw == QStringLiteral("comfortable"))
        return Density::comfortable;
    return std::nullopt;
}

} // namespace

TEST(LaunchArgumentsTest, FlagsMatchExactlyAndTheFirstOccurrenceDecides) {
    const LaunchArguments args{
        {QStringLiteral("/usr/bin/vorlenk"), QStringLiteral("--appearance"), QStringLiteral("--appearance"),
         QStringLiteral("--row-density=compact"), QStringLiteral("--row-density"), QStringLiteral("compact"),
         QStringLiteral("--pair"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("--last")}};
    EXPECT_TRUE(args.contains(QStringLiteral("/usr/bin/vorlenk")));
    EXPECT_FALSE(args.contains(QStringLiteral("--APPEARANCE")));
    // The value is simply the next argument, even when it looks like a flag, here the second
    // --appearance.
    EXPECT_EQ(args.valueAfter(QStringLiteral("--appearance")), QStringLiteral("--appearance"));
    EXPECT_EQ(args.valueAfter(QStringLiteral("--last")), std::nullopt);
    EXPECT_EQ(args.valueAfter(QStringLiteral("--missing")), std::nullopt);
    EXPECT_EQ(args.valuesAfter(QStringLiteral("--pair"), 2),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Only a, b and --last follow, so asking for four gives nothing rather than a shorter list.
    EXPECT_EQ(args.valuesAfter(QStringLiteral("--pair"), 4), std::nullopt);
    EXPECT_EQ(args.valuesAfter(QStringLiteral("--pair"), 0), std::nullopt);
    // "--row-density=compact" must not match: the argument after it is "--row-density", which does
    // not convert.
    EXPECT_EQ(args.valueAfter<Density>(QStringLiteral("--row-density"), densityFromRaw), Density::compact);
    EXPECT_EQ(args.valueAfter<Density>(QStringLiteral("--pair"), densityFromRaw), std::nullopt);
}
