#include "VorlenkCore/API/Requests/ClientIdentity.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(ClientIdentityTest, OnlyAWholeSemanticVersionGoesIntoTheClientHeader) {
    struct Case {
        std::optional<QString> version;
        std::optional<QString> header;
        QString userAgent;
    };
    const Case cases[] = {
        {"1.4.2", "linux/1.4.2", "Vorlenk/1.4.2 (debian 12.0.0; x86_64)"},
        {"1.4", std::nullopt, "Vorlenk/1.4 (debian 12.0.0; x86_64)"},
        {"1.4.2-beta.1+build.7", "linux/1.4.2-beta.1+build.7",
         "Vorlenk/1.4.2-beta.1+build.7 (debian 12.0.0; x86_64)"},
        {"v1.4.2", std::nullopt, "Vorlenk/v1.4.2 (debian 12.0.0; x86_64)"},
        {"1.4.2 ", std::nullopt, "Vorlenk/1.4.2  (debian 12.0.0; x86_64)"},
        {"1.4.2-", std::nullopt, "Vorlenk/1.4.2- (debian 12.0.0; x86_64)"},
        {std::nullopt, std::nullopt, "Vorlenk/0 (debian 12.0.0; x86_64)"},
    };
    for (const Case& c : cases) {
        const auto identity = ClientIdentity::make("linux", c.version, "debian", "12.0.0", "x86_64");
        EXPECT_EQ(identity.headerValue(), c.header) << c.version.value_or("<none>").toStdString();
        EXPECT_EQ(identity.userAgent, c.userAgent);
        QNetworkRequest request;
        identity.identifyClient(request);
        EXPECT_EQ(request.hasRawHeader(ClientIdentity::header), c.header.has_value());
        EXPECT_EQ(request.rawHeader("User-Agent"), c.userAgent.toUtf8());
    }
}

TEST(ClientIdentityTest, TheRunningProgramNamesItselfAsTheLinuxClient) {
    const ClientIdentity& current = ClientIdentity::current();
    EXPECT_EQ(current.client, "linux");
    EXPECT_TRUE(current.userAgent.startsWith("Vorlenk/"));
    EXPECT_TRUE(current.userAgent.endsWith(QSysInfo::currentCpuArchitecture() + ")"));
}

TEST(ClientIdentityTest, MinimumVersionPrefersTheBodyOverTheHeader) {
    const QHash<QString, QString> headers{{"x-vorlenk-min-version", "1.9.0"}};
    EXPECT_EQ(ClientIdentity::minimumVersion(QByteArrayView(R"({"minimumVersion":"2.0.0"})"), &headers),
              "2.0.0");
    EXPECT_EQ(ClientIdentity::minimumVersion(QByteArrayView("<html>"), &headers), "1.9.0");
    EXPECT_EQ(ClientIdentity::minimumVersion(std::nullopt, nullptr), std::nullopt);
}

} // namespace
} // namespace vorlenk
