#include "Platform/Text/Graphemes.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(GraphemesTest, LeadingCharactersKeepEveryCharacterWhole) {
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    const QString accented = QString::fromUtf8("e\u0301");
    const QString flag = QString::fromUtf8("🇩🇪");
    struct Case {
        QString text;
        qsizetype count;
        QString leading;
    };
    const std::vector<Case> cases = {
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"abc", 0, ""},
        {"abc", -1, ""},
        {"", 3, ""},
        {family + family + "x", 1, family},
        {family + family + "x", 2, family + family},
        {accented + accented, 1, accented},
        {flag + flag + flag, 2, flag + flag},
        {QString::fromUtf8("日本語テキスト"), 3, QString::fromUtf8("日本語")},
        {"line\r\nnext", 5, "line\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(leadingGraphemes(c.text, c.count), c.leading) << c.text.toStdString() << " " << c.count;
    }
}
