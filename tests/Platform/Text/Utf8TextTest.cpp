#include "Platform/Text/Utf8Text.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

// Every character reads back as written, a U+FEFF anywhere included; bytes that are not UTF-8 read as
// U+FFFD, each byte of a sequence cut short at the end too, and the checked reading refuses them.
TEST(Utf8TextTest, ReadsEveryCharacterAsWritten) {
    struct Case {
        QByteArray utf8;
        QString text;
        bool valid;
    };
    const Case cases[] = {
        {"k1", QStringLiteral("k1"), true},
        {"\xEF\xBB\xBF", QStringLiteral("\uFEFF"), true},
        {"\xEF\xBB\xBFk1", QStringLiteral("\uFEFFk1"), true},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", QStringLiteral("\uFEFF\uFEFF"), true},
        {"k\xEF\xBB\xBF", QStringLiteral("k\uFEFF"), true},
        {"Gr\xC3\xBC\xC3\x9F"
         "e \xF0\x9F\x99\x82",
         QStringLiteral("Grüße 🙂"), true},
        {"caf\xE9", QStringLiteral("caf\uFFFD"), false},
        {"\xEF\xBB\xBF\xE9", QStringLiteral("\uFEFF\uFFFD"), false},
        {"a\xF0\x9F\x98", QStringLiteral("a\uFFFD\uFFFD\uFFFD"), false},
        {"\xEF\xBB\xBF\xF0\x9F\x98", QStringLiteral("\uFEFF\uFFFD\uFFFD\uFFFD"), false},
        {"\xEF\xBB", QStringLiteral("\uFFFD\uFFFD"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8.toHex().toStdString());
        EXPECT_EQ(utf8Text(c.utf8), c.text);
        EXPECT_EQ(validUtf8Text(c.utf8), c.valid ? std::optional(c.text) : std::nullopt);
    }
    EXPECT_TRUE(utf8Text(QByteArrayView()).isNull());
    EXPECT_TRUE(utf8Text(QByteArrayView("", 0)).isEmpty());
}

// What Qt's D-Bus layer does to a received string: Qt's own decoder over its UTF-8.
TEST(Utf8TextTest, TextForAQtReceiverArrivesAsGiven) {
    const auto received = [](const QString& sent) { return QString::fromUtf8(sent.toUtf8()); };
    for (const QString& text : {QString(), QStringLiteral("k1"), QStringLiteral("\uFEFFk1"),
                                QStringLiteral("\uFEFF\uFEFF"), QStringLiteral("a\uFEFF")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(received(textForQtReceiver(text)), text);
    }
}

} // namespace
} // namespace vorlenk
