#include "VorlenkCore/API/Requests/APIAddress.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

TEST(APIAddressTest, TheDevelopmentOverrideIsUsedOnlyWhenUsable) {
    const QString devDefault = defaultAPIBaseURL(APIEnvironment::dev).toString();
    struct Case {
        APIEnvironment environment;
        std::optional<QString> variable;
        QVariant key;
        QString expected;
    };
    const Case cases[] = {
        {APIEnvironment::prod, "https://x.test", "https://y.test", "https://api.vorlenk.app/api"},
        {APIEnvironment::qa, "https://x.test", QVariant(), "https://api.qa.vorlenk.app/api"},
        {APIEnvironment::dev, std::nullopt, QVariant(), devDefault},
        {APIEnvironment::dev, "", "", devDefault},
        {APIEnvironment::dev, "https://dev.example.test", QVariant(), "https://dev.example.test/api"},
        {APIEnvironment::dev, "https://dev.example.test///", QVariant(), "https://dev.example.test/api"},
        {APIEnvironment::dev, "https://dev.example.test/v2//", QVariant(), "https://dev.example.test/v2"},
        {APIEnvironment::dev, "", "https://key.example.test:8443/base", "https://key.example.test:8443/base"},
        {APIEnvironment::dev, std::nullopt, 42, devDefault},
        {APIEnvironment::dev, "localhost:8080", QVariant(), devDefault},
        {APIEnvironment::dev, "/just/a/path", QVariant(), devDefault},
        {APIEnvironment::dev, "http://127.0.0.1:9000", QVariant(), "http://127.0.0.1:9000/api"},
        {APIEnvironment::dev, "http://localhost:9000/api/", QVariant(), "http://localhost:9000/api"},
        {APIEnvironment::dev, "http://[::1]:9000", QVariant(), "http://[::1]:9000/api"},
        // Plain http across a network would carry tokens in the clear.
        {APIEnvironment::dev, "http://dev.example.test", QVariant(), devDefault},
        {APIEnvironment::dev, "http://192.168.1.20:8080", QVariant(), devDefault},
    };
    for (const Case& c : cases) {
        QHash<QString, QString> environment;
        if (c.variable) {
            environment.insert(apiDevOverrideVariable, *c.variable);
        }
        QVariantMap info;
        if (c.key.isValid()) {
            info.insert(apiDevOverrideInfoKey, c.key);
        }
        EXPECT_EQ(apiBaseURL(c.environment, environment, info).toString(), c.expected)
            << c.variable.value_or("<none>").toStdString();
    }
}

} // namespace
} // namespace vorlenk
