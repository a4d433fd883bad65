/*
 * Checks how a title with emoji becomes rich text, how wide it is, and where it is cut to fit a
 * room in pixels. Markup is compared with a literal string, while cuts are judged by laying the
 * result out in a QTextDocument. The last test compares each cut with that of a slow reference
 * search, which measures one start of the title after another. Fonts differ between machines, so
 * rooms are mostly derived from the measured width of the title.
 */
#include "VorlenkUI/Design/Type/EmojiText.h"

#include "Platform/Text/EmojiRuns.h"

#include <QTextDocument>
#include <QTextOption>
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
    // Only the star gets the inner span; the typed tags, ampersand and quotes come back escaped.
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
    // The bounds below are fractions of this width, so half of it leaves over 50 pixels for words
    // and the ellipsis.
    ASSERT_GT(whole, 100);
    EXPECT_EQ(EmojiText::cut(title, font, family, whole + 1), EmojiText::markup(title, family));
    const QString cut = EmojiText::cut(title, font, family, whole / 2);
    EXPECT_TRUE(cut.contains(QChar(0x2026))) << cut.toStdString();
    QTextDocument check;
    // A document's default margin would be counted in idealWidth() and make the cut look too wide.
    check.setDocumentMargin(0);
    check.setDefaultFont(font);
    check.setHtml(cut);
    EXPECT_LE(check.idealWidth(), whole / 2);
    // A lone ellipsis would pass the upper bound; this one demands that words remain. For a width
    // of 400, the cut must be over 100 and at most 200.
    EXPECT_GT(check.idealWidth(), whole / 4);
}

// The width of rich text as the title draws it, laid out whole.
double drawnWidth(const QString& html, const QFont& font) {
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setHtml(html);
    return document.idealWidth();
}

// The cut as a search over the drawn widths of every start of the title finds it: the longest start
// between character clusters that fits with its "…".
QString searchedCut(const QString& text, const QFont& font, const QString& family, double room) {
    // markup() is empty for text without emoji, as when the second title is shortened to "Call…",
    // so such a start is escaped here in the same pre-wrap span.
    const auto html = [&](const QString& shown) {
        const QString rich = EmojiText::markup(shown, family);
        return rich.isEmpty() ? QStringLiteral("<span style=\"white-space:pre-wrap\">") +
                                    shown.toHtmlEscaped() + QStringLiteral("</span>")
                              : rich;
    };
    if (drawnWidth(html(text), font) <= room)
        return EmojiText::markup(text, family);
    const std::vector<qsizetype> ends = graphemeEnds(text);
    // Stands when not even one cluster fits, so a room of 0 still gives the ellipsis.
    QString best = QString(QChar(0x2026));
    // Stops short of the last end: with five ends, four are tried, since the whole title was
    // measured above.
    for (std::size_t count = 1; count < ends.size(); ++count) {
        // Trimming puts the ellipsis right after the last word: "Call " gives "Call…".
        const QString shortened = text.left(ends[count - 1]).trimmed() + QChar(0x2026);
        // Widths are taken to grow with the start, so the first one too wide ends the search.
        if (drawnWidth(html(shortened), font) > room)
            break;
        best = shortened;
    }
    return html(best);
}

// Measured once, a title is cut where a search over its drawn starts cuts it, for titles of every kind a
// row shows; asked again, the same cut comes back.
TEST(EmojiText, ATitleIsCutWhereItsDrawnWidthsSayForEveryRoom) {
    QFont font;
    font.setPixelSize(14);
    const QString family = EmojiText::colourFamily();
    const QString titles[] = {
        u("\xE2\xAD\x90 Plan the summer trip to the lake house with everyone"),
        u("Call \xF0\x9F\x93\x9E the bank about \xE2\x98\x95 and the \xF0\x9F\x8E\x89 party  next week"),
        u("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7 family "
          "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"
          " trip \xF0\x9F\x91\x8B\xF0\x9F\x8F\xBD and more words after them"),
        u("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xF0\x9F\x91\x8B \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D "
          "\xD7\x9E\xD7\x94 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9E\xD7\x9A"),
    };
    for (const QString& title : titles) {
        const double whole = EmojiText::width(title, font, family);
        // The last two rooms straddle the full width: one pixel less forces a cut, one more
        // returns the whole title.
        for (const double room : {0.0, 12.0, 40.0, 75.5, 120.0, 200.0, whole - 1, whole + 1}) {
            SCOPED_TRACE(title.toStdString() + " in " + std::to_string(room));
            const QString cut = EmojiText::cut(title, font, family, room);
            EXPECT_EQ(cut, searchedCut(title, font, family, room));
            EXPECT_EQ(EmojiText::cut(title, font, family, room), cut);
        }
    }
}

} // namespace
} // namespace vorlenk::test
