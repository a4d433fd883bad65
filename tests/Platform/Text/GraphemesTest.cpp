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

// A bounded text is a start of the text with no more characters than asked and no character of more than
// 32 units: it ends within the first longer one, never between the halves of a surrogate pair.
TEST(GraphemesTest, ABoundedTextEndsWithinACharacterLongerThanAnyKept) {
    const QString family = QString::fromUtf8("👨‍👩‍👧");
    const QString grinning = QString::fromUtf8("😀");
    const QString marks(100, QChar(0x0301));
    // A woman, the emoji selector, then women joined: one character whose 32nd unit starts a pair.
    const QString joined =
        QString::fromUtf8("👩\xEF\xB8\x8F\xE2\x80\x8D") + QString::fromUtf8("👩‍").repeated(20);
    struct Case {
        const char* name;
        QString text;
        qsizetype count;
        QString bounded;
    };
    const std::vector<Case> cases = {
        {"short", "abc", 2, "ab"},
        {"whole", "abc", 3, "abc"},
        {"none asked", "abc", 0, ""},
        {"empty", "", 3, ""},
        {"emoji sequences count once", family + family + "x", 2, family + family},
        {"a long plain text", QString(50, u'a'), 40, QString(40, u'a')},
        {"a letter under marks keeps its first 32 units", "ab" + marks + "cd", 10, "ab" + marks.left(31)},
        {"an emoji under marks", grinning + marks, 5, grinning + marks.left(30)},
        {"counted characters end before the long one", "ab" + marks, 1, "a"},
        {"a joined chain is cut within a pair's halves never", joined, 3, joined.left(31)},
        {"exactly 32 units stay", "e" + marks.left(31) + "f", 2, "e" + marks.left(31) + "f"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boundedText(c.text, c.count), c.bounded) << c.name;
        EXPECT_LE(boundedText(c.text, c.count).size(), c.count * longestCharacter) << c.name;
    }
}
