/*
 * Checks that a tally's completion is completed over total, with an empty tally giving 0.0 instead
 * of a division by zero, and that its JSON reads back equal.
 */
#include "VorlenkCore/Lists/ProjectTaskTally.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(ProjectTaskTallyTest, CompletionAndJson) {
    EXPECT_EQ(ProjectTaskTally{}.completion(), 0.0);
    EXPECT_EQ((ProjectTaskTally{4, 3, 1}.completion()), 0.75);

    const ProjectTaskTally tally{4, 3, 1};
    EXPECT_EQ(CanonicalJson::write(tally.toJson()), QByteArray(R"({"completed":3,"overdue":1,"total":4})"));
    EXPECT_EQ(ProjectTaskTally::fromJson(tally.toJson()), tally);

    // One input each for a missing key, a number sent as a string and a fraction: reading fills in
    // no default and does no conversion or rounding.
    const char* failures[] = {R"({"total":4,"completed":3})", R"({"total":4,"completed":3,"overdue":"1"})",
                              R"({"total":4,"completed":3.5,"overdue":1})"};
    for (const char* json : failures) {
        EXPECT_THROW(ProjectTaskTally::fromJson(CanonicalJson::parseObject(QByteArrayView(json))), JsonError)
            << json;
    }
}
