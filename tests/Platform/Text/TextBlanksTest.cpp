/*
 * Pins down two ways of trimming the ends of a text, which differ in what they count as blank, and
 * the test for a single blank unit. Inner blanks stay in both, as in "a b".
 */
#include "Platform/Text/TextBlanks.h"

#include <QString>
#include <gtest/gtest.h>

using namespace vorlenk;

TEST(TextBlanksTest, TrimsTabsAndSpaceSeparatorsOnly) {
    struct Case {
        QString text;
        QString trimmed;
    };
    const std::vector<Case> cases = {
        {QStringLiteral(" \t 42 \t "), QStringLiteral("42")},
        // No-break, en and ideographic spaces are space separators.
        {QStringLiteral("\u00A0\u2002a b\u3000"), QStringLiteral("a b")},
        // Line breaks and the zero-width no-break space are not blanks.
        {QStringLiteral("\na\r"), QStringLiteral("\na\r")},
        {QStringLiteral("\u2028a\u2029"), QStringLiteral("\u2028a\u2029")},
        {QStringLiteral("\uFEFFa"), QStringLiteral("\uFEFFa")},
        {QStringLiteral(" \t\u00A0 "), QString()},
        {QString(), QString()},
    };
    // QString compares null and empty as equal, so a text of blanks alone may give either one.
    for (const Case& c : cases) {
        EXPECT_EQ(trimmedBlanks(c.text).toString(), c.trimmed) << c.text.toStdString();
    }
}

TEST(TextBlanksTest, TrimsAsciiSpacesAndTabsOnly) {
    const struct {
        QString text;
        QString trimmed;
    } cases[] = {
        {QStringLiteral(" \t 42 \t "), QStringLiteral("42")},
        {QStringLiteral("\u00A0a b\u3000"), QStringLiteral("\u00A0a b\u3000")},
        {QStringLiteral("\na\r"), QStringLiteral("\na\r")},
        {QStringLiteral(" \t "), QString()},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimmedSpacesAndTabs(c.text).toString(), c.trimmed) << c.text.toStdString();
}

// U+202F is a space separator and so a blank, while U+200B is a format character despite its name,
// zero width space.
TEST(TextBlanksTest, BlankUnits) {
    EXPECT_TRUE(isBlank(QLatin1Char('\t')));
    EXPECT_TRUE(isBlank(QLatin1Char(' ')));
    EXPECT_TRUE(isBlank(QChar(0x202F)));
    EXPECT_FALSE(isBlank(QLatin1Char('\n')));
    EXPECT_FALSE(isBlank(QChar(0x200B)));
    EXPECT_FALSE(isBlank(QLatin1Char('x')));
}
