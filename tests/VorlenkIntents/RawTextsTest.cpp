#include "support/RawTexts.h"

#include "VorlenkIntents/GtdListAppEnum.h"
#include "VorlenkIntents/IntentError.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// The text of every case as it is stored, sent or handed to the views, and back: a change here changes
// what older files, the server or a view read.
TEST(RawTexts, IntentErrorCase) {
    expectRoundTrips<IntentError::Case>(
        [](auto value) { return IntentError::toRaw(value); },
        [](QStringView text) { return IntentError::fromRaw(text.toString()); },
        {{IntentError::Case::workspaceUnavailable, "workspaceUnavailable"},
         {IntentError::Case::nothingToAdd, "nothingToAdd"},
         {IntentError::Case::taskVanished, "taskVanished"},
         {IntentError::Case::writeFailed, "writeFailed"}});
}

TEST(RawTexts, GtdListAppEnum) {
    expectRoundTrips<GtdListAppEnum>([](auto value) { return toRaw(value); },
                                     [](QStringView text) { return gtdListAppEnumFromRaw(text.toString()); },
                                     {{GtdListAppEnum::inbox, "inbox"},
                                      {GtdListAppEnum::today, "today"},
                                      {GtdListAppEnum::upcoming, "upcoming"},
                                      {GtdListAppEnum::anytime, "anytime"},
                                      {GtdListAppEnum::someday, "someday"},
                                      {GtdListAppEnum::waiting, "waiting"},
                                      {GtdListAppEnum::delegated, "delegated"}});
}

} // namespace
} // namespace vorlenk
