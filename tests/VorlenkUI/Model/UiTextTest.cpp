#include "VorlenkUI/Model/UiText.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Texts are kept once looked up, by what the key and its default say rather than where they lie.
TEST(UiText, EachKeyAndDefaultKeepsItsOwnText) {
    EXPECT_EQ(uiText("test.uiText.greeting", "Hello"), QStringLiteral("Hello"));
    EXPECT_EQ(uiText("test.uiText.greeting", "Hello"), QStringLiteral("Hello"));
    // The same key with another default is another text.
    EXPECT_EQ(uiText("test.uiText.greeting", "Good day"), QStringLiteral("Good day"));
    EXPECT_EQ(uiText("test.uiText.farewell", "Hello"), QStringLiteral("Hello"));
    // A key built at run time, its buffer then reused for another key.
    QByteArray key("test.uiText.built.one");
    EXPECT_EQ(uiText(key.constData(), "One"), QStringLiteral("One"));
    key.replace("one", "two");
    EXPECT_EQ(uiText(key.constData(), "Two"), QStringLiteral("Two"));
    EXPECT_EQ(uiText("test.uiText.built.one", "One"), QStringLiteral("One"));
    EXPECT_EQ(uiText("test.uiText.accents", "Caf\xc3\xa9"), QString::fromUtf8("Caf\xc3\xa9"));
}

} // namespace
} // namespace vorlenk::test
