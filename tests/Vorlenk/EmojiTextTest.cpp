#include "VorlenkUI/Design/Type/EmojiText.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(EmojiText, TheMarkupDrawsOnlyTheEmojiInTheColourFaceAndReadsNoMarkupFromTheTitle) {
    const QString family = QStringLiteral("Colour Face");
    EXPECT_EQ(EmojiText::markup(QStringLiteral("Call the bank"), family), QString()) << "no emoji, no markup";
    EXPECT_EQ(EmojiText::markup(u("\xE2\xAD\x90 Star"), QString()), QString()) << "no colour face, no markup";
    EXPECT_EQ(EmojiText::markup(u("<b>\xE2\xAD\x90</b> & \"x\" <img src=a>"), family),
              u("<span style=\"white-space:pre-wrap\">&lt;b&gt;<span style=\"font-family:'Colour "
                "Face'\">\xE2\xAD\x90</span>&lt;/b&gt; &amp; &quot;x&quot; &lt;img src=a&gt;</span>"));
}

TEST(EmojiText, ACutTitleEndsInAnEllipsisWithinItsRoomAndAWholeOneIsNotCut) {
    QFont font;
    font.setPixelSize(13);
    const QString family = EmojiText::colourFamily();
    const QString title = u("\xE2\xAD\x90 Plan the summer trip to the lake house with everyone");
    const double whole = EmojiText::width(title, font, family);
    ASSERT_GT(whole, 100);
    EXPECT_EQ(EmojiText::cut(title, font, family, whole + 1), EmojiText::markup(title, family));
    const QString cut = EmojiText::cut(title, font, family, whole / 2);
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
    QTextDocument check;
    check.setDocumentMargin(0);
    check.setDefaultFont(font);
    check.setHtml(cut);
    EXPECT_LE(check.idealWidth(), whole / 2);
    EXPECT_GT(check.idealWidth(), whole / 4);
}

} // namespace
} // namespace vorlenk::test
