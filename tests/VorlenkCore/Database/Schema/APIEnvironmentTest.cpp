/*
 * Checks which API environment is chosen from program arguments, the environment variable and the
 * build information. The table of cases passes all three sources in as plain values, so it does
 * not depend on how the tests are started. Another test pins the raw texts of the environments,
 * and the last one changes the real process variable, with a fixture that puts it back.
 */
#include "VorlenkCore/Database/Schema/APIEnvironment.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

struct ResolveCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    QStringList arguments;
    QHash<QString, QString> environment;
    QVariantMap info;
    APIEnvironment expected;
};

class ResolveAPIEnvironmentTest : public ::testing::TestWithParam<ResolveCase> {};

// Arguments come before the variable, the variable before the build information, and prod is left
// when none of them names an environment.
TEST_P(ResolveAPIEnvironmentTest, PicksTheFirstRuleThatNamesAnEnvironment) {
    const ResolveCase& c = GetParam();
    EXPECT_EQ(resolveAPIEnvironment(c.arguments, c.environment, c.info), c.expected);
}

const QString program = QStringLiteral("/usr/bin/vorlenk");
const QString envVar = QStringLiteral("VORLENK_ENV");
const QString infoKey = QStringLiteral("VorlenkAPIEnvironment");

// A separate "--env" takes the next argument as its value whatever it looks like. In "--env
// --env=dev" the second argument is used up as a value, matches nothing and is not looked at
// again, so dev is never found and the variable decides. In "--env --env qa" the same happens, and
// "qa" is then left without an option. An unknown value such as "staging" does not end the search:
// a later "--env=dev" still counts. Values are neither trimmed nor matched without regard to case.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResolveAPIEnvironmentTest,
    ::testing::Values(
        ResolveCase{"nothing", {}, {}, {}, APIEnvironment::prod},
        ResolveCase{"programOnly", {program}, {}, {}, APIEnvironment::prod},
        ResolveCase{"separate", {program, "--env", "qa"}, {}, {}, APIEnvironment::qa},
        ResolveCase{"joined", {program, "--env=dev"}, {}, {}, APIEnvironment::dev},
        ResolveCase{"firstMatchWins", {program, "--env", "qa", "--env", "dev"}, {}, {}, APIEnvironment::qa},
        ResolveCase{
            "argumentsBeforeVariable", {program, "--env=dev"}, {{envVar, "qa"}}, {}, APIEnvironment::dev},
        ResolveCase{
            "unmatchedValueSkipped", {program, "--env", "staging", "--env=dev"}, {}, {}, APIEnvironment::dev},
        ResolveCase{"joinedTakenAsValueOfSeparate",
                    {program, "--env", "--env=dev"},
                    {{envVar, "qa"}},
                    {},
                    APIEnvironment::qa},
        ResolveCase{"joinedTakenAsValueFallsToDefault",
                    {program, "--env", "--env=dev"},
                    {},
                    {},
                    APIEnvironment::prod},
        ResolveCase{
            "separateAsLastArgumentIgnored", {program, "--env"}, {{envVar, "dev"}}, {}, APIEnvironment::dev},
        ResolveCase{
            "skippedValueNotAnOption", {program, "--env", "--env", "qa"}, {}, {}, APIEnvironment::prod},
        ResolveCase{"programPathScannedToo", {"--env=qa"}, {}, {}, APIEnvironment::qa},
        ResolveCase{"joinedEmpty", {program, "--env="}, {}, {}, APIEnvironment::prod},
        ResolveCase{"joinedOtherCase", {program, "--env=QA"}, {}, {}, APIEnvironment::prod},
        ResolveCase{"joinedLeadingBlank", {program, "--env= qa"}, {}, {}, APIEnvironment::prod},
        ResolveCase{"optionOtherCase", {program, "--ENV", "qa"}, {}, {}, APIEnvironment::prod},
        ResolveCase{"variable", {program}, {{envVar, "dev"}}, {}, APIEnvironment::dev},
        ResolveCase{"variableUnmatchedFallsToInfo",
                    {program},
                    {{envVar, "Dev"}},
                    {{infoKey, "qa"}},
                    APIEnvironment::qa},
        ResolveCase{
            "variableBeforeInfo", {program}, {{envVar, "qa"}}, {{infoKey, "dev"}}, APIEnvironment::qa},
        ResolveCase{"infoDev", {}, {}, {{infoKey, "dev"}}, APIEnvironment::dev},
        ResolveCase{"infoUnmatchedGivesProd", {}, {}, {{infoKey, "staging"}}, APIEnvironment::prod},
        ResolveCase{"infoNumberGivesProd", {}, {}, {{infoKey, 2}}, APIEnvironment::prod},
        ResolveCase{"infoOtherKeyIgnored", {}, {}, {{"Other", "dev"}}, APIEnvironment::prod}),
    [](const ::testing::TestParamInfo<ResolveCase>& info) { return std::string(info.param.name); });

TEST(APIEnvironmentTest, RawTextsRoundTripExactly) {
    // Going through the whole list means an environment added to it is checked for its way back
    // from text as well.
    for (const auto environment : allAPIEnvironments)
        EXPECT_EQ(apiEnvironmentFromRaw(toRaw(environment)), environment);
    // The loop above would also pass if two texts were swapped consistently, so the exact texts
    // are pinned here.
    EXPECT_EQ(toRaw(APIEnvironment::prod), "prod");
    EXPECT_EQ(toRaw(APIEnvironment::qa), "qa");
    EXPECT_EQ(toRaw(APIEnvironment::dev), "dev");
    // Near misses must give no value: another case, a blank before or after, and a longer word
    // that begins with "prod".
    for (const char* text : {"", "Prod", " qa", "dev ", "production"})
        EXPECT_EQ(apiEnvironmentFromRaw(QString::fromLatin1(text)), std::nullopt) << text;
}

} // namespace
} // namespace vorlenk

namespace vorlenk {
namespace {

// Restores the variable whatever the test did with it.
class ProcessEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // qgetenv returns an empty array both for an unset variable and for one set to nothing, so
        // whether it was set is kept separately.
        saved_ = qgetenv("VORLENK_ENV"), hadValue_ = qEnvironmentVariableIsSet("VORLENK_ENV");
    }
    void TearDown() override {
        // Googletest calls TearDown even after a fatal assertion, so the variable is put back then
        // too. The environment belongs to the whole process, and a leftover value would reach
        // later tests.
        if (hadValue_)
            qputenv("VORLENK_ENV", saved_);
        else
            qunsetenv("VORLENK_ENV");
    }

private:
    QByteArray saved_;
    bool hadValue_ = false;
};

// The sources are taken away one by one: with the variable set dev wins over the qa of the build
// information, without it qa is used, and with an empty map prod remains.
TEST_F(ProcessEnvironmentTest, ReadsTheProcessVariableBeforeTheBuildInformation) {
    const QVariantMap info{{QStringLiteral("VorlenkAPIEnvironment"), QStringLiteral("qa")}};
    qputenv("VORLENK_ENV", "dev");
    EXPECT_EQ(resolveAPIEnvironmentFromProcess(info), APIEnvironment::dev);
    qunsetenv("VORLENK_ENV");
    EXPECT_EQ(resolveAPIEnvironmentFromProcess(info), APIEnvironment::qa);
    EXPECT_EQ(resolveAPIEnvironmentFromProcess(QVariantMap{}), APIEnvironment::prod);
}

} // namespace
} // namespace vorlenk
