#include "VorlenkCore/Sync/Tables/KeptText.h"

#include <gtest/gtest.h>

namespace vorlenk {

// However the other computer's title breaks lines or quotes, its kept line is one line that opens and
// closes one quote, and a title past a title's length is cut at a whole character.
TEST(KeptTextTest, ATitleIsKeptAsOneQuotedLine) {
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const struct {
        const char* what;
        QString title;
        QString kept;
    } cases[] = {
        {"plain", QStringLiteral("Book flights"), QStringLiteral("Book flights")},
        {"line breaks of every kind", QStringLiteral("a\nb\r\nc\u2028d\u2029e\u0085f\u000Bg"),
         QStringLiteral("a b  c d e f g")},
        {"its own curly quotes", QStringLiteral("say \u201chi\u201d"), QStringLiteral("say \"hi\"")},
        {"blank ends", QStringLiteral("\n  Pack  \n"), QStringLiteral("Pack")},
        {"longer than a title", QString(999, QLatin1Char('x')) + family + QStringLiteral("yz"),
         QString(999, QLatin1Char('x')) + family},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeptText::titleLine(c.title),
                  QStringLiteral("Title replaced in a sync: \u201c") + c.kept + QStringLiteral("\u201d"));
    }
}

// A kept text goes after a blank line, once, and only as far as the notes' limit leaves room.
TEST(KeptTextTest, AKeptTextIsAddedOnceWithinTheNotesLimit) {
    const QString line = KeptText::titleLine(QStringLiteral("Call mum"));
    EXPECT_EQ(KeptText::appended(std::nullopt, line), line);
    EXPECT_EQ(KeptText::appended(QStringLiteral("Ask about Sunday"), line),
              QStringLiteral("Ask about Sunday\n\n") + line);
    EXPECT_EQ(KeptText::appended(QStringLiteral("Ask\n\n") + line, line), std::nullopt) << "kept already";

    const QString nearlyFull(KeptText::notesLimit - 12, QLatin1Char('n'));
    const auto cut = KeptText::appended(nearlyFull, line);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), KeptText::notesLimit);
    EXPECT_EQ(*cut, nearlyFull + QStringLiteral("\n\n") + line.left(10));
    EXPECT_EQ(KeptText::appended(*cut, line), std::nullopt) << "no room left";
    EXPECT_EQ(KeptText::appended(QString(KeptText::notesLimit, QLatin1Char('n')), line), std::nullopt);
    EXPECT_EQ(KeptText::appended(QString(KeptText::notesLimit + 5, QLatin1Char('n')), line), std::nullopt);
}

} // namespace vorlenk
