#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Watch/Protocol/WatchCaptureRoute.h"
#include "VorlenkCore/Watch/Protocol/WatchCommandRoute.h"
#include "VorlenkCore/Watch/Protocol/WatchDetailSource.h"
#include "VorlenkCore/Watch/Protocol/WatchEdit.h"
#include "VorlenkCore/Watch/Protocol/WatchFreshness.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime credentialNow(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);

WatchCredential valid(qint64 expiresIn = 3600) {
    return {"prod", "token", credentialNow.addSecs(expiresIn), QUrl("https://api.example.test/v1"), 3};
}

} // namespace

TEST(WatchCredentialTest, ValidityAndRoutes) {
    struct Case {
        const char* name;
        std::optional<WatchCredential> credential;
        bool reachable;
        bool valid;
        WatchCaptureRoute capture;
        std::vector<WatchDetailSource> sources;
    };
    using S = WatchDetailSource;
    WatchCredential emptyToken = valid(), noGrammar = valid(), noAddress = valid(), qa = valid();
    emptyToken.accessToken = "";
    noGrammar.captureGrammar.reset();
    noAddress.apiBaseURL.reset();
    qa.environment = "qa";
    const auto direct = WatchCaptureRoute::relayAndDirect, relay = WatchCaptureRoute::relayOnly;
    const std::vector<Case> cases = {
        {"valid", valid(), false, true, direct, {S::server}},
        {"reachable", valid(), true, true, relay, {S::phone, S::server}},
        {"none", std::nullopt, false, false, relay, {}},
        {"empty token", emptyToken, false, false, relay, {}},
        {"expires in 60 s", valid(60), false, false, relay, {}},
        {"expires in 61 s", valid(61), false, true, direct, {S::server}},
        {"expires in 30 s, phone there", valid(30), true, false, relay, {S::phone}},
        {"no grammar", noGrammar, false, true, relay, {S::server}},
        {"no address", noAddress, false, true, relay, {}},
        {"other environment", qa, false, true, direct, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.credential) {
            EXPECT_EQ(c.credential->isValid(credentialNow), c.valid);
        }
        EXPECT_EQ(decideCaptureRoute(c.reachable, c.credential, credentialNow), c.capture);
        EXPECT_EQ(detailSourceOrder(c.reachable, c.credential, "prod", credentialNow), c.sources);
    }
}

TEST(WatchCredentialTest, CommandRoutesGoDirectOnlyForSimpleEdits) {
    const auto route = [](WatchCommand::Action action, WatchCommandFacts facts = {false, 0, false},
                          bool reachable = false, std::optional<WatchCredential> credential = valid()) {
        return decideCommandRoute({QUuid::createUuid(), credentialNow, std::move(action)}, facts, reachable,
                                  credential, credentialNow);
    };
    const auto direct = WatchCommandRoute::relayAndDirect, relay = WatchCommandRoute::relayOnly;
    EXPECT_EQ(route(WatchCommand::SetCompleted{"t", true}), direct);
    EXPECT_EQ(route(WatchCommand::SetCompleted{"t", true}, {false, 1, false}), relay);
    EXPECT_EQ(route(WatchCommand::SetCompleted{"t", false}, {false, 1, false}), direct);
    EXPECT_EQ(route(WatchCommand::SetCompleted{"t", false}, {true, 0, false}), relay);
    EXPECT_EQ(route(WatchCommand::SetCompleted{"t", false}, {false, 0, true}), relay);
    EXPECT_EQ(route(WatchCommand::SetFlagged{"t", true}, {}, true), relay);
    EXPECT_EQ(route(WatchCommand::SetFlagged{"t", true}, {}, false, valid(60)), relay);
    EXPECT_EQ(route(WatchCommand::SetFlagged{"t", true}, {}, false, valid(61)), direct);
    for (const WatchCommand::Action& action : std::vector<WatchCommand::Action>{
             WatchCommand::MarkReviewed{"p"}, WatchCommand::Rename{"t", "a", " "},
             WatchCommand::SetNotes{"t", std::nullopt, std::nullopt}})
        EXPECT_EQ(route(action), direct);
    for (const WatchCommand::Action& action : std::vector<WatchCommand::Action>{
             WatchCommand::SetCompletion{"t", 1}, WatchCommand::MoveTask{"t", std::nullopt, std::nullopt},
             WatchCommand::ToggleNoteCheckbox{"t", 0, "x", true}, WatchCommand::SetWhen{"t", {}},
             WatchCommand::RemoveTag{"t", "g"}, WatchCommand::Assign{"t", {}, {}},
             WatchCommand::SetStart{"t", std::nullopt, std::nullopt},
             WatchCommand::SetDue{"t", std::nullopt, std::nullopt}})
        EXPECT_EQ(route(action), relay);
}

TEST(WatchCredentialTest, JsonLeavesAbsentFieldsOutAndRefusesBadValues) {
    const auto decode = [](const char* json) {
        return JsonCodec<WatchCredential>::decode(CanonicalJson::parse(QByteArrayView(json)), {});
    };
    EXPECT_EQ(decode(R"({"environment":"dev"})"), WatchCredential{"dev"});
    EXPECT_EQ(CanonicalJson::write(JsonCodec<WatchCredential>::encode(WatchCredential{"dev"})),
              QByteArray(R"({"environment":"dev"})"));
    const WatchCredential full = valid();
    EXPECT_EQ(CanonicalJson::write(JsonCodec<WatchCredential>::encode(full)),
              QByteArray(R"({"accessToken":"token","apiBaseURL":"https://api.example.test/v1",)"
                         R"("captureGrammar":3,"environment":"prod","expiresAt":"2025-03-01T13:00:00Z"})"));
    EXPECT_EQ(decode(CanonicalJson::write(JsonCodec<WatchCredential>::encode(full)).constData()), full);
    EXPECT_EQ(decode(R"({"environment":"dev","accessToken":null,"other":1})"), WatchCredential{"dev"});
    for (const char* bad : {R"({})", R"({"environment":1})", R"({"environment":"p","expiresAt":"soon"})",
                            R"({"environment":"p","apiBaseURL":"not a url"})",
                            R"({"environment":"p","captureGrammar":"3"})", "[]"})
        EXPECT_THROW(decode(bad), JsonError) << bad;
}

TEST(WatchCredentialTest, FreshnessAndEditTexts) {
    const std::vector<std::tuple<qint64, qint64, bool>> cases = {{-600000, 0, false},
                                                                 {59900, 0, false},
                                                                 {3600000, 60, false},
                                                                 {3600500, 60, true},
                                                                 {7200000, 120, true}};
    for (const auto& [elapsedMs, minutes, stale] : cases)
        EXPECT_EQ(WatchFreshness::of(credentialNow.addMSecs(-elapsedMs), credentialNow),
                  (WatchFreshness{minutes, stale}))
            << elapsedMs;
    EXPECT_EQ(WatchEdit::title("  Plan trip \n"), QStringLiteral("Plan trip"));
    EXPECT_FALSE(WatchEdit::title("   ").has_value());
    EXPECT_EQ(WatchEdit::notes(QStringLiteral(" keep spaces ")), QStringLiteral(" keep spaces "));
    EXPECT_FALSE(WatchEdit::notes(QStringLiteral("\n\n")).has_value());
    EXPECT_FALSE(WatchEdit::notes(std::nullopt).has_value());
}
